/*
 * Shows an offer whose price, picture and text depend on the moves already bought in this level,
 * then waits for a purchase or for the player to leave. Buying goes through RewardManager, which
 * adds the moves, sets isBuyMove and closes the window. ExitAnim reads that flag to decide whether
 * the level is lost. isClickClose_ turns the close button into a two-step exit when a win streak
 * is at stake.
 */
#include "windows/moves/buy_move_window.h"

#include <algorithm>

#include "board/scene/flow/game_scene.h"
#include "board/scene/hud/game_scene_role.h"
#include "data/player/user_data.h"
#include "data/tables.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "windows/level/level_log.h"
#include "windows/level/level_loss.h"
#include "windows/level/play_window.h"
#include "windows/rewards/reward_manager.h"

namespace qm {

namespace {

constexpr float kMoveTime = 0.35f;
constexpr float kOffScreen = 1200;
constexpr float kSwapTime = 0.5f;

constexpr const char* kMovesOnly = "增加 <color=#BA07B6>5</color> 步";
constexpr const char* kMovesAndBoosters = "增加 <color=#BA07B6>5</color> 步 + <color=#BA07B6>道具</color>";

}  // namespace

void BuyMoveWindow::Configure(const Props& props) {
  UIWindowBase::Configure(props);
  buyMoveSprite_ = props.Require<std::vector<Sprite>>("buyMoveSprite");
  // OnOpen subtracts 1 from the size to find the last picture, which would wrap round on an empty
  // list.
  if (buyMoveSprite_.empty()) props.Fail("buyMoveSprite", "needs a picture");
}

void BuyMoveWindow::Awake() {
  offer_ = Child("buymove1");
  warning_ = Child("buymove2");
  Bind("MainBtn/BtnBuy", &BuyMoveWindow::OnClickBuyMove);
  Bind("AdBtn/BtnBuy", &BuyMoveWindow::OnClickBuyMove);
  Bind("AdBtn/BtnAD", &BuyMoveWindow::OnClickADBuyMove);
  Bind("BtnClose", &BuyMoveWindow::OnClickClose);
}

void BuyMoveWindow::OnOpen() {
  Publish(this);
  // Both flags describe one opening only. A stale isBuyMove would let the player leave without
  // losing the level.
  isBuyMove = isClickClose_ = false;
  AudioPlayManager::PlaySFX2D(AudioKey::ui_revive);
  if (const Ref<GameSceneRole> mascot = GameSceneRole::Instance()) mascot->PlayAnim("3bu_loser", "static");

  // A panel swap left from an earlier opening would go on moving the panels after they are put
  // back below.
  KillTweens(offer_);
  KillTweens(warning_);
  offer_->SetAnchoredPosition(GetChildPosition("buymove1"));
  warning_->SetLocalPosition({-kOffScreen, 0});
  warning_->SetActive(true);

  const int purchases = GameScene::Instance() ? GameScene::Instance()->buyMoveNum : 0;
  const Ref<Image> picture = offer_->Child<Image>("PropImage");
  // With three pictures, 0, 1 and 2 purchases each show their own, and a fifth purchase still
  // shows the last.
  picture->SetSprite(buyMoveSprite_[std::min<size_t>(purchases, buyMoveSprite_.size() - 1)]);
  picture->SetNativeSize();
  SetText("BuyMove_info", purchases == 0 ? kMovesOnly : kMovesAndBoosters);

  // The video is an alternative for the first purchase only. Exactly one of the two button groups
  // is shown.
  const bool video = purchases == 0 && IsVideoOffered(UserData::Instance()->GetBuyMoveADNum());
  SetActive("AdBtn", video);
  SetActive("MainBtn", !video);
  if (video) LogVideoOffer(EMAdLocaltion::buymoves);
  for (const char* label : {"MainBtn/BtnBuy/Label", "AdBtn/BtnBuy/Label"}) {
    Child<Text>(label)->SetNumber(RewardManager::BuyMovePrice());
  }
  AdsSdkMgr::Instance()->ShowInterstitial(EMAdLocaltion::none, kInterstitialDelay);
}

void BuyMoveWindow::OnClickBuyMove() {
  // With too little gold the shop opens and this window is not closed here, so the offer can be
  // taken up afterwards.
  if (UserData::Instance()->GetUserGold() < RewardManager::BuyMovePrice()) {
    UIManager::OpenUIWindow("GameShopWindow");
  } else {
    RewardManager::Instance()->BuyMove();
  }
}

void BuyMoveWindow::OnClickADBuyMove() { AdsSdkMgr::Instance()->ShowRewardVideo(EMAdLocaltion::buymoves); }

void BuyMoveWindow::OnClickClose() {
  // With a streak at stake the first press only swaps the offer for the warning; the second press
  // finds the flag set and closes.
  if (isClickClose_ || !StreakAtStake()) return UIWindowBase::OnClickClose();
  isClickClose_ = true;
  // The offer leaves to the right while the warning comes in from the left, over the same half
  // second.
  LocalMoveXTo(offer_, kOffScreen, kSwapTime);
  LocalMoveXTo(warning_, 0, kSwapTime);
}

Routine BuyMoveWindow::EnterAnim(UIAnimCallBack done) {
  MoveInByLeft("Root", kMoveTime);
  // Reported at once, without waiting for the slide to end.
  done();
  co_return;
}

Routine BuyMoveWindow::PauserAnim(UIAnimCallBack done) {
  if (IsOpen()) {  // otherwise it has left already, and the retry window is opening over it
    MoveOutByRigth("Root", kMoveTime);
    co_await Seconds(kMoveTime);
  }
  done();
}

Routine BuyMoveWindow::ExitAnim(UIAnimCallBack done) {
  // A warning that was not shown is still parked at -1200 on the left, so it is hidden before the
  // root slides to the right.
  if (!isClickClose_) warning_->SetActive(false);
  MoveOutByRigth("Root", kMoveTime);
  co_await Seconds(kMoveTime);
  // The loss is settled only after the slide, and before the exit is reported as done.
  if (!isBuyMove) FailLevel();
  done();
}

}  // namespace qm
