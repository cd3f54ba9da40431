// Cuts the polygons of textured quads: to a clip or a mask, and into cells that a renderer in software samples right.
// What is kept of a polygon shows the same part of its picture at the same place as it did whole.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace qm {

// A corner of a polygon: where it lies and where in its texture.
struct Corner {
  Vec2 position;
  Vec2 uv;

  bool operator==(const Corner&) const = default;
};

// Keeps in kept the part of the polygon on one side (+1: above, -1: below) of a limit along an axis (0: x, 1: y).
void Cut(const std::vector<Corner>& polygon, int axis, float limit, float side, std::vector<Corner>& kept);
// Keeps the part of the polygon inside the rectangle.
void KeepInside(std::vector<Corner>& polygon, const Rect& rect, std::vector<Corner>& scratch);

// Of the cells that a renderer in software draws a textured polygon in, with a texture of this longest side, in whole
// output pixels.
int SoftwareCellSide(int longestTextureSide);

// Cuts quads into triangles, keeping the buffers it needs from one quad to the next.
class PolygonCutter {
 public:
  // With wholePixels, every corner goes to the nearest whole output pixel, as a renderer in software needs (see there).
  explicit PolygonCutter(bool wholePixels = false) : wholePixels_(wholePixels) {}

  // Adds to triangles, three corners each at their place in the output, the part of the quad within clip; bounds are
  // the quad's own. Where cellSide is above 0, in cells of at most that many output pixels along each axis, on a grid
  // of whole pixels anchored on the quad itself, so that two cells share their edges exactly and a quad that is
  // clipped has its cells where it has them whole.
  void Triangles(const std::array<Corner, 4>& corners, const Rect& bounds, const Rect& clip, const Affine& toOutput,
                 int cellSide, std::vector<Corner>& triangles);

 private:
  bool wholePixels_;
  std::vector<Corner> polygon_;
  std::vector<Corner> placed_;
  std::vector<Corner> cell_;
  std::vector<Corner> scratch_;
};

}  // namespace qm
