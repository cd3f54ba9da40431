// The game's one typeface.
#pragma once

#include "engine/core/math.h"
#include "engine/draw/bitmap.h"

namespace qm::Font {

// How far the pen moves after the character, in font sizes.
float Advance(char32_t code);

struct Shape {
  Bitmap bitmap;  // white; empty for a blank
  Rect box;       // where it lies from the pen, in font sizes
};

// size and outline are in pixels of the bitmap.
Shape Rasterise(char32_t code, int size, float outline);

}  // namespace qm::Font
