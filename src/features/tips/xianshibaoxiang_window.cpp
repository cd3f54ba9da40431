/*
 * Shows the key progress or the open button and refreshes the time left every frame, closing by
 * itself once the chest is no longer open. OpenBaoxiang opens nothing directly: it sets
 * opensChest_ and closes, and ExitAnim acts on the flag.
 */
#include "features/tips/xianshibaoxiang_window.h"

#include "data/player/user_data.h"
#include "framework/ui/ui_manager.h"

namespace qm {

namespace {

constexpr int kTimedChestType = 3;
constexpr float kChestDelay = 0.2f;

}  // namespace

void XianshibaoxiangWindow::Awake() {
  unFullTime_ = GetText("UnFullTime");
  Bind("BtnClose", &XianshibaoxiangWindow::OnClickClose);
  Bind("BtnOpen", &XianshibaoxiangWindow::OpenBaoxiang);
}

void XianshibaoxiangWindow::OnOpen() {
  constexpr int kNeeded = UserData::GetXianshibaoxiangNeedYaoshiNum();
  const int keys = UserData::Instance()->GetXianshibaoxiangYaoshiNum();
  opensChest_ = false;
  SetActive("UnFullObj", keys < kNeeded);
  SetActive("FullObj", keys >= kNeeded);
  // The cast keeps this from being an integer division, which would leave the bar at 0 until the
  // last key.
  SetSlider("UnFullProgress/Fill", static_cast<float>(keys) / kNeeded);
  SetText("UnFullProgress/Label", fmt::format("{}/{}", keys, kNeeded));
  ShowTimeLeft();
}

void XianshibaoxiangWindow::Update() {
  ShowTimeLeft();
  if (!UserData::Instance()->GetXianshibaoxiangOpen()) OnClickClose();
}

// Asking for the time starts a chest's 72 hours, so the next chest is not asked before its turn.
void XianshibaoxiangWindow::ShowTimeLeft() {
  UserData& user = *UserData::Instance();
  if (user.GetXianshibaoxiangOpen()) unFullTime_->SetText(user.GetXianshibaoxiangTime());
}

void XianshibaoxiangWindow::OpenBaoxiang() {
  opensChest_ = true;
  OnClickClose();
}

Routine XianshibaoxiangWindow::ExitAnim(UIAnimCallBack done) {
  // Read before done() and the wait, because a reopening in between would run OnOpen, which clears
  // the member.
  const bool opensChest = opensChest_;
  done();
  co_await Seconds(kChestDelay);
  if (opensChest) UIManager::OpenTreasureChest(kTimedChestType);
}

}  // namespace qm
