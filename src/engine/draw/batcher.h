// Draws a frame's quads with as few calls as their textures allow. Clipping and masking cut the geometry itself, so
// they never break a batch.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/draw/texture_store.h"

namespace qm {

class Batcher {
 public:
  explicit Batcher(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

  // toOutput maps the logical screen to the renderer's pixels.
  DrawStats Draw(const DrawList& list, const Affine& toOutput);
  void Trim(const DrawList& list) { textures_.Trim(list); }

  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

 private:
  struct Batch {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    size_t firstVertex;
  };

  void Add(const Quad& quad, std::span<const Rect> masks);
  void Emit(const std::array<Corner, 4>& corners, const Rect& bounds, const Rect& clip, SDL_Color color);

  SDL_Renderer* renderer_;
  TextureStore textures_;
  Affine toOutput_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<Corner> polygon_;
  std::vector<Corner> scratch_;
};

}  // namespace qm
