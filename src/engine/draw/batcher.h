// Draws a frame's quads with as few calls as their textures allow. Clipping and masking cut the geometry itself, so
// they never break a batch, and a quad joins an earlier batch of its texture when nothing drawn in between overlaps
// it: the frame looks the same, and a map point's picture and its number no longer take two calls each. Where the
// renderer can, colours are premultiplied by their opacity, so that added light and normal blending are one mode and
// the layers of an effect share their batches.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/draw/texture_store.h"

namespace qm {

class Batcher {
 public:
  // Without premultiplying, each kind of blending has a mode of its own.
  explicit Batcher(SDL_Renderer* renderer, bool premultiplyWherePossible = true);

  // toOutput maps the logical screen to the renderer's pixels.
  DrawStats Draw(const DrawList& list, const Affine& toOutput);
  void Trim(const DrawList& list) { textures_.Trim(list); }

  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

 private:
  struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Rect bounds;  // on the screen, around all that it draws
    std::vector<SDL_Vertex> vertices;
  };

  void Add(const Quad& quad, std::span<const Rect> masks);
  // The batch that a quad of this texture and blend, within these bounds, can join without changing the picture.
  Batch& BatchFor(SDL_Texture* texture, SDL_BlendMode blend, const Rect& bounds);
  void Emit(std::vector<SDL_Vertex>& vertices, const std::array<Corner, 4>& corners, const Rect& bounds,
            const Rect& clip, SDL_Color color);

  SDL_Renderer* renderer_;
  bool premultiplied_;
  TextureStore textures_;
  Affine toOutput_;
  std::vector<Batch> batches_;  // the first batchesUsed_ are this frame's; the rest keep their memory for the next
  size_t batchesUsed_ = 0;
  std::vector<Corner> polygon_;
  std::vector<Corner> scratch_;
};

}  // namespace qm
