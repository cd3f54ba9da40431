/*
 * Adds logging, saved flags and follow-up steps to the buttons of the notice windows. The
 * overrides of OnClickClose still call the base version, which does the closing itself.
 */
#include "features/settings/prompt_windows.h"

#include "data/player/user_data.h"
#include "data/records/record_manager.h"
#include "features/settings/links.h"
#include "features/settings/setting_window.h"
#include "framework/flow/main_scene.h"
#include "framework/ui/ui_manager.h"
#include "platform/analytics/aliyun_log.h"
#include "windows/level/level_loss.h"

namespace qm {

void RateUsWindow::OnClickRateUs() {
  AliyunLog::Instance()->EventLog(EMEventType::rateus, EMEventState::receive);
  UserData::Instance()->SetRateUs();
  Links::Open(SettingWindow::GetRateUsURL());
  // Calls the override below, so agreeing logs a close event after the receive event.
  OnClickClose();
}

void RateUsWindow::OnClickClose() {
  AliyunLog::Instance()->EventLog(EMEventType::rateus, EMEventState::close);
  NoticeWindow::OnClickClose();
}

void PrivacyPolicyWindow::Awake() {
  NoticeWindow::Awake();
  Bind("BtnPolicy", &PrivacyPolicyWindow::OnClickPrivacyPolicy);
}

void PrivacyPolicyWindow::OnClickPrivacyPolicy() { Links::Open(Links::Load().privacyPage); }

void PrivacyPolicyWindow::OnClickClose() {
  NoticeWindow::OnClickClose();
  RecordManager::SaveRecord("UserData", "IsShowPrivacyPolic", false);
  // There may be no boot scene, and then closing only saves the record.
  if (const Ref<MainScene> boot = MainScene::Instance()) boot->ChangeScene();
}

void ExitGameWindow::OnClickQuit() {
  if (!StreakAtStake()) return QuitLevel();
  // With a streak at stake nothing is quit yet; this notice gives way to the second one.
  OnClickClose();
  UIManager::OpenUIWindow("ExitGameLianshengWindow");
}

}  // namespace qm
