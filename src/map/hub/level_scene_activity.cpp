/*
 * Keeps the side icons of the map in step with the player's data and routes their taps to windows.
 * UpdateActivity is driven by LevelScene, once from its Start and then every frame; it reads the
 * state afresh each time, so the icons need no change events. Where a feature has two looks, such
 * as filling and full, they are separate objects and at most one is switched on by the refresh.
 * The component's own Update handles only input: the back key on Android and typed shortcuts in
 * the Windows editor.
 */
#include "map/hub/level_scene_activity.h"

#include <algorithm>
#include <array>

#include "data/player/user_data.h"
#include "engine/core/environment.h"
#include "engine/motion/skeleton.h"
#include "framework/core/application_manager.h"
#include "framework/ui/button_animation.h"
#include "framework/ui/ui_manager.h"
#include "map/fly_in/level_scene_fx.h"
#include "map/hub/level_scene_exit_game_window.h"
#include "map/sequence/level_scene_event.h"
#include "platform/analytics/aliyun_log.h"
#include "windows/rewards/reward_obj.h"
#include "windows/streak/liansheng_window.h"

namespace qm {
namespace {

constexpr int kFreeRewardsFromLevel = 15;
constexpr int kFreeRewardsADay = 3;
// Compared with UIName() letter for letter, so renaming one of these windows means changing its
// entry here too.
constexpr std::array<std::string_view, 3> kWindowsThatIgnoreBack{"TreasureChestWindow", "GameShopWindow",
                                                                 "JinzhuEndWindow"};

void GoBack() {
  const Ref<UIWindowBase> overlay = UIManager::GetLastUI(UIType::TopBar);
  // The loading overlay sits in its own layer, which is asked first; while it is up, the back key
  // neither closes the window beneath it nor offers to leave the game.
  if (overlay && overlay->UIName() == "ShopLoadingWindow") return;
  const Ref<UIWindowBase> top = UIManager::GetLastUI();
  if (!top) {
    UIManager::OpenUIWindow<LevelSceneExitGameWindow>();
  } else if (std::ranges::count(kWindowsThatIgnoreBack, top->UIName()) == 0) {
    UIManager::CloseLastUI();
  }
}

void ReadEditorKeys() {
  const std::string& typed = Input::TypedText();
  // The whole text typed in the frame has to equal one letter, so two keys landing in the same
  // frame trigger nothing.
  if (typed == "q") GoBack();
  if (typed == "g") LevelSceneFX::Instance()->GiveProps({{1, 2}, {2, 2}, {3, 2}}, LevelSceneFX::kToPlayButton);
  if (typed == "t") LevelSceneEvent::Instance()->PretendWin();
}

}  // namespace

void LevelSceneActivity::Awake() {
  Publish(this);
  xianshibaoxiangObj = Child("Xianshi");
  xianshibaoxiangOpenObj = Child("XianshiOpen");
  xianshibaoxiangTimeText_ = Child<Text>("Xianshi/Label");
  jinzhuObj_ = Child("Jinzhu");
  jinzhuFullObj_ = Child("JinzhuFull");
  jinzhuAnimation = Child<Skeleton>("Jinzhu/Rig");
  jinzhuFullAnimation = Child<Skeleton>("JinzhuFull/Rig");
  jinzhuGoldText_ = Child<Text>("Jinzhu/Label");
  lianshengObj_ = Child("Liansheng");
  adsWindowBtn_ = Child("BtnADS");
  adsWindowTip_ = Child("BtnADS/Tip");
  adsTimeObj_ = Child("BtnADS/Pill");
  adsTimeText_ = Child<Text>("BtnADS/Label");

  // Both looks share one handler, so a tap opens the same window whether the bank is filling or
  // full.
  for (const char* name : {"Jinzhu", "JinzhuFull"}) Bind(name, &LevelSceneActivity::ClickJinzhu);
  for (const char* name : {"Xianshi", "XianshiOpen"}) Bind(name, &LevelSceneActivity::ClickXianshi);
  Bind("Signin", &LevelSceneActivity::ClickSignin);
  Bind("Liansheng", &LevelSceneActivity::ClickLiansheng);
  Bind("BtnADS", &LevelSceneActivity::ClickADS);
  // The handlers of these two buttons in LevelSceneBtn make no check of their own, so hiding the
  // buttons here is what limits them to developing mode.
  for (const char* name : {"BtnCDK", "BtnWin"}) Child(name)->SetActive(ApplicationManager::IsDeveloping());
}

void LevelSceneActivity::Update() {
  if (Env().platform == PlatformKind::Android && Input::KeyDown(Key::Back)) GoBack();
  if (Env().platform == PlatformKind::WindowsEditor) ReadEditorKeys();
}

void LevelSceneActivity::UpdateActivity() {
  UpdateTimedChest();
  UpdatePiggyBank();
  if (!UserData::Instance()->OpenWinningStreak()) lianshengObj_->SetActive(false);
  UpdateFreeRewards();
}

void LevelSceneActivity::UpdateTimedChest() {
  UserData& user = *UserData::Instance();
  // Brought up to date before the open flag and the keys are read, so that both icons are chosen
  // from the state after the update.
  user.UpXianshibaoxiang();
  const bool open = user.GetXianshibaoxiangOpen();
  const bool ready = open && user.GetXianshibaoxiangYaoshiNum() >= UserData::GetXianshibaoxiangNeedYaoshiNum();
  xianshibaoxiangObj->SetActive(open && !ready);
  if (open && !ready) xianshibaoxiangTimeText_->SetText(user.GetXianshibaoxiangTime());
  // The object's own active flag serves as the memory of the last state. Past this line the state
  // has just changed, so the looping animation is started once and not restarted every frame.
  if (ready == xianshibaoxiangOpenObj->ActiveSelf()) return;
  xianshibaoxiangOpenObj->SetActive(ready);
  if (!ready) return;
  xianshibaoxiangOpenObj->Child<Skeleton>("Rig")->Play("open", /*loop=*/true);
  xianshibaoxiangOpenObj->Get<ButtonAnimation>()->SetType(BtnType::ANIM, "daiji_01");
}

void LevelSceneActivity::UpdatePiggyBank() {
  const UserData& user = *UserData::Instance();
  const int gold = user.GetJinzhuGold();
  const bool shown = user.GetJinzhuShow();
  const bool full = gold >= UserData::GetJinzhuMaxGold();
  // Has to come before the SetActive below: an inactive object is the sign that the bank has only
  // now become full. In the other order the animation would never start here.
  if (shown && full && !jinzhuFullObj_->ActiveSelf()) jinzhuFullAnimation->Play("open", /*loop=*/true);
  jinzhuFullObj_->SetActive(shown && full);
  jinzhuObj_->SetActive(shown && !full);
  jinzhuGoldText_->SetText(gold == 0 ? "空的" : std::to_string(gold));
}

void LevelSceneActivity::UpdateFreeRewards() {
  UserData& user = *UserData::Instance();
  const int watched = user.GetPlayVideoCountByADSWindow();
  const bool offered = user.GetUserLevel() >= kFreeRewardsFromLevel && watched < kFreeRewardsADay;
  // Before the first video of the day there is no waiting. At level 15 with none watched, the
  // button and its tip show; with one watched and the next not yet allowed, the pill with the time
  // replaces the tip; with three watched, all of them are hidden.
  const bool coolingDown = offered && watched > 0 && !user.GetCanPlayVideo();
  adsWindowBtn_->SetActive(offered);
  adsWindowTip_->SetActive(offered && !coolingDown);
  adsTimeObj_->SetActive(coolingDown);
  if (coolingDown) adsTimeText_->SetText(user.GetPlayVideoTimeByADSWindow());
}

void LevelSceneActivity::ClickJinzhu() {
  AliyunLog::Instance()->EventLog(EMEventType::piggbank, EMEventState::clickicon);
  UIManager::OpenUIWindow("JinzhuWindow");
}

void LevelSceneActivity::ClickSignin() {
  AliyunLog::Instance()->EventLog(EMEventType::sign, EMEventState::clickicon);
  UIManager::OpenUIWindow("SigninWindow");
}

void LevelSceneActivity::ClickXianshi() {
  AliyunLog::Instance()->EventLog(EMEventType::xianshi, EMEventState::clickicon);
  UIManager::OpenUIWindow("XianshibaoxiangWindow");
}

void LevelSceneActivity::ClickLiansheng() {
  UIManager::OpenUIAsync<LianshengWindow>([](LianshengWindow& window) { window.InitWinning(false); });
}

void LevelSceneActivity::ClickADS() {
  AliyunLog::Instance()->EventLog(EMEventType::freereward, EMEventState::clickicon);
  UIManager::OpenUIWindow("ADSWindow");
}

}  // namespace qm
