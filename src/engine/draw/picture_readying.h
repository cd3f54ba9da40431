// Readies the pictures that a frame does not show (under a cover, expected soon, or invisible still) within a budget
// of the frame's time, so that the frame which first shows them has little left to do; counts what is still pending.
// Where the environment asks for them at once, it readies them all, and none is pending.
#pragma once

#include <span>
#include <vector>

#include "engine/draw/painter.h"
#include "engine/draw/texture_store.h"

namespace qm {

class PictureReadying {
 public:
  explicit PictureReadying(TextureStore& textures) : textures_(textures) {}

  // Readies these pictures in the frames to come, as those under a cover; until they are ready they count as pending.
  void Expect(std::span<const Sprite> pictures);
  // Forgets those expected.
  void Forget() { expected_.clear(); }
  // Names all the pictures of a frame's quads to the store, and readies, for a few milliseconds but one step at least,
  // those in the quads before firstSeen, the ones expected and those in the rest that are not visible yet; the glyphs
  // before firstSeen are drawn at this density. Gives the number of pictures under the cover and expected that are not
  // ready yet.
  int Ready(std::span<const Quad> quads, size_t firstSeen, float glyphDensity);

 private:
  TextureStore& textures_;
  std::vector<Sprite> expected_;  // until they are ready, or forgotten
};

}  // namespace qm
