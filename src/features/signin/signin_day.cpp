/*
 * Shows a day in one of three looks and plays the unlock of today's. InitSigninDay fills in the
 * captions, icons and amounts, then compares the day with the player's sign-in number. Today's
 * tile starts out as still to come, and awaitsUnlock_ lets OnEnable start the routine that
 * switches it over.
 */
#include "features/signin/signin_day.h"

#include "data/player/user_data.h"
#include "data/tables.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/game_object_manager.h"
#include "windows/rewards/reward_obj.h"

namespace qm {

namespace {

constexpr float kUnlockDelay = 0.2f;
constexpr float kLightTime = 1.2f;
constexpr std::string_view kLight = "FXPre/UI/fx_icon_reward_daoju_light/fx_icon_reward_daoju_light";

struct PulseStep {
  float scale;
  float seconds;
};

// Takes 0.55 seconds in all and leaves the icon at a scale of 0.85.
constexpr PulseStep kPulse[] = {{1.3f, 0.2f}, {0.8f, 0.1f}, {1.1f, 0.1f}, {0.92f, 0.1f}, {0.85f, 0.05f}};

}  // namespace

void SigninDay::InitSigninDay(int day) {
  nowDay_ = day;
  for (const Look look : {Look::ToCome, Look::Today, Look::Claimed}) {
    State(look)->Child<Text>("Caption")->SetText(fmt::format("第{}天", day));
  }
  for (const Look look : {Look::ToCome, Look::Today}) {
    State(look)->Child<Image>("Icon")->SetSprite(
        Resources::LoadSprite(fmt::format("UI/SigninWindow/sign_icon_{}", day)));
    ShowNum(*State(look)->Child<Text>("Amount"));
  }

  const int today = UserData::Instance()->GetSigninNum();
  // With a sign-in number of 3, days 1 and 2 are claimed and the others look still to come, day 3
  // just until its unlock.
  ShowLook(day < today ? Look::Claimed : Look::ToCome);
  awaitsUnlock_ = day == today;
  // SigninWindow activates the tile before this call, while awaitsUnlock_ is still false, so the
  // check is repeated here by hand.
  OnEnable();
}

// Another window may hide this one before the unlock has played.
void SigninDay::OnEnable() {
  if (awaitsUnlock_) StartRoutine(PlayUnLock());
}

Ref<SceneObject> SigninDay::State(Look look) const { return Child(fmt::format("State{}", static_cast<int>(look))); }

void SigninDay::ShowLook(Look look) {
  for (const Look each : {Look::ToCome, Look::Today, Look::Claimed}) State(each)->SetActive(each == look);
}

// Only gold has its amount on the tile.
void SigninDay::ShowNum(Text& stateNumText) const {
  const DataConfigSign7::Row gifts = DataConfigSign7::Instance()->Numbered(nowDay_);
  stateNumText.Object().SetActive(gifts.Int(ConfigSign7Type::Reward1) == RewardId::Gold);
  stateNumText.SetNumber(gifts.Int(ConfigSign7Type::Number1));
}

Routine SigninDay::PlayUnLock() {
  co_await Seconds(kUnlockDelay);
  // Cleared only after the delay, so a tile hidden before that still plays its unlock when it is
  // next enabled.
  awaitsUnlock_ = false;
  AudioPlayManager::PlaySFX2D(AudioKey::ui_sign7);
  const Ref<SceneObject> icon = State(Look::Today)->Child("Icon");
  const Sequence pulse(icon);
  for (const PulseStep& step : kPulse) pulse.Append(ScaleTo(icon, step.scale, step.seconds));
  GameObjectManager::CreateGameObject(kLight, Child("Light"))->DestroyAfter(kLightTime);
  ShowLook(Look::Today);
}

}  // namespace qm
