/*
 * Draws a picture or a plain rectangle in three stages: fit it to the object's rectangle, cut it
 * to the filled amount, then paint it sliced, tiled or as a fan.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/draw/painter.h"

namespace qm {

void Image::Configure(const Props& props) {
  Renderer::Configure(props);
  // Tells an image that names no picture, which is drawn plain, from one whose sprite_ is merely
  // null, which Draw skips.
  plain_ = !props.Read("picture", sprite_);
  props.ReadEnum("fit", fit_, {"stretch", "contain", "cover", "tile"});
  props.ReadEnum("fill", fill_, {"right", "left", "up", "down", "radial"});
  props.Read("amount", amount_);
  props.Read("hit", hit_);
  if (Object().SizeDelta() == Vec2() && !Object().Stretches()) SetNativeSize();
}

void Image::SetNativeSize() {
  if (sprite_) Object().SetSize(sprite_->size);
}

bool Image::Hit(Vec2 local) const { return hit_ && Object().LocalRect().Contains(local); }

void Image::Draw(Painter& painter) const {
  Rect rect = Object().LocalRect();
  if ((!sprite_ && !plain_) || rect.Empty() || amount_ <= 0) return;

  if (sprite_ && (fit_ == Fit::Contain || fit_ == Fit::Cover)) {
    // Must clip before rect grows past the object. For a 50x50 sprite in 100x50 the ratios are 2
    // and 1: contain gives 50x50, cover 100x100.
    if (fit_ == Fit::Cover) painter.ClipTo(rect);
    const Vec2 ratio = rect.Size() / sprite_->size;
    const float scale = fit_ == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    rect = Rect::Around(rect.Centre(), sprite_->size * scale);
  }

  if (amount_ < 1) {
    if (fill_ == Fill::Radial) return DrawRadial(painter, rect);
    const int axis = fill_ == Fill::Up || fill_ == Fill::Down ? 1 : 0;
    const float hidden = rect.Size()[axis] * (1 - amount_);
    Rect shown = rect;
    if (fill_ == Fill::Right || fill_ == Fill::Up) {
      shown.max[axis] -= hidden;
    } else {
      shown.min[axis] += hidden;
    }
    // Clipping rather than shrinking rect keeps the picture unsquashed. At amount 0.25 a width of
    // 200 hides 150, and Right shows the left 50.
    painter.ClipTo(shown);
  }

  if (!sprite_ || fit_ != Fit::Tile) return painter.DrawSliced(sprite_, rect);
  for (Vec2 at = rect.min; at.y < rect.max.y; at.y += sprite_->size.y) {
    for (at.x = rect.min.x; at.x < rect.max.x; at.x += sprite_->size.x) {
      // The last tile in a row or column is cut, and its texture range with it.
      const Vec2 size = glm::min(sprite_->size, rect.max - at);
      painter.Draw(sprite_, {at, at + size}, kWhite, {{}, size / sprite_->size});
    }
  }
}

// A fan of up to eight triangles, whose outer corners lie on the rectangle's edge.
void Image::DrawRadial(Painter& painter, const Rect& rect) const {
  constexpr int kSlices = 8;
  const auto edge = [](float turn) {
    const Vec2 along = Direction(90 - 360 * turn);
    // Dividing by the larger component pushes the point out to the square's edge. Eight slices of
    // 45 degrees put the square's corners on slice borders, so no triangle cuts one off.
    return 0.5f + 0.5f * along / std::max(std::abs(along.x), std::abs(along.y));
  };
  const auto place = [&](Vec2 uv) { return rect.min + uv * rect.Size(); };
  for (int slice = 0; slice < kSlices && static_cast<float>(slice) < amount_ * kSlices; ++slice) {
    const Vec2 from = edge(static_cast<float>(slice) / kSlices);
    // At amount 0.3 three slices are drawn, and the last ends at 0.3 instead of 0.375.
    const Vec2 to = edge(std::min(static_cast<float>(slice + 1) / kSlices, amount_));
    painter.DrawTriangle(sprite_, {rect.Centre(), place(from), place(to)}, {Vec2(0.5f), from, to});
  }
}

}  // namespace qm
