// Finds what a frame need not draw because an opaque quad drawn after it hides it: all under the last cover over the
// screen, and of the rest what lies under an opaque quad, left out or cut to what shows. What is seen stays the same.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/draw/painter.h"

namespace qm {

// Whether nothing drawn before the quad can be seen through it, with the part of it that is visible on the screen.
bool HidesScreen(const Quad& quad, bool opaquePicture, const Rect& visible);
// Whether the quad is plain colour over the whole screen, through which all beneath it shows.
bool IsDim(const Quad& quad);
// Of the quads, back to front, the last that hides the whole screen, or 0; isOpaque tells of a picture whether it has
// no clear pixel at all.
size_t LastCover(std::span<const Quad> quads, const std::function<bool(Sprite)>& isOpaque);

// Of a quad, on the screen, the part that hides all beneath it: of plain colour, or an upright picture's opaque core
// (in fractions of the picture, as opaqueCore tells of it).
Rect OpaquePart(const Quad& quad, const std::function<Rect(Sprite)>& opaqueCore);

// Leaves out what lies under the larger opaque quads drawn after it, keeping its list of those between frames.
class CoverCulling {
 public:
  // With cutPictures false, a picture or glyph that opaque quads hide in part is drawn whole all the same, and only one
  // wholly hidden is left out: a renderer in software takes each corner of a polygon to a whole texel of its picture,
  // so that a picture cut anywhere its own clip does not cut it shows a texel away from the picture whole.
  explicit CoverCulling(bool cutPictures = true) : cutPictures_(cutPictures) {}

  // Keeps in Shown() what shows of each of the quads: of one wholly under an opaque quad drawn after it, nothing, and
  // of one that such a quad spans, what lies beyond it, such as the moving things of a scene under a window's panel.
  // False when that leaves them all as they are. glyphBox tells where a glyph's shape lies from its pen, in its sizes,
  // which may reach past its square, as a letter's tail does.
  bool LeaveOutHidden(std::span<const Quad> quads, const std::function<Rect(Sprite)>& opaqueCore,
                      const std::function<Rect(Glyph)>& glyphBox);
  // One for each of the quads, with a clip of what shows of it.
  std::span<const Quad> Shown() const { return shown_; }

 private:
  bool cutPictures_;
  std::vector<Quad> shown_;
  std::vector<Rect> covers_;
};

}  // namespace qm
