/*
 * Shows progress through the challenge levels and hands out the packs they earn. Packs are not
 * stored one by one: what waits is the number earned, worked out from the cleared levels, less the
 * stored number collected. Collecting moves phase_ from Idle through Opening, Shown and Collecting
 * back to Idle, and each tap handler for a pack checks the phase first, so a tap during an
 * animation does nothing. The items are granted at the first tap; the routines after it are for
 * show.
 */
#include "windows/challenge/difficult_level_window.h"

#include <algorithm>

#include "data/player/user_data_difficult.h"
#include "data/tables.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "framework/flow/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "map/fly_in/level_scene_fx.h"
#include "platform/analytics/aliyun_log.h"
#include "windows/challenge/difficult_reward.h"
#include "windows/level/play_window.h"

namespace qm {

namespace {

// Must stay in ascending order, because the number of thresholds reached is also used as the index
// of the next one.
constexpr int kPackLevels[] = {3, 7, 10, 15, 20};  // the cleared levels that earn each pack
constexpr int kPackCount = std::size(kPackLevels);

constexpr const char* kLifeReason = "关卡获得";
constexpr int kItemOrder = 40;
constexpr int kFlyToTarget = 2;
constexpr float kMaskAlpha = 0.8f;
constexpr float kPopTime = 0.2f;
constexpr float kPromptDelay = 0.3f;
constexpr float kMaskFadeOutTime = 0.3f;
constexpr float kBurstTime = 2;

// With 8 levels cleared, 3 and 7 are reached, so the result is 2, and index 2 holds the next goal,
// 10.
int PacksEarned() {
  const int cleared = UserDataDifficult::Instance()->GetUserLevel();
  return static_cast<int>(std::ranges::count_if(kPackLevels, [&](int needed) { return cleared >= needed; }));
}

int PacksWaiting() { return PacksEarned() - UserDataDifficult::Instance()->GetRewardCount(); }

// Takes a pack number that starts at 1, not an index, and gives the two items of that row.
std::vector<RewardObj> PackItems(int number) {
  using Column = ConfigDifficultyType;
  const DataConfigDifficulty::Row row = DataConfigDifficulty::Instance()->Numbered(number);
  return {{row.Int(Column::id1), row.Int(Column::num1)}, {row.Int(Column::id2), row.Int(Column::num2)}};
}

}  // namespace

void DifficultLevelWindow::Configure(const Props& props) {
  UIWindowBase::Configure(props);
  topMargin_ = props.Require<float>("topMargin");
  tallTopMargin_ = props.Require<float>("tallTopMargin");
  itemSpacing_ = props.Require<float>("itemSpacing");
}

void DifficultLevelWindow::Awake() {
  rewardMask_ = Child<Image>("rewardMask");
  // Has to lie outside rewardMask: closing and collecting destroy all of the mask's children,
  // while this text is used again for the next pack.
  rewardText_ = Child("rewardText");
  Bind("BtnReward", &DifficultLevelWindow::OnClickReward);
  Bind("rewardMask", &DifficultLevelWindow::OnClickContinue);
  Bind("playBtn", &DifficultLevelWindow::OnClickPlayGame);
  Bind("BtnClose", &DifficultLevelWindow::OnClickClose);
}

void DifficultLevelWindow::OnOpen() {
  SetAnchoredPosition("topTrs", {0, -(GameEntry::GetFullWindow() ? tallTopMargin_ : topMargin_)});
  ShowIdle();

  int slot = 0;
  // Previews the pack after those earned: with 2 earned it is number 3. With all 5 earned the
  // remainder is 0, so number 1 is shown rather than a row past the last.
  for (const RewardObj& reward : PackItems(PacksEarned() % kPackCount + 1)) {
    Child<DifficultReward>(fmt::format("Preview{}", ++slot))->Init(reward);
  }
  OnRefresh();
}

// The resting state, set both on opening and after a pack is collected, so a window closed in
// mid-animation does not reopen with its mask up.
void DifficultLevelWindow::ShowIdle() {
  phase_ = Phase::Idle;
  SetActive("Packs", true);
  rewardMask_->Object().SetActive(false);
  rewardText_->SetActive(false);
}

void DifficultLevelWindow::OnRefresh() {
  UserDataDifficult& progress = *UserDataDifficult::Instance();
  const int earned = PacksEarned();
  SetActive("MaxImg", earned == kPackCount);
  SetActive("NomalImg", earned < kPackCount);
  // With every pack earned there is no next threshold, and the index would run past the array.
  // Otherwise 8 cleared levels give "8/10" and a bar at 0.8, counted from zero and not from the
  // last threshold.
  if (earned < kPackCount) {
    const int cleared = progress.GetUserLevel();
    SetText("nowLevelProgress/Label", fmt::format("{}/{}", cleared, kPackLevels[earned]));
    SetSlider("nowLevelProgress/Fill", static_cast<float>(cleared) / static_cast<float>(kPackLevels[earned]));
  }

  SetActive("rewardNumObj", PacksWaiting() > 0);
  SetActive("norewardObj", PacksWaiting() <= 0);
  Child<Text>("rewardNumText/Label")->SetNumber(PacksWaiting());

  // Cleared on each refresh and set again by the play button alone, so looking at this window does
  // not mark the next level as a challenge.
  progress.isDifficultLevel = false;
  SetText("levelText", LevelTitle(LanguageENKey::Play_title, progress.GetUserSelectLevel()));
}

// Closing can cut an animation short, so the tweens are stopped and the gift and items still under
// the mask are removed.
void DifficultLevelWindow::OnClose() {
  KillTweens(rewardMask_);
  KillTweens(rewardText_);
  rewardMask_->Object().DestroyChildren();
  AliyunLog::Instance()->EventLog(EMEventType::challenge, EMEventState::close);
}

void DifficultLevelWindow::OnClickReward() {
  if (phase_ != Phase::Idle || PacksWaiting() <= 0) return;
  Debug::Log("OnClickReward");
  // Granted as it is counted, so that closing the window before the items are put away loses nothing.
  UserDataDifficult& progress = *UserDataDifficult::Instance();
  // Read before the count moves on: with 1 pack collected this is number 2. The list is kept as a
  // member because PlayAnim and Collect show the same items later.
  rewardList_ = PackItems(progress.GetRewardCount() + 1);
  progress.SetRewardCount();
  LogRewards(rewardList_, EMPropsGetLocaltion::difficultypack);
  for (const RewardObj& reward : rewardList_) GrantReward(reward, kLifeReason);
  Refresh();
  StartRoutine(OpenPack());
}

Routine DifficultLevelWindow::OpenPack() {
  // Set before the first wait, so a second tap on the reward button cannot open another pack over
  // this one.
  phase_ = Phase::Opening;
  SetActive("Packs", false);
  rewardMask_->Object().SetActive(true);
  rewardMask_->SetAlpha(0);
  FadeTo(rewardMask_, kMaskAlpha, kPopTime);

  const Ref<Skeleton> gift =
      Instantiate("FXPre/UI/fx_ui_lihelingqu/fx_ui_lihelingqu", rewardMask_->Object())->Get<Skeleton>();
  // Connected before the animation starts, so that its "boom" cannot pass unheard. The burst
  // therefore comes at the moment the animation marks, while the routine below waits for its end.
  gift->onEvent.Connect(*this, [this](const std::string& event) {
    if (event == "boom") PlayAnim();
  });
  gift->Play("chu");
  co_await Until([&] { return gift->Progress() >= 1; });
  gift->Object().Destroy();
  co_await Seconds(kPromptDelay);

  rewardText_->SetActive(true);
  rewardText_->SetScale(0);
  ScaleTo(rewardText_, 1, kPopTime);
  // From here a tap on the mask is accepted. Earlier ones are dropped, so the items cannot be put
  // away before the prompt appears.
  phase_ = Phase::Shown;
}

// The gift bursts, and its items stand in a row.
void DifficultLevelWindow::PlayAnim() {
  SceneObject& mask = rewardMask_->Object();
  // First among the mask's children, so that the light is drawn behind the gift and the items.
  Instantiate("UI/DifficultLevelWindow/PackLight", mask)->SetSiblingIndex(0);
  Instantiate("FXPre/UI/fx_ui_lihelingqu/fx_ui_lihelingqu_boom", mask)->DestroyAfter(kBurstTime);
  // Centres the row on the mask: two items with a spacing of 100 stand at -50 and 50, and a single
  // one would stand at 0.
  float x = -itemSpacing_ * static_cast<float>(rewardList_.size() - 1) / 2;
  for (const RewardObj& reward : rewardList_) {
    const Ref<SceneObject> item = Instantiate("LevelScene/GivePropsUI2", mask);
    item->SetLocalPosition({x, 0});
    item->SetOrder(kItemOrder);
    item->Get<DifficultReward>()->Init(reward);
    Instantiate("FXPre/UI/fx_ui_lihelingqu/fx_ui_lihelingqulizi", item);
    x += itemSpacing_;
  }
}

void DifficultLevelWindow::OnClickContinue() {
  if (phase_ != Phase::Shown) return;
  Debug::Log("OnClickContinue");
  StartRoutine(Collect());
}

// The items shrink and are destroyed within 0.2 seconds and the mask fades for 0.3, so they are
// gone before ShowIdle hides the mask. The flight to the play button starts after that, with the
// list that OpenPack showed.
Routine DifficultLevelWindow::Collect() {
  phase_ = Phase::Collecting;
  for (const Ref<SceneObject>& child : rewardMask_->Object().Children()) {
    ScaleTo(child, 0, kPopTime);
    child->DestroyAfter(kPopTime);
  }
  ScaleTo(rewardText_, 0, kPopTime);
  FadeTo(rewardMask_, 0, kMaskFadeOutTime);
  co_await Seconds(kMaskFadeOutTime);

  ShowIdle();
  LevelSceneFX::Instance()->GiveProps(rewardList_, kFlyToTarget, Child("playBtn"), Object());
}

void DifficultLevelWindow::OnClickPlayGame() {
  if (HasLifeOrOfferOne()) {
    // Set before the play window opens, so that the window already finds the challenge flag when
    // it is built. Without a life the flag stays as it was.
    UserDataDifficult::Instance()->isDifficultLevel = true;
    UIManager::OpenUIWindow<PlayWindow>();
  }
  // Logged for each tap, including one that was turned away for want of a life.
  AliyunLog::Instance()->EventLog(EMEventType::challenge, EMEventState::receive);
}

}  // namespace qm
