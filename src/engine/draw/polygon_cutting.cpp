#include "engine/draw/polygon_cutting.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace qm {
namespace {

// A renderer that draws in software finds a texel by multiplying its coordinate by twice its triangle's area, counted
// in half pixels, in 32 bits: a large triangle from far into a large texture shows the wrong texels, or reads memory
// that is no texture's at all. Its textured polygons are cut into cells that keep that product under half the range.
constexpr double kSoftwareTexelProductLimit = 1 << 30;
constexpr double kSoftwareAreaUnitsPerPixel = 4;

// Whether the polygon is an upright rectangle on the screen whose picture is turned within it.
bool IsTurnedRectangle(const std::vector<Corner>& polygon) {
  if (polygon.size() != 4) return false;
  // One that has shrunk to a line, rounded to whole pixels, is no rectangle and covers nothing.
  const Vec2 across = polygon[1].position - polygon[0].position;
  const Vec2 up = polygon[3].position - polygon[0].position;
  if (across.x * up.y - across.y * up.x == 0 || polygon[2].position != polygon[1].position + up) return false;
  for (size_t i = 0; i < 4; ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % 4];
    const int along = from.position.y == to.position.y ? 0 : from.position.x == to.position.x ? 1 : -1;
    if (along < 0) return false;  // not upright
    if (from.uv[1 - along] != to.uv[1 - along]) return true;
  }
  return false;
}

// A renderer in software copies a pair of triangles that make an upright rectangle as that rectangle of its texture,
// unturned. Four triangles around its centre, a whole pixel so that they meet, show the picture as it lies.
void AddAroundCentre(const std::vector<Corner>& rectangle, std::vector<Corner>& triangles) {
  const Vec2 across = rectangle[1].position - rectangle[0].position;
  const Vec2 up = rectangle[3].position - rectangle[0].position;
  const glm::mat2 toTexture = glm::mat2(rectangle[1].uv - rectangle[0].uv, rectangle[3].uv - rectangle[0].uv) *
                              glm::inverse(glm::mat2(across, up));
  const Vec2 centre = glm::round(rectangle[0].position + (across + up) / 2.f);
  const Corner middle{centre, rectangle[0].uv + toTexture * (centre - rectangle[0].position)};
  for (size_t i = 0; i < 4; ++i) {
    for (const Corner& corner : {rectangle[i], rectangle[(i + 1) % 4], middle}) triangles.push_back(corner);
  }
}

}  // namespace

void Cut(const std::vector<Corner>& polygon, int axis, float limit, float side, std::vector<Corner>& kept) {
  kept.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.push_back(from);
    if (fromDepth * toDepth >= 0) continue;
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    kept.back().position[axis] = limit;
  }
}

void KeepInside(std::vector<Corner>& polygon, const Rect& rect, std::vector<Corner>& scratch) {
  for (const int axis : {0, 1}) {
    Cut(polygon, axis, rect.min[axis], 1, scratch);
    Cut(scratch, axis, rect.max[axis], -1, polygon);
  }
}

int SoftwareCellSide(int longestTextureSide) {
  return static_cast<int>(std::sqrt(kSoftwareTexelProductLimit / kSoftwareAreaUnitsPerPixel / longestTextureSide));
}

void PolygonCutter::Triangles(const std::array<Corner, 4>& corners, const Rect& bounds, const Rect& clip,
                              const Affine& toOutput, int cellSide, std::vector<Corner>& triangles) {
  // A renderer in software finds a triangle's pixels from its first one and the length of its bounds, rounded down: so
  // one that starts within a pixel loses the pixels along its far edge, which left a row between cells that met within
  // a pixel, and moved the far edge of a quad cut by a cover. At whole pixels each edge covers the pixels whose centres
  // it covers.
  const auto add = [&](const std::vector<Corner>& polygon, const auto& place) {
    placed_.clear();
    for (const Corner& corner : polygon) {
      const Vec2 position = place(corner.position);
      placed_.push_back({wholePixels_ ? glm::round(position) : position, corner.uv});
    }
    if (wholePixels_ && IsTurnedRectangle(placed_)) return AddAroundCentre(placed_, triangles);
    for (size_t i = 2; i < placed_.size(); ++i) {
      for (const Corner& corner : {placed_[0], placed_[i - 1], placed_[i]}) triangles.push_back(corner);
    }
  };
  polygon_.assign(corners.begin(), corners.end());
  for (Corner& corner : polygon_) corner.position = toOutput * corner.position;
  const Rect whole =
      Bounds(std::array{polygon_[0].position, polygon_[1].position, polygon_[2].position, polygon_[3].position});
  const Vec2 origin = glm::floor(whole.min);
  const auto side = static_cast<float>(cellSide);
  if (cellSide <= 0 || glm::all(glm::lessThanEqual(whole.max - origin, Vec2(side)))) {
    polygon_.assign(corners.begin(), corners.end());
    if (bounds.Intersection(clip) != bounds) KeepInside(polygon_, clip, scratch_);
    return add(polygon_, [&](Vec2 at) { return toOutput * at; });
  }
  // The cells are cut in output pixels, where an edge that two cells share is the very same number in both.
  const Rect within = Bounds(std::array{toOutput * clip.min, toOutput * clip.max});
  const Rect kept = whole.Intersection(within);
  if (kept.Empty()) return;
  if (kept != whole) KeepInside(polygon_, within, scratch_);
  const glm::ivec2 first(glm::floor((kept.min - origin) / side));
  const glm::ivec2 last(glm::ceil((kept.max - origin) / side));
  for (int row = first.y; row < last.y; ++row) {
    for (int column = first.x; column < last.x; ++column) {
      cell_ = polygon_;
      const Vec2 from = origin + side * Vec2(column, row);
      KeepInside(cell_, {from, from + side}, scratch_);
      add(cell_, [](Vec2 at) { return at; });
    }
  }
}

}  // namespace qm
