// Plays seeded sessions of the game and draws every frame twice, as the game draws it and afresh (Batcher::DrawAfresh),
// with the same textures and, in software, the same cells. The still picture under a dim, what an opaque quad leaves
// out and what is readied ahead only save work, so the two pictures must look the same: a frame in which they differ
// is reported with the seed, the frame, the scene and windows, and where on the screen they differ.
#pragma once

#include <glm/vec2.hpp>
#include <iosfwd>
#include <string>

#include "engine/draw/bitmap.h"
#include "playtest/driver.h"

namespace qm {

struct FrameCheckPlan {
  RunOptions options;    // the seed of the first session; each one after it takes the next seed
  int frames = 1;        // at least so many are compared, in as many whole sessions as that takes
  bool brief = false;    // sessions that leave the board unfinished, and the map's settings out
  std::string pictures;  // a folder for both pictures of the first frame that differs of each scene and its windows
  bool digests = false;  // prints a line for each frame, with a digest of the frame as the game draws it
};

// Of two pictures of one size.
struct FrameDifference {
  // A pixel differs where one of its colours does by more than this many levels, and a frame does where more than
  // this many pixels differ: a dim blended into a picture may round a level or two the other way, and nothing else may.
  static constexpr int kLevelsApart = 3;
  static constexpr int kMostPixelsApart = 8;

  int pixels = 0;    // that differ
  int levels = 0;    // of the colour that differs most
  glm::ivec2 min{};  // of the box around those pixels, from the top left
  glm::ivec2 max{};  // its last pixel

  bool Matters() const { return pixels > kMostPixelsApart; }
};

FrameDifference Compare(const Bitmap& drawn, const Bitmap& afresh);

struct FrameCheckReport {
  int sessions = 0;
  int frames = 0;
  int differing = 0;
  int lacking = 0;  // frames in which a picture not yet ready was left out of the one drawn afresh
};

// Prints a line for each frame that differs, and a last one with the counts.
FrameCheckReport CheckFrames(const FrameCheckPlan& plan, std::ostream& out);

}  // namespace qm
