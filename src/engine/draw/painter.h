// What a renderer draws with. It turns shapes in the renderer's own pixels into the frame's list of quads; the
// renderer's colour, its object's transform and opacity, and the clip are already applied.
#pragma once

#include <array>
#include <vector>

#include "engine/core/resources.h"
#include "engine/draw/renderer.h"

namespace qm {

// One character at one size, as a white shape; outline fattens it by that many pixels.
struct Glyph {
  char32_t code = 0;
  short size = 0;
  short outline = 0;

  bool operator==(const Glyph&) const = default;
};

struct Quad {
  std::array<Vec2, 4> corners;  // on the screen: bottom left, bottom right, top right, top left of the picture
  std::array<Vec2, 4> uv;       // fractions of the picture, from its bottom left
  Sprite sprite = nullptr;      // with neither sprite nor glyph, plain colour
  Glyph glyph;                  // its corners are those of a square of the font size, standing on the baseline
  Color color;
  Blend blend = Blend::Normal;
  bool masked = false;
  Rect clip;

  bool operator==(const Quad&) const = default;
};

struct DrawList {
  std::vector<Quad> quads;  // back to front
  std::vector<Rect> masks;
};

// What drawing one frame asked of the renderer.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
  float filled = 0;         // pixels covered, counting each layer
  float blended = 0;        // of those, the ones mixed with what lies beneath
  int picturesPending = 0;  // hidden under a cover or expected, and not ready yet
};

class Painter {
 public:
  static constexpr Rect kWhole{{0, 0}, {1, 1}};
  static constexpr float kInvisible = 1.f / 255;  // opacity

  Painter(DrawList& list, const Renderer& renderer, const Affine& toScreen, float alpha, const Rect& clip);

  // Applies to what is drawn from now on, within the renderer's own space.
  void SetTransform(const Affine& transform) { toScreen_ = base_ * transform; }
  // From now on, shapes are given in world units.
  void UseWorldSpace();
  void SetBlend(Blend blend) { blend_ = blend; }
  // Maps the world into the renderer's own space.
  Affine FromWorld() const;

  void Fill(const Rect& rect, Color tint = kWhite) { Draw(nullptr, rect, tint); }
  void Draw(Sprite sprite, const Rect& rect, Color tint = kWhite, const Rect& uv = kWhole);
  // As Draw, but a picture with a border keeps its corners.
  void DrawSliced(Sprite sprite, const Rect& rect);
  void DrawTriangle(Sprite sprite, const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& uv);
  // In its own colour: only the renderer's opacity applies.
  void DrawGlyph(Glyph glyph, Vec2 pen, float size, Color color);
  void ClipTo(const Rect& rect);
  void AddMask(const Rect& rect);

 private:
  Quad* Add(const std::array<Vec2, 4>& corners, Color color, bool picture = false);

  DrawList& list_;
  Affine base_;
  Affine toScreen_;
  Color color_;
  Blend blend_;
  bool masked_;
  Rect clip_;
};

}  // namespace qm
