#include "framework/ui/button_animation.h"

#include "data/tables.h"
#include "engine/motion/skeleton.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_play_manager.h"

namespace qm {

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressTime = 0.1f;
constexpr float kPulseHigh = 1.04f;
constexpr float kPulseLow = 0.97f;
constexpr float kBreathingUpTime = 0.03f;
constexpr float kOtherUpTime = 0.045f;
constexpr float kResetTime = 0.01f;

// The one button of the whole app that is down. One that is destroyed lets go by itself.
Ref<ButtonAnimation>& HeldButton() { return Static<Ref<ButtonAnimation>>(); }

}  // namespace

void ButtonAnimation::Configure(const Props& props) {
  props.ReadEnum("type", type_, {"STATIC", "BREATHE", "ANIM"});
  std::string name;
  if (props.Read("glow", name)) glow_ = Child<Image>(name);
  if (props.Read("animation", name)) animation_ = Child<Skeleton>(name);
}

void ButtonAnimation::Awake() {
  if (Object().Scale() != Vec2(0)) restScale_ = Object().Scale();
  restRotation_ = Object().Rotation();
}

// Not once and for all: a window's buttons outlive the scene change that clears the bus.
void ButtonAnimation::OnEnable() {
  pulseHandle_ = GlobalEvent::AddEvent(GameEventEnum::ButtonScale, this, [this] { ReceviceButtonScale(); });
}

void ButtonAnimation::OnDisable() {
  if (pulseHandle_) GlobalEvent::RemoveEvent(GameEventEnum::ButtonScale, *pulseHandle_);
  CancelPress();
}

// A button that stopped being interactable while it was held hears nothing of the release.
void ButtonAnimation::Update() {
  if (isPointDown_ && !Input::PointerHeld()) CancelPress();
}

Tween ButtonAnimation::ScaleBy(float factor, float seconds) { return ScaleTo(this, restScale_ * factor, seconds); }

void ButtonAnimation::LetGo() {
  if (HeldButton().Get() == this) HeldButton() = nullptr;
}

void ButtonAnimation::CancelPress() {
  LetGo();
  isCallBack_ = false;
  if (!std::exchange(isPointDown_, false)) return;
  KillTweens(this);
  Object().SetScale(restScale_);
}

void ButtonAnimation::ChangeStates(BtnState state) {
  state_ = state;
  if (state == BtnState::Disabled) CancelPress();
}

void ButtonAnimation::OnPointerDown(const PointerEvent& /*event*/) {
  if (state_ == BtnState::Disabled || IsPressed() || HeldButton()) return;
  HeldButton() = this;
  isCallBack_ = isPointDown_ = true;
  KillTweens(this);
  ScaleBy(kPressedScale, kPressTime);
}

void ButtonAnimation::OnPointerUp(const PointerEvent& /*event*/) {
  if (state_ == BtnState::Disabled) return;
  // A refused press must not click on the strength of an earlier one that slid off.
  isCallBack_ &= std::exchange(isPointDown_, false);
  LetGo();
  ScaleBy(1, upBtnTime_).OnComplete([this] {
    if (type_ == BtnType::BREATHE) ButtonPingpong();
  });
  springBack_ = RotateTo(this, restRotation_, upBtnTime_);
}

void ButtonAnimation::OnPointerExit(const PointerEvent& /*event*/) { LetGo(); }

void ButtonAnimation::OnPointerClick(const PointerEvent& /*event*/) {
  if (state_ == BtnState::Disabled) return;
  AudioPlayManager::PlaySFX2D(AudioKey::button);
  if (!std::exchange(isCallBack_, false)) return;
  ScaleBy(1, upBtnTime_).OnComplete([this] {
    // Its window may have begun to close during the spring-back.
    if (ActiveAndEnabled() && Object().Interactable()) onClick();
  });
}

void ButtonAnimation::ReceviceButtonScale() {
  if (type_ == BtnType::STATIC) return;
  if (glow_) glow_->Object().SetActive(true);
  if (state_ != BtnState::Disabled) ButtonPingpong();
}

void ButtonAnimation::ButtonPingpong() {
  if (glow_) {
    FadeTo(glow_, 1, scaleTime1).SetEase(Ease::InSine);
    FadeTo(glow_, 0, scaleTime2).SetDelay(scaleTime1);
  }
  if (IsPressed()) return;
  ScaleBy(kPulseHigh, scaleTime1).SetEase(Ease::InSine);
  ScaleBy(kPulseLow, scaleTime2).SetDelay(scaleTime1);
}

void ButtonAnimation::SetType(BtnType type, std::string_view animName) {
  if (!animation_ || type == type_) return;
  type_ = type;
  const bool breathes = type == BtnType::BREATHE;
  upBtnTime_ = breathes ? kBreathingUpTime : kOtherUpTime;
  if (breathes) ScaleBy(1, kResetTime);
  if (glow_) glow_->Object().SetActive(breathes);
  if (glow_ && breathes) FadeTo(glow_, 0, kResetTime);

  if (!animName.empty()) {
    animation_->Play(animName, /*loop=*/true);
  } else if (type == BtnType::STATIC) {
    animation_->Play("stand");
  }
}

}  // namespace qm
