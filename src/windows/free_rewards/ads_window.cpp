/*
 * Shows the day's reward steps and starts the video for the one that is due. The list is loaded on
 * opening and again when the day changes, while the progress is read from UserData on each Update
 * of the open window. A click keeps the rewards and their day in claim_ before the video is
 * requested, and TakeClaim hands them over.
 */
#include "windows/free_rewards/ads_window.h"

#include "data/player/user_data.h"
#include "platform/ads/ads_sdk_mgr.h"

namespace qm {

namespace {

int StepsPaid() { return std::max(UserData::Instance()->GetPlayVideoCountByADSWindow(), 0); }
// Stays on the last index once all steps are paid, so that it can always index steps.
int StepDue() { return std::min(StepsPaid(), FreeRewardList::kSteps - 1); }

}  // namespace

void ADSWindow::Awake() {
  Bind("BtnClose", &ADSWindow::OnClickClose);
  for (int step = 0; step < FreeRewardList::kSteps; ++step) {
    const Ref<SceneObject> row = Child(fmt::format("Step{}", step + 1));
    views_[step] = {row->Child("rewardImage"), row->Child("freeBtn"), row->Child("timeImage"), row->Child("Locked"),
                    row->Child<Text>("timeText")};
    Bind(row->Name() + "/freeBtn", &ADSWindow::OnClickFreeADS);
  }
}

void ADSWindow::OnOpen() {
  Publish(this);
  ShowList();
  ShowProgress();
}

void ADSWindow::Update() {
  if (!IsOpen()) return;
  if (day_ != UserData::GetTimeStr()) ShowList();
  ShowProgress();
}

void ADSWindow::ShowList() {
  day_ = UserData::GetTimeStr();
  list_ = FreeRewardList::Today();
  Debug::Log("reward  === {}", list_.ToText());
  for (int step = 0; step < FreeRewardList::kSteps; ++step) {
    int slot = 0;
    for (const RewardObj& reward : list_.steps[step]) {
      ShowReward(*Child(fmt::format("Step{}/Slot{}", step + 1, ++slot)), reward);
    }
  }
}

void ADSWindow::ShowProgress() const {
  UserData& user = *UserData::Instance();
  const int paid = StepsPaid();
  // The first step never waits. Once all three are paid no row equals paid, so neither a button
  // nor a timer shows.
  const bool waiting = paid > 0 && !user.GetCanPlayVideo();
  for (int step = 0; step < FreeRewardList::kSteps; ++step) {
    const StepView& view = views_[step];
    view.paid->SetActive(step < paid);
    view.button->SetActive(step == paid && !waiting);
    view.wait->SetActive(step == paid && waiting);
    view.locked->SetActive(step > paid);
    if (view.wait->ActiveSelf()) view.time->SetText(user.GetPlayVideoTimeByADSWindow());
  }
}

void ADSWindow::OnClickFreeADS() {
  const int step = StepDue();
  // A copy, so a ShowList at midnight that replaces list_ leaves the claim as it was.
  claim_ = {list_.steps[step], day_};
  // The locations run through the three tables of one step, then those of the next.
  const int offset = step * FreeRewardList::kTables + list_.table - 1;
  // Step index 1 with table 3 gives 1 * 3 + 3 - 1 = 5, five places after adswindows1_1.
  AdsSdkMgr::Instance()->ShowRewardVideo(
      static_cast<EMAdLocaltion>(static_cast<int>(EMAdLocaltion::adswindows1_1) + offset));
}

ADSWindow::Claim ADSWindow::TakeClaim() {
  if (const Ref<ADSWindow> window = Instance(); window && window->claim_) {
    // Emptied as it is taken, so one click yields its claim once.
    return *std::exchange(window->claim_, std::nullopt);
  }
  return {FreeRewardList::Today().steps[StepDue()], UserData::GetTimeStr()};
}

}  // namespace qm
