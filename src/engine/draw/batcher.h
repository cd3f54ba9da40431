// Draws a frame's quads with as few calls as their textures allow. Clipping and masking cut the geometry itself, so
// they never break a batch, and a quad joins an earlier batch of its texture when nothing drawn in between overlaps
// it: the frame looks the same, and a map point's picture and its number no longer take two calls each. Where the
// renderer can, colours are premultiplied by their opacity, so that added light and normal blending are one mode and
// the layers of an effect share their batches. A still scene under a dim over the whole screen, such as a board under
// its win window, is drawn once into a picture of the screen's size and copied from then on, with the dim once that
// stands still too, and with what stands still over the dim and over nothing that moves. What lies under an opaque
// quad drawn after it is left out, or cut to what shows. A renderer in software gets large textured polygons in cells,
// since it samples a large triangle wrong.
#pragma once

#include <SDL.h>

#include <memory>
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
  // Readies these pictures in the frames to come, a little each frame, as those under a cover; until they are ready
  // they count as pending.
  void Expect(std::span<const Sprite> pictures);
  // Whether the picture is ready to draw, with nothing left to wait for.
  bool IsReady(Sprite sprite) const { return textures_.IsFound(sprite); }
  // Lets go of the large pictures that the list does not use, and forgets those expected.
  void Trim(const DrawList& list);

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

  // The scene under a dim and what lies over it, as far as they stand still.
  struct StillUnder {
    std::vector<Quad> quads;  // of the last frame, from the first one seen to the last
    std::vector<Rect> masks;  // of the frame, where one of those quads is masked
    Affine toOutput;
    std::vector<int> unchangedFor;  // frames, of each of those quads, up to the number that counts as still
    std::vector<bool> now;          // which of those quads are still in this frame
    std::vector<bool> overHole;     // which of the still ones over the dim lie over a hole in it, too
    std::vector<Quad> stillBefore;  // the still ones of the last frame, up to the dim
    std::vector<Quad> drawnQuads;   // the ones in the picture
    std::vector<Quad> stillOver;    // the still ones of the last frame over the dim
    std::vector<Quad> drawnOver;    // the ones in the picture
    Quad dim;                       // of the last frame
    int dimFor = 0;                 // frames it has stayed the same, up to the number that counts as still
    bool dimInPicture = false;      // in this frame, but for the holes
    std::vector<Rect> holes;        // in the dim, around all that has moved beneath it
    std::vector<Rect> drawnHoles;   // the ones in the picture
    std::vector<Rect> dimOutside;   // of this frame's dim, the parts in the picture
    std::vector<Rect> dimInside;    // and the parts in the holes
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> picture{nullptr, &SDL_DestroyTexture};
    bool drawn = false;
  };

  // Draws a speck with each kind of call that frames make, on the screen and into a picture, and clears it again.
  void Prime();
  // Copies the still part of what is seen, from the first quad seen to the last, around the dim at dimAt, drawing it
  // first where need be. False where that is not worth it (or cannot be done), and all of it is drawn.
  // What shows of each quad seen is in shown: that is drawn afresh, and the quads whole in the picture.
  bool DrawStill(std::span<const Quad> seen, std::span<const Quad> shown, size_t dimAt, const DrawList& list,
                 DrawStats& stats);
  bool DrawStillPicture(std::span<const Quad> seen, size_t dimAt, const DrawList& list, DrawStats& stats);
  // Keeps in shown_ what shows of each of the quads: of one wholly under an opaque quad drawn after it, nothing, and
  // of one that such a quad spans, what lies beyond it, such as the moving things of a scene under a window's panel.
  // False when that leaves them all as they are.
  bool LeaveOutHidden(std::span<const Quad> quads);
  // Of a quad, on the screen, the part that hides all beneath it: of plain colour or an upright opaque picture.
  Rect OpaquePart(const Quad& quad) const;
  void Add(const Quad& quad, std::span<const Rect> masks);
  // Draws the quad in each of the parts of the screen.
  void AddWithin(const Quad& quad, std::span<const Rect> parts, std::span<const Rect> masks);
  // Draws the batches, and starts the next ones afresh.
  void Flush(DrawStats& stats);
  // The batch that a quad of this texture and blend, within these bounds, can join without changing the picture.
  Batch& BatchFor(SDL_Texture* texture, SDL_BlendMode blend, const Rect& bounds);
  // Of the cells that a textured polygon is cut into, in logical pixels; 0: it is drawn whole.
  float CellSide(SDL_Texture* texture) const;
  void Emit(std::vector<SDL_Vertex>& vertices, const std::array<Corner, 4>& corners, const Rect& bounds,
            const Rect& clip, SDL_Color color, float cellSide);

  SDL_Renderer* renderer_;
  bool premultiplied_;
  bool software_;  // see CellSide
  TextureStore textures_;
  Affine toOutput_;
  std::vector<Batch> batches_;  // the first batchesUsed_ are this frame's; the rest keep their memory for the next
  size_t batchesUsed_ = 0;
  StillUnder still_;
  std::vector<Sprite> expected_;  // until they are ready, or the next trim
  std::vector<Corner> polygon_;
  std::vector<Rect> scratchRects_;
  std::vector<Corner> scratch_;
  std::vector<Corner> cell_;
  std::vector<Quad> shown_;
  std::vector<Rect> covers_;
};

}  // namespace qm
