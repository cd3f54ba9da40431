// Base of every component that is drawn.
#pragma once

#include "engine/scene/component.h"

namespace qm {

class Painter;

enum class Blend { Normal, Add };

class Renderer : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // The sorting order is its object's, and so also that of descendants without one of their own.
  int Order() const { return Object().Order(); }
  void SetOrder(int order) { Object().SetOrder(order); }

  // A masked renderer shows only inside the active SpriteMasks.
  void SetMasked(bool masked) { masked_ = masked; }
  bool Masked() const { return masked_; }
  Blend GetBlend() const { return blend_; }

  // Changes the picture, where the renderer has just one.
  virtual void SetSprite(Sprite /*sprite*/) {}

  // Draws in pixels around its object's pivot.
  virtual void Draw(Painter& painter) const = 0;
  // Whether it stops the pointer at that point of its object's space.
  virtual bool Hit(Vec2 /*local*/) const { return false; }

 protected:
  // Reads "color", "blend" and "masked".
  void Configure(const Props& props) override;

 private:
  Color color_;
  Blend blend_ = Blend::Normal;
  bool masked_ = false;
};

}  // namespace qm
