// Vectors, rectangles, colours and 2D transforms. y is up and angles are degrees, anticlockwise.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string_view>

namespace qm {

using Vec2 = glm::vec2;

inline constexpr float kPixelsPerUnit = 100;

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
float Length(Vec2 vector);
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
Vec2 Direction(float degrees);
float Angle(Vec2 vector);

// One step of a critically damped approach to target that takes about smoothTime and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Smooth noise from 0 to 1.
float PerlinNoise(float x, float y);

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  // With its pivot, a fraction of its size, at the origin.
  static Rect Pivoted(Vec2 size, Vec2 pivot) { return {-pivot * size, (1.f - pivot) * size}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool Empty() const { return min.x >= max.x || min.y >= max.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

inline float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }
// Of at least one point.
Rect Bounds(std::span<const Vec2> points);

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

// A channel of a colour as a renderer is given it.
std::uint8_t Byte(float channel);

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// Maps points of an inner space into an outer one. (outer * inner) applies inner first.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  static Affine Of(Vec2 position, float degrees, Vec2 scale);
  Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // A space scaled to nothing maps everything back to its origin.
  Affine Inverse() const;
  Rect Bounds(const Rect& rect) const;
};

}  // namespace qm
