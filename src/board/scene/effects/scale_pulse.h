// A pulse: an object's scale goes through a list of steps.
#pragma once

#include <initializer_list>

#include "engine/motion/tween.h"

namespace qm {

struct ScaleStep {
  float scale;
  float seconds;
};

inline Sequence ScaleThrough(ObjectArg target, std::initializer_list<ScaleStep> steps) {
  Sequence pulse(target);
  for (const ScaleStep step : steps) pulse.Append(ScaleTo(target, step.scale, step.seconds));
  return pulse;
}

}  // namespace qm
