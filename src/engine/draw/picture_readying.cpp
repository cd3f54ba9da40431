#include "engine/draw/picture_readying.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/environment.h"

namespace qm {
namespace {

// How long a frame may spend readying the pictures that it does not show: under a cover, expected, or invisible still.
constexpr std::chrono::milliseconds kHiddenWorkPerFrame{4};

}  // namespace

void PictureReadying::Expect(std::span<const Sprite> pictures) {
  for (const Sprite sprite : pictures) {
    if (!sprite || std::ranges::count(expected_, sprite) > 0) continue;
    textures_.Prefetch(sprite);
    expected_.push_back(sprite);
  }
}

int PictureReadying::Ready(std::span<const Quad> quads, size_t firstSeen, float glyphDensity) {
  // What lies under the last cover is never seen. Its pictures are decoded all the same, side by side with the other
  // new ones, so that they are ready when the cover lifts.
  for (const Quad& quad : quads) {
    if (quad.sprite) textures_.Prefetch(quad.sprite);
  }
  // Meanwhile the pictures that have been decoded are packed and the glyphs drawn, a few a frame, so that the frame in
  // which the cover lifts has little left to do. A frame takes one step towards them at least, so that however busy
  // the machine, fewer are left each frame; where frames must not depend on its speed, all of them are taken.
  int pending = 0;
  const bool atOnce = Env().readying == Readying::AtOnce;
  const auto until = std::chrono::steady_clock::now() + kHiddenWorkPerFrame;
  const auto inTime = [&] { return atOnce || std::chrono::steady_clock::now() < until; };
  bool stepped = false;
  const auto ready = [&](Sprite sprite) {
    if (textures_.IsFound(sprite)) return true;
    if (atOnce) {
      textures_.Find(sprite);
      return true;
    }
    if (std::exchange(stepped, true) && !inTime()) return false;
    return textures_.Advance(sprite, until);
  };
  for (const Quad& quad : quads.first(firstSeen)) {
    if (quad.sprite) {
      pending += !ready(quad.sprite);
    } else if (quad.glyph.code != 0 && inTime()) {
      textures_.Find(quad.glyph, glyphDensity);
    }
  }
  // So are the pictures expected soon, which a cover waits for as well, and then those that are not shown yet, such as
  // a window's as it starts to fade in: a large one would go to its texture whole in the frame that first shows it.
  std::erase_if(expected_, [&](Sprite sprite) {
    const bool isReady = ready(sprite);
    pending += !isReady;
    return isReady;
  });
  for (const Quad& quad : quads.subspan(firstSeen)) {
    if (quad.sprite && quad.color.a < Painter::kInvisible) ready(quad.sprite);
  }
  return pending;
}

}  // namespace qm
