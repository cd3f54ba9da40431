// The drawn things of the world: a picture, a line, and the cells that masked renderers are clipped to.
#pragma once

#include <optional>

#include "engine/draw/renderer.h"

namespace qm {

class SpriteRenderer : public Renderer {
 public:
  Sprite GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) override { sprite_ = sprite; }
  void SetFlip(bool x, bool y) { flip_ = {x ? -1 : 1, y ? -1 : 1}; }

 private:
  void Configure(const Props& props) override;
  void Draw(Painter& painter) const override;

  Sprite sprite_ = nullptr;
  std::optional<Vec2> size_;
  Vec2 flip_{1, 1};
};

// A picture stretched or repeated between two world points.
class LineRenderer : public Renderer {
 public:
  void SetSprite(Sprite sprite) override { sprite_ = sprite; }
  void SetPoints(Vec2 from, Vec2 to) {
    from_ = from;
    to_ = to;
  }
  float Width() const { return width_; }
  void SetWidth(float worldUnits) { width_ = worldUnits; }

 private:
  void Configure(const Props& props) override;
  void Draw(Painter& painter) const override;

  Sprite sprite_ = nullptr;
  Vec2 from_{};
  Vec2 to_{};
  float width_ = 1;
  float scroll_ = 0;
  bool tile_ = false;
};

// An upright rectangle around its object, inside which masked renderers show. Masks do not overlap each other.
class SpriteMask : public Renderer {
 private:
  void Configure(const Props& props) override;
  void Draw(Painter& painter) const override;

  Vec2 size_{};
};

}  // namespace qm
