/*
 * Hands out a newly unlocked booster while its notice opens, and sets up the notice that lies over
 * the pre-level window. The first window finds the booster in kUnlocks by the player's level, and
 * its picture and texts all follow from that one id.
 */
#include "features/unlock/prop_unlock_windows.h"

#include "data/player/user_data.h"
#include "data/tables.h"
#include "framework/language/language_manager.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "windows/level/play_window.h"
#include "windows/rewards/reward_obj.h"

namespace qm {

namespace {

constexpr int kGiftCount = 3;
constexpr float kInterstitialDelay = 0.1f;

struct Unlock {
  int levelsCompleted;
  int booster;
};

// A player whose level is 12, for instance, gets 3 of booster 5; the levels must differ, or one
// opening would give two gifts.
constexpr Unlock kUnlocks[] = {{7, 4}, {12, 5}, {17, 6}};

}  // namespace

void PropUnlockWindow::OnOpen() {
  UserData& user = *UserData::Instance();
  int booster = UserData::kBoosterCount;  // shown, but not given, when nothing unlocks
  for (const Unlock& unlock : kUnlocks) {
    if (unlock.levelsCompleted != user.GetUserLevel()) continue;
    booster = unlock.booster;
    user.AddUserPropByID(booster, kGiftCount);
  }

  SetText("Title", LanguageManager::GetNumberedText(LanguageENKey::PropUnlock_title, user.GetUserSelectLevel()));
  GetImage("Picture")->SetSprite(RewardObj(booster, kGiftCount).LargeIcon());
  SetText("Name", LanguageManager::GetTextByKey(fmt::format("PropUnlock_info_name_text_{}", booster)));
  SetText("Info", LanguageManager::GetTextByKey(fmt::format("PropUnlock_info_text_{}", booster)));
}

void PropUnlockWindow::OnClickClose() {
  NoticeWindow::OnClickClose();
  AdsSdkMgr::Instance()->ShowInterstitial(EMAdLocaltion::none, kInterstitialDelay);
}

void PropUnlock2Window::Configure(const Props& props) {
  // This override replaces the base's method, so the base must be called to read its own settings.
  UIWindowBase::Configure(props);
  videoLift_ = props.Require<float>("videoLift");
}

void PropUnlock2Window::Awake() { Bind("BtnOk", &PropUnlock2Window::OnClickClose); }

void PropUnlock2Window::OnOpen() {
  const Ref<PlayWindow> beneath = PlayWindow::Instance();
  // Set at every opening, to 0 as well, so that a lift from an earlier opening does not linger.
  Child("MaskBG")->SetLocalPosition({0, beneath && beneath->isShowAD ? videoLift_ : 0});
}

}  // namespace qm
