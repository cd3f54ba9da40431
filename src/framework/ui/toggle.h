// A button that is on or off, and shows its descendant "Checkmark" while it is on. Template field: "isOn".
#pragma once

#include "engine/ui/button.h"

namespace qm {

class Toggle : public Button {
 public:
  bool IsOn() const { return checkmark_->ActiveSelf(); }
  void SetOn(bool on) {
    if (on == IsOn()) return;
    checkmark_->SetActive(on);
    onValueChanged(on);
  }

  void OnPointerClick(const PointerEvent& event) override {
    SetOn(!IsOn());
    Button::OnPointerClick(event);
  }

  Signal<bool> onValueChanged;

 private:
  void Configure(const Props& props) override {
    checkmark_ = Child("Checkmark");
    checkmark_->SetActive(props.Get("isOn", false));
  }

  Ref<SceneObject> checkmark_;
};

}  // namespace qm
