#include "engine/draw/polygon_cutting.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace qm {
namespace {

// A renderer that draws in software finds a texel by multiplying its coordinate by twice its triangle's area, counted
// in half pixels, in 32 bits: a large triangle from far into a large texture shows the wrong texels, or reads memory
// that is no texture's at all. Its textured polygons are cut into cells that keep that product under half the range.
constexpr double kSoftwareTexelProductLimit = 1 << 30;
constexpr double kSoftwareAreaUnitsPerPixel = 4;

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

float SoftwareCellSide(int longestTextureSide, float outputScale) {
  const double pixels = kSoftwareTexelProductLimit / kSoftwareAreaUnitsPerPixel / longestTextureSide;
  return static_cast<float>(std::sqrt(pixels)) / std::abs(outputScale);
}

void PolygonCutter::Triangles(const std::array<Corner, 4>& corners, const Rect& bounds, const Rect& clip,
                              float cellSide, std::vector<Corner>& triangles) {
  polygon_.assign(corners.begin(), corners.end());
  const Rect kept = bounds.Intersection(clip);
  if (kept != bounds) KeepInside(polygon_, clip, scratch_);
  const glm::ivec2 cells = cellSide > 0 ? glm::max(glm::ivec2(glm::ceil(kept.Size() / cellSide)), 1) : glm::ivec2(1);
  const Vec2 step = kept.Size() / Vec2(cells);
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      std::vector<Corner>* polygon = &polygon_;
      if (cells != glm::ivec2(1)) {
        cell_ = polygon_;
        const Vec2 from = kept.min + step * Vec2(column, row);
        KeepInside(cell_, {from, from + step}, scratch_);
        polygon = &cell_;
      }
      for (size_t i = 2; i < polygon->size(); ++i) {
        for (const Corner& corner : {(*polygon)[0], (*polygon)[i - 1], (*polygon)[i]}) triangles.push_back(corner);
      }
    }
  }
}

}  // namespace qm
