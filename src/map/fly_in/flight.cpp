/*
 * Starts short tweens and timed effects, and hands back one of them for the caller's next step;
 * the tweens of a move run side by side, while Pulse chains its own.
 */
#include "map/fly_in/flight.h"

#include "engine/scene/templates.h"

namespace qm {

Ref<SceneObject> Burst(std::string_view path, const Ref<SceneObject>& parent, float seconds) {
  Ref<SceneObject> effect = Instantiate(path, parent);
  effect->DestroyAfter(seconds);
  return effect;
}

// All steps are read before this returns, so a temporary array will do.
void Pulse(ObjectArg target, std::span<const ScaleStep> steps) {
  const Sequence pulse(target);
  for (const ScaleStep& step : steps) pulse.Append(ScaleTo(target, step.scale, step.seconds));
}

Tween Pop(ObjectArg prize, Vec2 from, const Pose& pose, float seconds) {
  MoveTo(prize, from + pose.offset, seconds);
  RotateTo(prize, pose.rotation, seconds);
  return ScaleTo(prize, pose.scale, seconds);
}

// With InCubic, half the time covers an eighth of the way. The returned tween ends on arrival,
// even if shrinkTime is longer.
Tween Dive(ObjectArg prize, Vec2 end, float seconds, float scale, float rotation, float shrinkTime) {
  ScaleTo(prize, scale, shrinkTime).SetEase(Ease::InCubic);
  RotateTo(prize, rotation, shrinkTime / 2).SetEase(Ease::InCubic);
  return MoveTo(prize, end, seconds).SetEase(Ease::InCubic);
}

}  // namespace qm
