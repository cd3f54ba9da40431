/*
 * Loads and saves pictures as BGRA pixels, measures where they are clear or opaque, and adjusts
 * their colours and edges. Rows run from the top down, but InkBounds and OpaqueCore return shares
 * of the size with y counted from the bottom. Premultiply sets the colour of clear pixels to 0, so
 * it undoes an earlier Bleed.
 */
#include "engine/draw/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <glm/common.hpp>
#include <glm/ext/vector_int4.hpp>
#include <memory>
#include <stdexcept>

namespace qm {

Bitmap Bitmap::Load(const std::string& file) { return Take(IMG_Load(file.c_str())); }

// Takes ownership: the surface is freed even when converting fails. A null one, as from a failed
// load, gives an empty bitmap.
Bitmap Bitmap::Take(SDL_Surface* surface) {
  SDL_Surface* converted = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_BGRA32, 0) : nullptr;
  SDL_FreeSurface(surface);
  if (!converted) return {};
  Bitmap bitmap(converted->w, converted->h);
  // Copied row by row, since a surface's pitch may be longer than its pixels.
  for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
    const auto* row = static_cast<const char*>(converted->pixels) + static_cast<ptrdiff_t>(y) * converted->pitch;
    std::memcpy(static_cast<void*>(&bitmap.At(0, y)), row, bitmap.width * sizeof(Pixel));
  }
  SDL_FreeSurface(converted);
  return bitmap;
}

void Bitmap::Save(const std::string& file) const {
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 8 * sizeof(Pixel),
                                         width * sizeof(Pixel), SDL_PIXELFORMAT_BGRA32),
      &SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
  }
}

bool Bitmap::Opaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Rect Bitmap::InkBounds() const {
  glm::ivec2 low(width, height);
  glm::ivec2 high(-1, -1);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y).a == 0) continue;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x, y));
    }
  }
  if (high.x < 0) return {};
  low = glm::max(low - 1, 0);
  // One step past the last pixel, and one for the margin. Ink only at (4, 2) of a 10 by 10 picture
  // gives x 0.3 to 0.6 and y 0.6 to 0.9.
  high = glm::min(high + 2, glm::ivec2(width, height));
  const Vec2 size(width, height);
  return {Vec2(low.x, height - high.y) / size, Vec2(high.x, height - low.y) / size};
}

Rect Bitmap::OpaqueCore() const {
  constexpr Uint8 kOpaque = 255;
  const int middle = width / 2;
  if (width < 3 || height < 3 || At(middle, height / 2).a != kOpaque) return {};
  // The opaque run through the middle column on a row, within the columns that the rectangle has kept.
  const auto run = [&](int y, int left, int right) {
    // An empty run loses to a longer one; when both sides give one, the growth ends.
    if (At(middle, y).a != kOpaque) return std::pair(middle, middle);
    int from = middle;
    while (from > left && At(from - 1, y).a == kOpaque) --from;
    int to = middle + 1;
    while (to < right && At(to, y).a == kOpaque) ++to;
    return std::pair(from, to);
  };
  // Grown a row at a time from the middle one, toward the side whose row keeps it wider; the largest on the way.
  auto [left, right] = run(height / 2, 0, width);
  int top = height / 2;
  int bottom = top + 1;
  glm::ivec4 best{left, top, right, bottom};
  while (true) {
    const auto up = top > 0 ? run(top - 1, left, right) : std::pair(middle, middle);
    const auto down = bottom < height ? run(bottom, left, right) : std::pair(middle, middle);
    const bool upward = up.second - up.first >= down.second - down.first;
    const auto [from, to] = upward ? up : down;
    if (to - from <= 0) break;
    // The sides only move inward, so the rows already taken stay opaque between them.
    std::tie(left, right) = std::tie(from, to);
    (upward ? top : bottom) += upward ? -1 : 1;
    if ((right - left) * (bottom - top) > (best.z - best.x) * (best.w - best.y)) best = {left, top, right, bottom};
  }
  // A pixel comes off each side: an opaque 4 by 4 picture keeps 0.25 to 0.75 both ways.
  best += glm::ivec4(1, 1, -1, -1);
  if (best.x >= best.z || best.y >= best.w) return {};
  const Vec2 size(width, height);
  return {Vec2(best.x, height - best.w) / size, Vec2(best.z, height - best.y) / size};
}

// Gives each clear pixel the colour of its most opaque direct neighbour, keeping its opacity at 0.
// That 0 also stops a filled pixel from passing its colour on, so the scan in place spreads colour
// by one pixel only.
void Bitmap::Bleed() {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y).a != 0) continue;
      Pixel strongest = At(x, y);
      for (const Pixel& other : {Nearest(x - 1, y), Nearest(x + 1, y), Nearest(x, y - 1), Nearest(x, y + 1)}) {
        if (other.a > strongest.a) strongest = other;
      }
      strongest.a = 0;
      At(x, y) = strongest;
    }
  }
}

void Bitmap::Premultiply() {
  for (Pixel& pixel : pixels) {
    const auto scaled = [alpha = pixel.a](std::uint8_t channel) {
      // Adding 127 rounds to the nearest: 150 at alpha 100 gives 59, not 58.
      return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    if (pixel.a != 255) pixel = {scaled(pixel.b), scaled(pixel.g), scaled(pixel.r), pixel.a};
  }
}

Bitmap Bitmap::Padded() const {
  Bitmap padded(width + 2, height + 2);
  for (int y = 0; y < padded.height; ++y) {
    // The old pixel (0, 0) lands on (1, 1); the border asks Nearest for coordinates just outside.
    for (int x = 0; x < padded.width; ++x) padded.At(x, y) = Nearest(x - 1, y - 1);
  }
  return padded;
}

}  // namespace qm
