// A rectangle that can be clicked. Subclasses give it a feel by overriding the pointer handlers.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/input.h"

namespace qm {

class Button : public HitArea, public PointerHandler {
 public:
  // A button that is not interactable still stops the pointer, but hears nothing of it.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void OnPointerClick(const PointerEvent& /*event*/) override { onClick(); }

  Signal<> onClick;

 private:
  bool interactable_ = true;
};

}  // namespace qm
