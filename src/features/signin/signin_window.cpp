/*
 * Builds the day tiles at each opening and destroys them at closing, while Update keeps the
 * countdown to the next sign-in current. The tiles are clones, so the blanks stay unfilled for the
 * next opening. The two claim buttons log the press and hand over, the plain one to RewardManager
 * and the other to a rewarded video.
 */
#include "features/signin/signin_window.h"

#include "data/player/user_data.h"
#include "features/signin/signin_day.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "platform/analytics/aliyun_log.h"
#include "windows/rewards/reward_manager.h"

namespace qm {

namespace {

constexpr int kLastDay = 7;
constexpr float kInterstitialDelay = 0.8f;

}  // namespace

void SigninWindow::Awake() {
  tomorrowTime_ = GetText("TomorrowTime");
  Bind("BtnClose", &SigninWindow::OnClickClose);
  Bind("MainBtn", &SigninWindow::OnClickSignin);
  Bind("ADBtn", &SigninWindow::OnClickAD);
}

void SigninWindow::OnOpen() {
  for (int day = 1; day <= kLastDay; ++day) {
    // Days 1 to 6 share a blank, and day 7 has its own.
    const Ref<SceneObject> blank = Child(day == kLastDay ? "SigninDay7" : "DayObj");
    const Ref<SceneObject> tile = dayList_.emplace_back(Clone(*blank, blank->Parent()));
    tile->SetName(fmt::format("Day{}", day));
    tile->SetActive(true);
    tile->Get<SigninDay>()->InitSigninDay(day);
  }
  // Sets the countdown now, without waiting for the first frame's update.
  Update();
  AliyunLog::Instance()->AdsLog(EMADType::video, EMAdLocaltion::signday, EMADState::exposure, EMADPlatform::MoPub);
}

void SigninWindow::OnClose() {
  // The exchange leaves dayList_ empty, so the next opening doesn't add to destroyed tiles.
  for (const Ref<SceneObject>& tile : std::exchange(dayList_, {})) tile->Destroy();
  AliyunLog::Instance()->EventLog(EMEventType::sign, EMEventState::close);
}

void SigninWindow::Update() { tomorrowTime_->SetText(UserData::Instance()->GetNextSigninTime()); }

void SigninWindow::OnClickSignin() {
  AliyunLog::Instance()->EventLog(EMEventType::sign, EMEventState::receive);
  RewardManager::Instance()->SigninReward(/*isAD=*/false);
  AdsSdkMgr::Instance()->ShowInterstitial(EMAdLocaltion::none, kInterstitialDelay);
}

void SigninWindow::OnClickAD() {
  AliyunLog::Instance()->EventLog(EMEventType::sign, EMEventState::receive);
  AdsSdkMgr::Instance()->ShowRewardVideo(EMAdLocaltion::signday);
}

}  // namespace qm
