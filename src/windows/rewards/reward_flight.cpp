/*
 * Flies one icon as a routine: a pop in a burst of light, a short rise, then an accelerating
 * flight. The tweens run alongside, so the routine waits out their lengths and tests its objects
 * again after each wait.
 */
#include "windows/rewards/reward_flight.h"

#include "engine/motion/tween.h"
#include "engine/scene/templates.h"

namespace qm {

namespace {

constexpr const char* kLight = "FXPre/UI/fx_icon_reward_daoju_light/fx_icon_reward_daoju_light";
constexpr float kLightTime = 1.2f;
constexpr float kShowTime = 0.67f;
constexpr float kRise = 0.5f;
constexpr float kRiseTime = 0.2f;
constexpr float kLargest = 1.44f;
constexpr float kOnArrival = 0.48f;

// The four steps take 0.47 seconds, so they end within kShowTime, before the flight starts its own
// scaling.
void PopUp(SceneObject& icon) {
  icon.SetScale(0.3f);
  Sequence(icon)
      .Append(ScaleTo(icon, kLargest, 0.15f))
      .Append(ScaleTo(icon, 1.08f, 0.12f))
      .Append(ScaleTo(icon, 1.32f, 0.1f))
      .Append(ScaleTo(icon, 1.2f, 0.1f));
}

}  // namespace

Routine FlyRewardIcon(Ref<SceneObject> icon, Ref<SceneObject> lightParent, Ref<SceneObject> end, float speed) {
  PopUp(*icon);
  const Vec2 start = icon->WorldPosition();
  const Ref<SceneObject> light = Instantiate(kLight, lightParent);
  light->SetWorldPosition(start);
  light->DestroyAfter(kLightTime);
  co_await Seconds(kShowTime);
  if (!icon || !end) co_return;

  const Vec2 target = end->WorldPosition();
  // Measured from the resting place, not the raised one: 6 units at speed 12 take 0.5 seconds. The
  // speed must be above zero.
  const float flightTime = Distance(start, target) / speed;
  MoveYTo(icon, start.y + kRise, kRiseTime);
  ScaleTo(icon, kLargest, kRiseTime + flightTime / 2);
  co_await Seconds(kRiseTime);
  if (!icon) co_return;

  const Tween flight = MoveTo(icon, target, flightTime).SetEase(Ease::InCubic);
  // Shrinking starts just as the growth ends: for a flight of 0.5 seconds, both fall 0.45 seconds
  // after the rise began.
  ScaleTo(icon, kOnArrival, flightTime / 2).SetDelay(flightTime / 2).SetEase(Ease::InCubic);
  co_await Until([&] { return !flight.Running(); });
  if (icon) icon->Destroy();
}

}  // namespace qm
