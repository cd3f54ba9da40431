// The feel of every button: it shrinks while held, sounds when clicked, and raises onClick once it has sprung back.
// Only one is held at a time. The breathing kinds pulse on GameEventEnum::ButtonScale.
//
// Template fields, all optional: "type" ("STATIC", "BREATHE" or "ANIM"), and "glow" and "animation", the names of
// descendants with an Image that glows with the pulse and with the Skeleton that SetType plays.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "framework/core/global_event.h"

namespace qm {

class Skeleton;

enum class BtnType { STATIC, BREATHE, ANIM };
enum class BtnState { Nomal, Disabled };

class ButtonAnimation : public Button {
 public:
  // The two halves of a pulse.
  static constexpr float scaleTime1 = 0.5f;
  static constexpr float scaleTime2 = 0.7f;

  // On a change of type, loops animName, or stands still when that is empty. Does nothing without a skeleton.
  void SetType(BtnType type, std::string_view animName = "");
  BtnType Type() const { return type_; }
  void ChangeStates(BtnState state);
  void ReceviceButtonScale();
  void ButtonPingpong();  // one pulse

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Configure(const Props& props) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  Tween ScaleBy(float factor, float seconds);
  bool IsPressed() const { return isPointDown_ || springBack_.Running(); }
  void LetGo();
  void CancelPress();

  BtnType type_ = BtnType::STATIC;
  BtnState state_ = BtnState::Nomal;
  Ref<Image> glow_;
  Ref<Skeleton> animation_;
  std::optional<EventHandle> pulseHandle_;
  Tween springBack_;
  Vec2 restScale_{1, 1};  // these two are the template's
  float restRotation_ = 0;
  float upBtnTime_ = 0.1f;
  bool isCallBack_ = false;  // this press may still click
  bool isPointDown_ = false;
};

}  // namespace qm
