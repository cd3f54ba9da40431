/*
 * Keeps a component's running state in step with its switches, and tells the scene tree and the
 * hooks when it changes.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"

namespace qm {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshRunning();
}

void Component::Bind(std::string_view path, std::function<void()> action) {
  Child<Button>(path)->onClick.Connect(*this, std::move(action));
}

void Component::Wake() {
  Awake();
  // Set after the hook, so that SetEnabled called inside Awake cannot bring on OnEnable early.
  awake_ = true;
}

void Component::RefreshRunning() {
  const bool running = awake_ && ActiveAndEnabled();
  if (running == running_) return;
  running_ = running;
  if (running) SceneTree::Get().Enlist(*this);
  // The flag keeps a component switched off and on again before its Start from being queued twice.
  if (running && !started_ && !std::exchange(awaitingStart_, true)) SceneTree::Get().QueueStart(*this);
  Guarded([&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace qm
