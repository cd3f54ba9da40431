// Draws a frame's quads with as few calls as their textures allow, and as they would look drawn a call each: it takes
// the frame through its stages in order (see Draw), and joins what is left to draw into batches.
//
// Clipping and masking cut the geometry itself, so they never break a batch, and a quad joins an earlier batch of its
// texture when nothing drawn in between overlaps it: a map point's picture and its number no longer take two calls
// each. Where the renderer can, colours are premultiplied by their opacity, so that added light and normal blending
// are one mode and the layers of an effect share their batches.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/draw/cover_culling.h"
#include "engine/draw/picture_readying.h"
#include "engine/draw/polygon_cutting.h"
#include "engine/draw/still_picture.h"
#include "engine/draw/texture_store.h"

namespace qm {

class Batcher {
 public:
  // Without premultiplying, each kind of blending has a mode of its own.
  explicit Batcher(SDL_Renderer* renderer, bool premultiplyWherePossible = true);

  // toOutput maps the logical screen to the renderer's pixels.
  DrawStats Draw(const DrawList& list, const Affine& toOutput);
  // Draws every quad of the list whole, in its order, without what Draw saves: no still picture, nothing left out
  // under an opaque quad, nothing readied ahead; so a frame drawn both ways must look the same. It draws with the
  // pictures and glyphs that Draw has readied and never readies one itself, which would change what Draw counts as
  // pending: the quads it leaves out for want of them count as pending. What Draw keeps between frames stays as it is.
  DrawStats DrawAfresh(const DrawList& list, const Affine& toOutput);
  // Readies these pictures in the frames to come, a little each frame, as those under a cover; until they are ready
  // they count as pending.
  void Expect(std::span<const Sprite> pictures) { readying_.Expect(pictures); }
  // Whether the picture is ready to draw, with nothing left to wait for.
  bool IsReady(Sprite sprite) const { return textures_.IsFound(sprite); }
  // See TextureStore::HoldDecoding.
  void HoldDecoding(bool held) { textures_.HoldDecoding(held); }
  // Lets go of the large pictures that the list does not use, and forgets those expected.
  void Trim(const DrawList& list);

 private:
  struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Rect bounds;  // on the screen, around all that it draws
    std::vector<SDL_Vertex> vertices;
  };

  void Add(const Quad& quad, std::span<const Rect> masks);
  // Draws the quad in each of the parts of the screen.
  void AddWithin(const Quad& quad, std::span<const Rect> parts, std::span<const Rect> masks);
  // Draws the batches, and starts the next ones afresh.
  void Flush(DrawStats& stats);
  // The batch that a quad of this texture and blend, within these bounds, can join without changing the picture.
  Batch& BatchFor(SDL_Texture* texture, SDL_BlendMode blend, const Rect& bounds);
  // Of the cells that a textured polygon is cut into, in whole output pixels; 0: it is drawn whole.
  int CellSide(SDL_Texture* texture) const;
  void Emit(std::vector<SDL_Vertex>& vertices, const std::array<Corner, 4>& corners, const Rect& bounds,
            const Rect& clip, SDL_Color color, int cellSide);

  SDL_Renderer* renderer_;
  bool premultiplied_;
  bool software_;  // see SoftwareCellSide
  TextureStore textures_;
  PictureReadying readying_{textures_};
  CoverCulling culling_{!software_};
  StillPicture still_{renderer_, KeepsPicturesUpsideDown(renderer_), software_};
  PolygonCutter cutter_{software_};
  Affine toOutput_;
  std::vector<Batch> batches_;  // the first batchesUsed_ are this frame's; the rest keep their memory for the next
  size_t batchesUsed_ = 0;
  bool afresh_ = false;  // see DrawAfresh
  std::vector<Corner> triangles_;
};

}  // namespace qm
