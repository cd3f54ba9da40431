// Pixels in memory, on their way to a texture.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace qm {

struct Bitmap {
  struct Pixel {  // laid out as SDL_PIXELFORMAT_BGRA32
    std::uint8_t b = 255;
    std::uint8_t g = 255;
    std::uint8_t r = 255;
    std::uint8_t a = 0;
  };

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  // Empty when the file cannot be decoded.
  static Bitmap Load(const std::string& file);
  // Frees the surface. Empty when there is none.
  static Bitmap Take(SDL_Surface* surface);
  // As a PNG. Throws std::runtime_error when it cannot be written.
  void Save(const std::string& file) const;

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
  const Pixel& Nearest(int x, int y) const { return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)); }
  bool Opaque() const;
  // The part that has any ink, with one clear pixel around it for filtering to fade into, in fractions of the
  // picture from its bottom left. Empty when the picture is clear.
  Rect InkBounds() const;
  // A rectangle around the middle whose pixels are all opaque, a pixel short of their edge so that filtering within it
  // only ever blends opaque pixels, in the same fractions. Empty when the middle is not opaque.
  Rect OpaqueCore() const;

  // Gives clear pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
  void Bleed();
  // Scales each pixel's colour by its opacity, as premultiplied blending expects; clear pixels turn black, and
  // filtering draws no fringe with them either.
  void Premultiply();
  // With its edge pixels repeated once all round, so that filtering takes nothing from its neighbours in an atlas.
  Bitmap Padded() const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // rows from the top
};

}  // namespace qm
