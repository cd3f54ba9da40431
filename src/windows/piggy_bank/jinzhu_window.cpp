/*
 * Shows the piggy bank's savings and pays them out once bought. JinzhuWindow compares the savings
 * with the capacity and passes a purchase to the store; it grants nothing itself. JinzhuEndWindow
 * plays the smashing animation, and only when that has ended does PayOut add the gold, log it,
 * empty the bank and close the window.
 */
#include "windows/piggy_bank/jinzhu_window.h"

#include "data/player/user_data.h"
#include "data/tables.h"
#include "engine/core/environment.h"
#include "engine/motion/skeleton.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/language/language_manager.h"
#include "map/fly_in/level_scene_fx.h"
#include "platform/analytics/aliyun_log.h"
#include "platform/store/android_manager.h"
#include "windows/rewards/reward_obj.h"

namespace qm {

namespace {

constexpr int kCapacity = UserData::GetJinzhuMaxGold();
// The bank is for sale before it is full, from 1500 below its capacity.
constexpr int kLeastToBuy = kCapacity - 1500;
constexpr const char* kBurst = "FXPre/UI/fx_icon_jinzhu/fx_jinzhu_boom";
constexpr float kBurstTime = 1.2f;

const std::string& StoreCell(ConfigGameShopType column) {
  return DataConfigGameShop::Instance()->GetContentByKeyAndType(ConfigGameShopKey::PiggyBank, column);
}

}  // namespace

void JinzhuWindow::Awake() {
  Bind("jinzhuBuyBtn", &JinzhuWindow::BuyJinzhu);
  Bind("BtnClose", &JinzhuWindow::OnClickClose);
}

void JinzhuWindow::OnOpen() {
  const int saved = UserData::Instance()->GetJinzhuGold();
  // Savings above the capacity count as full too.
  const bool full = saved >= kCapacity;
  SetText("Savings/Label", fmt::format("{}/{}", saved, kCapacity));
  // Without the cast, integer division would give 0 for anything below the capacity.
  SetSlider("Savings/Fill", static_cast<float>(saved) / kCapacity);
  SetText("Jinzhu_info",
          LanguageManager::GetTextByKey(full ? LanguageENKey::Jinzhu_info_2 : LanguageENKey::Jinzhu_info));

  SetText("jinzhuBuyBtn/Label", StoreCell(ConfigGameShopType::Price));
  SetText("jinzhuBuyBtn2/Label", StoreCell(ConfigGameShopType::Price));
  // Savings of exactly kLeastToBuy show the button that Awake binds. One coin less shows its twin,
  // which has no handler bound here.
  SetActive("jinzhuBuyBtn", saved >= kLeastToBuy);
  SetActive("jinzhuBuyBtn2", saved < kLeastToBuy);

  const Ref<Skeleton> pig = Child<Skeleton>("jinzhuObj");
  // The pig appears once and then stands in a loop. The callback outlives OnOpen, so it holds its
  // own copies of pig and full.
  pig->PlayThen(full ? "jinzhu_appear_full" : "jinzhu_appear",
                [pig, full] { pig->Play(full ? "jinzhu_stand_full" : "jinzhu_stand", /*loop=*/true); });
}

void JinzhuWindow::OnClose() { AliyunLog::Instance()->EventLog(EMEventType::piggbank, EMEventState::close); }

void JinzhuWindow::BuyJinzhu() {
  AliyunLog::Instance()->EventLog(EMEventType::piggbank, EMEventState::receive);
  // An iPhone uses the IosID cell, and any other platform the GoogleID cell.
  const bool iPhone = Env().platform == PlatformKind::IPhone;
  AndroidManager::Instance()->Pay(StoreCell(iPhone ? ConfigGameShopType::IosID : ConfigGameShopType::GoogleID),
                                  ShopType::MainShop);
}

void JinzhuEndWindow::Awake() {
  // Connected here and not in OnOpen, where each opening would add another handler and so another
  // burst for the same event.
  Child<Skeleton>("jinzhuObj")->onEvent.Connect(*this, [this](const std::string& event) {
    if (event == "boom") Boom();
  });
}

void JinzhuEndWindow::OnOpen() {
  AudioPlayManager::PlaySFX2D(AudioKey::ui_buypig);
  UserData::Instance()->SetJinzhuLock();
  SetText("Amount", RewardObj(RewardId::Gold, UserData::Instance()->GetJinzhuGold()).AmountText());
  // The first burst comes with the opening; the animation's "boom" events add the others.
  Boom();
  Child<Skeleton>("jinzhuObj")->PlayThen("jinzhu_goumai", [this] { PayOut(); });
}

void JinzhuEndWindow::Boom() const { Instantiate(kBurst, Child("Bursts"))->DestroyAfter(kBurstTime); }

void JinzhuEndWindow::PayOut() {
  UserData& user = *UserData::Instance();
  // The amount is read before DelJinzhuGold empties the bank, so the payment and the log use the
  // same figure.
  const RewardObj savings(RewardId::Gold, user.GetJinzhuGold());
  LevelSceneFX::Instance()->AddGold(savings.rewardNum, /*openRateUs=*/false);
  LogRewards({&savings, 1}, EMPropsGetLocaltion::piggybank);
  user.DelJinzhuGold();
  OnClickClose();
}

}  // namespace qm
