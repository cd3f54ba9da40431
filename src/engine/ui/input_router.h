// Queues raw input, keeps the state that Input reports, and routes pointer events to components.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/ui/input.h"

namespace qm {

struct InputRouter {
  struct PointerChange {
    enum class Kind { Move, Press, Release };

    Kind kind;
    Vec2 position;
  };

  struct Keyboard {
    std::vector<Key> keys;
    std::string text;
  };

  // The input step of a frame.
  void Step();
  // Keeps this frame's keys and press from those who poll for them. Handlers under the pointer have heard already.
  void HideFromPolling();

  std::deque<PointerChange> queuedPointer;
  Keyboard queuedKeyboard;
  float queuedWheel = 0;
  bool routing = true;

  PointerEvent pointer;
  bool held = false;
  bool wentDown = false;
  bool wentUp = false;
  Keyboard keyboard;

 private:
  void Press();
  void Move();
  void Release();
  void Leave();
  void TurnWheel(float notches) const;

  Ref<SceneObject> hit_;      // what stopped the press, until a drag has been considered
  Ref<SceneObject> pressed_;  // whose PointerHandlers heard of it
  Ref<SceneObject> dragged_;
  bool inside_ = false;
};

}  // namespace qm
