#include "engine/draw/cover_culling.h"

#include <algorithm>

#include "engine/core/environment.h"

namespace qm {
namespace {

// A quad that lies under an opaque one drawn after it is left out, or cut to what shows, where the opaque one covers
// at least this share of the screen; the largest this many are looked at.
constexpr float kLeastCoverShare = 1.f / 64;
constexpr size_t kMostCovers = 8;

// Where on the screen the quad draws: a glyph where its shape lies, the rest within its corners.
Rect Drawn(const Quad& quad, const std::function<Rect(Glyph)>& glyphBox) {
  if (quad.glyph.code == 0) return Bounds(quad.corners);
  const Affine square{quad.corners[1] - quad.corners[0], quad.corners[3] - quad.corners[0], quad.corners[0]};
  return square.Bounds(glyphBox(quad.glyph));
}

}  // namespace

bool HidesScreen(const Quad& quad, bool opaquePicture, const Rect& visible) {
  const bool solid = quad.blend == Blend::Normal && opaquePicture && Byte(quad.color.a) == 255;
  const bool upright = quad.corners[0].y == quad.corners[1].y && quad.corners[2] != quad.corners[3];
  return solid && upright && !quad.masked && visible == Rect{{}, Env().screen};
}

bool IsDim(const Quad& quad) {
  const Rect visible = Bounds(quad.corners).Intersection(quad.clip);
  const bool upright = quad.corners[0].y == quad.corners[1].y && quad.corners[2] != quad.corners[3];
  return !quad.sprite && quad.glyph.code == 0 && !quad.masked && upright && quad.color.a >= Painter::kInvisible &&
         Byte(quad.color.a) < 255 && visible == Rect{{}, Env().screen};
}

size_t LastCover(std::span<const Quad> quads, const std::function<bool(Sprite)>& isOpaque) {
  for (size_t i = quads.size(); i-- > 0;) {
    const Quad& quad = quads[i];
    const bool opaque = quad.glyph.code == 0 && (!quad.sprite || isOpaque(quad.sprite));
    if (opaque && HidesScreen(quad, opaque, Bounds(quad.corners).Intersection(quad.clip))) return i;
  }
  return 0;
}

Rect OpaquePart(const Quad& quad, const std::function<Rect(Sprite)>& opaqueCore) {
  if (quad.glyph.code != 0 || quad.masked || quad.blend != Blend::Normal || Byte(quad.color.a) < 255) return {};
  const std::array<Vec2, 4>& at = quad.corners;
  const std::array<Vec2, 4>& uv = quad.uv;
  const bool upright = at[0].y == at[1].y && at[1].x == at[2].x && at[2].y == at[3].y && at[3].x == at[0].x &&
                       uv[0].y == uv[1].y && uv[1].x == uv[2].x && uv[2].y == uv[3].y && uv[3].x == uv[0].x;
  if (!upright || at[0] == at[2] || uv[0] == uv[2]) return {};
  if (!quad.sprite) return Bounds(at);
  // The part of the picture that the quad shows, and of that the opaque core, from the picture's fractions to the
  // screen.
  const Rect shown = Bounds(std::array{uv[0], uv[2]});
  const Rect core = shown.Intersection(opaqueCore(quad.sprite));
  if (core.Empty()) return {};
  const Vec2 scale = (at[2] - at[0]) / (uv[2] - uv[0]);
  return Bounds(std::array{at[0] + (core.min - uv[0]) * scale, at[0] + (core.max - uv[0]) * scale});
}

bool CoverCulling::LeaveOutHidden(std::span<const Quad> quads, const std::function<Rect(Sprite)>& opaqueCore,
                                  const std::function<Rect(Glyph)>& glyphBox) {
  covers_.clear();
  shown_.assign(quads.begin(), quads.end());
  bool changed = false;
  for (size_t i = quads.size(); i-- > 0;) {
    Quad& quad = shown_[i];
    const Rect drawn = Drawn(quad, glyphBox);
    Rect visible = drawn.Intersection(quad.clip);
    // A dim stays whole, so that what lies under it can stand still in a picture with it.
    const std::span<const Rect> covers = IsDim(quad) ? std::span<const Rect>() : std::span(covers_);
    for (const Rect& cover : covers) {
      if (visible.Empty()) break;
      if (cover.Intersection(visible).Empty()) continue;
      // Where the cover spans the quad along one axis and reaches past one of its ends on the other, what is left
      // shows beyond the cover's far edge.
      for (const int axis : {0, 1}) {
        const int across = 1 - axis;
        if (cover.min[across] > visible.min[across] || cover.max[across] < visible.max[across]) continue;
        if (cover.min[axis] <= visible.min[axis]) quad.clip.min[axis] = std::max(quad.clip.min[axis], cover.max[axis]);
        if (cover.max[axis] >= visible.max[axis]) quad.clip.max[axis] = std::min(quad.clip.max[axis], cover.min[axis]);
      }
      visible = drawn.Intersection(quad.clip);
    }
    const bool picture = quad.sprite || quad.glyph.code != 0;
    if (!cutPictures_ && picture && !visible.Empty()) quad.clip = quads[i].clip;
    if (quad.clip != quads[i].clip) changed = true;
    const Rect cover = visible.Empty() ? Rect{} : OpaquePart(quad, opaqueCore).Intersection(visible);
    if (Area(cover) < Area({{}, Env().screen}) * kLeastCoverShare) continue;
    if (covers_.size() < kMostCovers) {
      covers_.push_back(cover);
    } else if (const auto smallest = std::ranges::min_element(covers_, {}, Area); Area(*smallest) < Area(cover)) {
      *smallest = cover;
    }
  }
  return changed;
}

}  // namespace qm
