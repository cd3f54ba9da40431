/*
 * Turns shapes into quads and masks on the frame's list. Quads go through Add, which maps their
 * corners to the screen and stamps them with the blend, mask flag and clip of that moment, so a
 * change of state affects only what is drawn later.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/draw/camera.h"

namespace qm {
namespace {

std::array<Vec2, 4> Corners(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

}  // namespace

Painter::Painter(DrawList& list, const Renderer& renderer, const Affine& toScreen, float alpha, const Rect& clip)
    : list_(list),
      base_(toScreen),
      toScreen_(toScreen),
      color_(renderer.GetColor().WithAlpha(renderer.GetColor().a * alpha)),
      blend_(renderer.GetBlend()),
      masked_(renderer.Masked()),
      clip_(clip) {}

// Replaces base_ as well, so that a later SetTransform works in world units too. The clip is on
// the screen already and stays.
void Painter::UseWorldSpace() { base_ = toScreen_ = Camera::ScreenToWorld().Inverse(); }

// Goes by base_, not toScreen_, so SetTransform does not alter it.
Affine Painter::FromWorld() const { return (Camera::ScreenToWorld() * base_).Inverse(); }

// Null when nothing was added. The pointer holds only until the next quad, which may move the
// list's storage.
Quad* Painter::Add(const std::array<Vec2, 4>& corners, Color color, bool picture) {
  // A picture that has faded out stays, to be decoded while it draws nothing, so that it is ready to fade in.
  if (color.a < kInvisible && !picture) return nullptr;
  Quad& quad = list_.quads.emplace_back(Quad{.color = color, .blend = blend_, .masked = masked_, .clip = clip_});
  std::ranges::transform(corners, quad.corners.begin(), [this](Vec2 corner) { return toScreen_ * corner; });
  return &quad;
}

void Painter::Draw(Sprite sprite, const Rect& rect, Color tint, const Rect& uv) {
  // Tests the upright bounds, so a turned rectangle may pass though it misses the clip.
  if (toScreen_.Bounds(rect).Intersection(clip_).Empty()) return;
  if (Quad* quad = Add(Corners(rect), color_ * tint, /*picture=*/sprite != nullptr)) {
    quad->sprite = sprite;
    quad->uv = Corners(uv);
  }
}

void Painter::DrawSliced(Sprite sprite, const Rect& rect) {
  const Vec2 margins = sprite ? sprite->borderMin + sprite->borderMax : Vec2();
  if (margins == Vec2()) return Draw(sprite, rect);

  // In a rectangle too small for them, the margins shrink.
  const Vec2 squeeze = glm::min(Vec2(1), rect.Size() / glm::max(margins, Vec2(1)));
  // With borders of 30 and 30 across a width of 40, squeeze is 2/3: each margin takes 20, and the
  // empty middle is skipped. The texture cuts below stay unsqueezed, so the whole border still
  // shows.
  const Vec2 cuts[] = {rect.min, rect.min + sprite->borderMin * squeeze, rect.max - sprite->borderMax * squeeze,
                       rect.max};
  const Vec2 uv[] = {Vec2(0), sprite->borderMin / sprite->size, 1.f - sprite->borderMax / sprite->size, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect slice{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      if (!slice.Empty()) Draw(sprite, slice, kWhite, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
    }
  }
}

void Painter::DrawTriangle(Sprite sprite, const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& uv) {
  // The last corner is repeated to fill the quad, whose second half then has no area.
  if (Quad* quad = Add({corners[0], corners[1], corners[2], corners[2]}, color_, /*picture=*/sprite != nullptr)) {
    quad->sprite = sprite;
    quad->uv = {uv[0], uv[1], uv[2], uv[2]};
  }
}

void Painter::DrawGlyph(Glyph glyph, Vec2 pen, float size, Color color) {
  if (Quad* quad = Add(Corners({pen, pen + size}), color.WithAlpha(color.a * color_.a))) quad->glyph = glyph;
}

// The clip can only shrink; under a turned transform it takes the upright bounds.
void Painter::ClipTo(const Rect& rect) { clip_ = clip_.Intersection(toScreen_.Bounds(rect)); }

// Edges are rounded, away from exact halves, so that neighbouring masks share theirs and leave no seam.
void Painter::AddMask(const Rect& rect) {
  // An edge at 10.48 goes to 10, and one at 10.49 or 10.5 to 11, so small errors around a half do
  // not part two masks.
  constexpr float kBias = 0.513f;
  const Rect bounds = toScreen_.Bounds(rect);
  list_.masks.push_back({glm::floor(bounds.min + kBias), glm::floor(bounds.max + kBias)});
}

}  // namespace qm
