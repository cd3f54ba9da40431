// Keeps the scene under a dim over the whole screen, as far as it stands still, in a picture of the screen's size that
// each frame copies: the frame looks as it would drawn afresh, and costs a copy and what moves.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/draw/painter.h"

namespace qm {

// Cuts an area into the parts outside the holes and those inside, in bands between their edges, so that the parts
// overlap nowhere even where the holes do.
void SplitByHoles(const Rect& area, std::span<const Rect> holes, std::vector<Rect>& outside, std::vector<Rect>& inside);
// Adds a hole to those in a dim, joining it with those it overlaps where the box around them covers little more, and
// keeping them few.
void AddHole(std::vector<Rect>& holes, Rect hole);

// Whether the renderer keeps a picture that it draws into upside down, as OpenGL does, and turns it over as it copies
// it. Such a renderer gives an edge through the centres of a row of pixels to the row on its other side in a picture,
// so that what lay at half a pixel (at 1.5 output pixels to a logical one, every other position) drew a row off in the
// still picture: it gets the still picture drawn upside down, and copied turned over.
bool KeepsPicturesUpsideDown(SDL_Renderer* renderer);

class StillPicture {
 public:
  // How a frame that copies the picture draws one of the quads it sees.
  enum class Share {
    Afresh,        // whole: it has changed of late, or lies over what has
    InPicture,     // not at all
    OutsideHoles,  // only inside the holes of the dim, over what moves beneath; the rest is in the picture
  };

  // upsideDown: the renderer keeps a picture that it draws into upside down (see KeepsPicturesUpsideDown).
  // wholePictures: it shows a picture cut anywhere its own clip does not cut it a texel away from the picture whole, as
  // one in software does (see CoverCulling): a picture or glyph over the dim that meets a hole is then drawn afresh,
  // rather than cut at the hole's edge.
  StillPicture(SDL_Renderer* renderer, bool upsideDown, bool wholePictures = false)
      : renderer_(renderer), upsideDown_(upsideDown), wholePictures_(wholePictures) {}

  // Copies the still part of what is seen, from the first quad seen to the last, around the dim at dimAt, drawing it
  // first where need be: drawPicture then draws, onto the picture as the target and through the transform it is given
  // in place of toOutput, the quads by their share (a quad OutsideHoles within OutsideHoles()). False where that is not
  // worth it (or cannot be done), and all is drawn afresh. What shows of each quad seen is in shown, and decides what
  // is drawn afresh over what moves.
  bool Draw(std::span<const Quad> seen, std::span<const Quad> shown, size_t dimAt, std::span<const Rect> masks,
            const Affine& toOutput, const std::function<void(const Affine&)>& drawPicture, DrawStats& stats);
  // Of the quads seen in the last Draw, where it gave true.
  Share ShareOf(size_t i) const { return quads_[i].share; }
  // Of the last Draw's dim, the parts in the picture, and the parts in its holes.
  std::span<const Rect> OutsideHoles() const { return dimOutside_; }
  std::span<const Rect> InsideHoles() const { return dimInside_; }
  // The picture is drawn again before it is next copied, since the pictures in it may have gone.
  void Outdate() { pictureDrawn_ = false; }
  // Forgets all, picture and all, as for a frame without a dim.
  void Forget() { *this = StillPicture(renderer_, upsideDown_, wholePictures_); }

 private:
  // A quad of the last frame, and how long it has stayed the same, up to the number of frames that counts as still.
  struct StillQuad {
    Quad quad;
    int unchangedFor = 0;
    Share share = Share::Afresh;
  };
  // What stands still: under the dim (the dim among it, once it stands still), over it, and the holes in the dim.
  struct Content {
    std::vector<Quad> under;
    std::vector<Quad> over;
    std::vector<Rect> holes;

    bool operator==(const Content&) const = default;
  };

  bool DrawPicture(const Affine& toOutput, const std::function<void(const Affine&)>& drawPicture);

  SDL_Renderer* renderer_;
  bool upsideDown_;
  bool wholePictures_;
  std::vector<Rect> masks_;  // of the frame, where one of the quads seen is masked
  Affine toOutput_;
  std::vector<StillQuad> quads_;     // of the last frame, from the first one seen to the last
  std::vector<StillQuad> previous_;  // those of the frame before, while they are matched
  StillQuad dim_;
  bool dimInPicture_ = false;  // in this frame, but for the holes
  Content stood_;              // still in the last frame
  Content drawn_;              // in the picture
  std::vector<Rect> dimOutside_;
  std::vector<Rect> dimInside_;
  std::vector<Rect> moving_;  // around what is drawn afresh under the dim
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> picture_{nullptr, &SDL_DestroyTexture};
  bool pictureDrawn_ = false;
};

}  // namespace qm
