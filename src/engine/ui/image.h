// A picture or plain colour in its object's rectangle. A picture with a border is nine-sliced.
#pragma once

#include "engine/draw/renderer.h"

namespace qm {

class Image : public Renderer {
 public:
  enum class Fit { Stretch, Contain, Cover, Tile };
  enum class Fill { Right, Left, Up, Down, Radial };  // the way it grows; radial is clockwise from the top

  Sprite GetSprite() const { return sprite_; }
  // Null shows nothing, unless the image was a plain colour from the start.
  void SetSprite(Sprite sprite) override { sprite_ = sprite; }
  // Sizes the object to the picture.
  void SetNativeSize();

  float FillAmount() const { return amount_; }
  void SetFillAmount(float amount) { amount_ = Clamp01(amount); }
  void SetStopsPointer(bool stops) { hit_ = stops; }

 private:
  void Configure(const Props& props) override;
  void Draw(Painter& painter) const override;
  bool Hit(Vec2 local) const override;

  void DrawRadial(Painter& painter, const Rect& rect) const;

  Sprite sprite_ = nullptr;
  bool plain_ = true;
  bool hit_ = true;
  Fit fit_ = Fit::Stretch;
  Fill fill_ = Fill::Right;
  float amount_ = 1;
};

}  // namespace qm
