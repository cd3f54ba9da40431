/*
 * Hands out the running environment and fits the design to a window by lengthening one side: 1000
 * by 1000 becomes 1280 by 1280.
 */
#include "engine/core/environment.h"

#include <cmath>

#include "engine/core/statics.h"

namespace qm {

const Environment& Env() { return Static<Environment>(); }

Vec2 LogicalScreen(Vec2 windowSize) {
  const float aspect = windowSize.x / windowSize.y;
  if (aspect > kDesignScreen.x / kDesignScreen.y) return {std::round(kDesignScreen.y * aspect), kDesignScreen.y};
  return {kDesignScreen.x, std::round(kDesignScreen.x / aspect)};
}

}  // namespace qm
