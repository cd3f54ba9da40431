/*
 * Sells all the missing lives in one purchase. ShowLives runs on opening and in every Update,
 * taking the lives, countdown and price afresh from UserData, so the window holds no state of its
 * own beyond its widgets. The purchase goes through SpendGoldOrOpenShop before any life is added.
 */
#include "features/purchase/buy_lives_window.h"

#include "data/player/user_data.h"
#include "data/tables.h"
#include "features/purchase/spend_gold.h"
#include "framework/audio/audio_play_manager.h"
#include "platform/ads/ads_sdk_mgr.h"

namespace qm {

namespace {

constexpr int kGoldPerLife = 200;

int MissingLives() { return UserData::kMaxLives - UserData::Instance()->GetUserLife(); }

}  // namespace

void BuyLivesWindow::Awake() {
  lifeText_ = GetText("LifeText");
  lifeTimeText_ = GetText("LifeTimeText");
  goldNumText_ = GetText("GoldNumText");
  nextLife_ = Child("NextLife");
  fullText_ = Child("FullText");
  Bind("BtnClose", &BuyLivesWindow::OnClickClose);
  Bind("MainBtn", &BuyLivesWindow::OnClickBuyLife);
  Bind("ADBtn", &BuyLivesWindow::OnClickADBuyMove);
}

void BuyLivesWindow::OnOpen() {
  SetActive("MainBtn", true);
  SetActive("ADBtn", false);
  ShowLives();
}

void BuyLivesWindow::Update() {
  ShowLives();
  if (UserData::Instance()->GetInfiniteLife()) OnClickClose();
}

void BuyLivesWindow::ShowLives() {
  UserData& user = *UserData::Instance();
  const int missing = MissingLives();
  nextLife_->SetActive(missing > 0);
  fullText_->SetActive(missing == 0);
  lifeTimeText_->SetText(missing > 0 ? user.GetLifeCountDown()->GetCurrentTimeMS() : "已满");
  lifeText_->SetNumber(user.GetUserLife());
  // Two missing lives cost 400.
  goldNumText_->SetNumber(missing * kGoldPerLife);
}

void BuyLivesWindow::OnClickBuyLife() {
  AudioPlayManager::PlaySFX2D(AudioKey::button);
  UserData& user = *UserData::Instance();
  // Counted again at the click and used for both the price and the lives added, so the two agree.
  const int missing = MissingLives();
  if (missing > 0 && !user.GetInfiniteLife()) {
    Debug::Log("OnClickBuyLife");
    // When gold is short this window stays open, and no lives are given.
    if (!SpendGoldOrOpenShop(missing * kGoldPerLife)) return;
    user.AddUserLife(missing, "购买体力");
  }
  // Also reached with nothing to buy: full or infinite lives close the window free of charge.
  OnClickClose();
}

void BuyLivesWindow::OnClickADBuyMove() { AdsSdkMgr::Instance()->ShowRewardVideo(EMAdLocaltion::freelife); }

}  // namespace qm
