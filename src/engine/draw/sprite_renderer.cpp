/*
 * Draws sprites, lines and mask rectangles through the Painter handed to them. Configure reads
 * their props, while a line's ends come from SetPoints, and it draws nothing until they differ.
 */
#include "engine/draw/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/draw/painter.h"

namespace qm {

void SpriteRenderer::Configure(const Props& props) {
  Renderer::Configure(props);
  props.Read("picture", sprite_);
  if (Vec2 size; props.Read("size", size)) size_ = size;
  SetFlip(props.Get("flipX", false), props.Get("flipY", false));
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite_) return;
  painter.SetTransform(Affine::Of({}, 0, flip_));
  painter.DrawSliced(sprite_, Rect::Pivoted(size_.value_or(sprite_->size), sprite_->pivot));
}

void LineRenderer::Configure(const Props& props) {
  Renderer::Configure(props);
  props.Read("picture", sprite_);
  props.Read("width", width_);
  props.Read("tile", tile_);
  props.Read("scroll", scroll_);
}

void LineRenderer::Draw(Painter& painter) const {
  const float length = Distance(from_, to_);
  if (length == 0) return;
  painter.UseWorldSpace();
  // Along the line x is in world units; across it, y from -0.5 to 0.5 spans the width.
  painter.SetTransform(Affine::Of(from_, Angle(to_ - from_), {1, width_}));
  if (!tile_ || !sprite_) return painter.Draw(sprite_, {{0, -0.5f}, {length, 0.5f}});

  const float tile = sprite_->size.x / kPixelsPerUnit;
  const double scrolled = Time::Now() * scroll_;
  // Lies above -1 and up to 0 tiles, so no gap opens at the line's start. With tile 2, length 3
  // and scrolled 0.25, first is -1.5 and the pieces are 0 to 0.5 (u 0.75 to 1), 0.5 to 2.5 whole,
  // and 2.5 to 3 (u 0 to 0.25).
  const float first = static_cast<float>(scrolled - std::ceil(scrolled)) * tile;
  for (int index = 0; first + static_cast<float>(index) * tile < length; ++index) {
    const float start = first + static_cast<float>(index) * tile;
    const float from = std::max(start, 0.f);
    const float to = std::min(start + tile, length);
    painter.Draw(sprite_, {{from, -0.5f}, {to, 0.5f}}, kWhite, {{(from - start) / tile, 0}, {(to - start) / tile, 1}});
  }
}

void SpriteMask::Configure(const Props& props) { size_ = props.Require<Vec2>("size"); }

void SpriteMask::Draw(Painter& painter) const { painter.AddMask(Rect::Around({}, size_)); }

}  // namespace qm
