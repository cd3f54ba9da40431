// Easing functions and keyed curves.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace qm {

enum class Ease {
  Linear,
  Step,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

// Maps progress from 0 to 1; the ends are exact.
float Eased(Ease ease, float t);
// By the name that rigs use: "outQuad".
std::optional<Ease> ParseEase(std::string_view name);

class Props;

// A cubic Hermite curve through keys in order of time; level beyond its ends.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  static Curve Linear(float time0, float value0, float time1, float value1);
  // Reads [[time, value], ...], joined by straight lines, or [[time, value, inTangent, outTangent], ...].
  bool Read(const Props& props, std::string_view key);
  float Evaluate(float time) const;

  std::vector<Key> keys;
};

}  // namespace qm
