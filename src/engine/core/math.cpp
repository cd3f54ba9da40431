/*
 * The longer parts of the vector, colour and transform arithmetic. Nothing here keeps state: the
 * velocity of a damped approach belongs to the caller, who passes the same variable in at every
 * step.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/noise.hpp>
#include <glm/trigonometric.hpp>

namespace qm {

Rect Bounds(std::span<const Vec2> points) {
  Rect bounds{points[0], points[0]};
  for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

// Rounds to the nearest step, so 0.5 gives 128; what lies outside 0 to 1 is clamped first rather
// than wrapping round.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); }

float Length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

float Angle(Vec2 vector) { return glm::degrees(std::atan2(vector.y, vector.x)); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float gap = current - target;
  // The exact solution of the damped spring over deltaTime, not an estimate from its slope, so a
  // long frame stays stable.
  const float drift = (velocity + stiffness * gap) * deltaTime;
  const float decay = std::exp(-stiffness * deltaTime);
  const float newGap = (gap + drift) * decay;
  velocity = (velocity - stiffness * drift) * decay;
  // A gap that has changed sign or closed means the target was reached within this step: it lands
  // there and drops its speed.
  if (gap * newGap > 0) return target + newGap;
  velocity = 0;
  return target;
}

float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y))); }

// Rectangles that do not overlap give a min beyond the max, which Empty reports.
Rect Rect::Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
  if (text.size() == 7) rgba = rgba << 8 | 0xff;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 along = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
  return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (std::abs(determinant) < 1e-20f) return {{}, {}, {}};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
  // The origin is still zero here, so the product applies the inverted axes alone.
  inverse.origin = -(inverse * origin);
  return inverse;
}

// The box around the transformed rectangle: 2 by 4 turned by 90 degrees gives 4 by 2.
Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  return Rect::Around(*this * rect.Centre(), glm::abs(x * size.x) + glm::abs(y * size.y));
}

}  // namespace qm
