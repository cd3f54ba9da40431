// One line of typed text. It takes the keyboard when it is switched on or clicked.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/input.h"

namespace qm {

class Text;

class InputField : public HitArea, public PointerHandler {
 public:
  const std::string& GetText() const { return value_; }
  void SetText(std::string text);

  void OnPointerDown(const PointerEvent& event) override;

  Signal<const std::string&> onSubmit;  // the Enter key

 private:
  void Configure(const Props& props) override;
  void OnEnable() override;
  void Update() override;

  bool Focused() const;
  void Show();

  Ref<Text> label_;
  Ref<SceneObject> placeholder_;
  std::string value_;
  int limit_ = 64;  // characters
};

}  // namespace qm
