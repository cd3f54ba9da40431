/*
 * Shapes progress between 0 and 1 and evaluates curves through timed keys. Each basic shape is an
 * ease-in, from which the Out and InOut templates derive the others at compile time, except for
 * Bounce and Spring, which are written as ease-outs. The table kEases ties names to functions, and
 * its positions double as the values of Ease.
 */
#include "engine/motion/ease.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/scene/props.h"

namespace qm {
namespace {

using Shape = float (*)(float);

constexpr float kPi = std::numbers::pi_v<float>;

float Line(float t) { return t; }
float Hold(float /*t*/) { return 0; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Dips below 0 before rising to 1. An overshoot of 1.70158 dips by about 0.1 and 2.5949 by about
// 0.2, which InOut halves to 0.1 again.
float BackBy(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
float Back(float t) { return BackBy(t, 1.70158f); }
float WideBack(float t) { return BackBy(t, 2.5949f); }
// Ends at about 1.0005 and not at 1; Eased makes the end exact.
float Spring(float t) { return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / 3); }

// Four parabolas, each a quarter as high as the one before.
float Bounce(float t) {
  // In x the arcs meet at 1, 2 and 2.5, each time at value 1. For t = 0.5, x is 1.375 and the
  // second arc gives 0.015625 + 0.75 = 0.765625.
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

template <Shape in>
float Out(float t) {
  return 1 - in(1 - t);
}

template <Shape in>
float InOut(float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct NamedShape {
  std::string_view name;
  Shape shape;
};

// In the order of Ease.
constexpr NamedShape kEases[] = {
    {"linear", Line},
    {"step", Hold},
    {"inSine", Sine},
    {"outSine", Out<Sine>},
    {"inOutSine", InOut<Sine>},
    {"inQuad", Quad},
    {"outQuad", Out<Quad>},
    {"inOutQuad", InOut<Quad>},
    {"inCubic", Cubic},
    {"outCubic", Out<Cubic>},
    {"inOutCubic", InOut<Cubic>},
    {"inBack", Back},
    {"outBack", Out<Back>},
    {"inOutBack", InOut<WideBack>},
    {"outBounce", Bounce},
    {"outElastic", Spring},
};

}  // namespace

// The shapes see only progress strictly between the ends. That is also what makes "step" jump to
// 1, as Hold itself stays at 0.
float Eased(Ease ease, float t) { return t <= 0 ? 0 : t >= 1 ? 1 : kEases[static_cast<int>(ease)].shape(t); }

std::optional<Ease> ParseEase(std::string_view name) {
  const auto* found = std::ranges::find(kEases, name, &NamedShape::name);
  if (found == std::end(kEases)) return std::nullopt;
  return static_cast<Ease>(found - kEases);
}

// The times must differ. Equal tangents at both keys make the cubic a straight line.
Curve Curve::Linear(float time0, float value0, float time1, float value1) {
  const float slope = (value1 - value0) / (time1 - time0);
  return {{{time0, value0, slope, slope}, {time1, value1, slope, slope}}};
}

// Without the key the curve keeps what it had, so defaults stand.
bool Curve::Read(const Props& props, std::string_view key) {
  const nlohmann::ordered_json* list = props.Raw(key);
  if (!list) return false;
  keys.clear();
  for (const auto& item : *list) {
    const auto numbers = props.Convert<std::vector<float>>(key, item);
    if (numbers.size() != 2 && numbers.size() != 4) props.Fail(key, "must be a list of [time, value] keys");
    Key next{numbers[0], numbers[1]};
    // Equal times are allowed and make a jump: with [1, 1] and [1, 5] the curve reaches 1 and is 5
    // from time 1 on.
    if (!keys.empty() && next.time < keys.back().time) props.Fail(key, "must have its keys in order of time");
    if (numbers.size() == 4) {
      next.inTangent = numbers[2];
      next.outTangent = numbers[3];
    } else if (!keys.empty() && next.time > keys.back().time) {
      // A key of two numbers also overwrites the previous key's outgoing tangent, so that the
      // segment between them is straight.
      next.inTangent = keys.back().outTangent = (next.value - keys.back().value) / (next.time - keys.back().time);
    }
    keys.push_back(next);
  }
  return true;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key later than time, so the span below is above 0 even where keys share a
  // time.
  const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (to == keys.begin()) return to->value;
  const Key& from = *(to - 1);
  if (to == keys.end()) return from.value;
  const float span = to->time - from.time;
  const float t = (time - from.time) / span;
  // The tangents are slopes in value per unit of time, hence the factor span. This part is 0 at
  // both keys, which leaves their values exact.
  const float bend = t * (1 - t) * span * ((1 - t) * from.outTangent - t * to->inTangent);
  return Lerp(from.value, to->value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace qm
