/*
 * Measures and rasterises characters with SDL_ttf through one shared face, which holds a single
 * current size, so both functions set theirs through AtSize before they use the font. Rasterising
 * crops the rendered character to its ink, stamps a dot for each inked pixel to fatten it, and
 * gives its box relative to the pen.
 */
#include "engine/draw/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <cmath>
#include <unordered_map>

#include "engine/core/resources.h"
#include "engine/core/statics.h"

namespace qm::Font {
namespace {

constexpr int kSimplifiedChineseFace = 2;
constexpr int kMeasuringSize = 200;

class Face {
 public:
  Face() {
    TTF_Init();
    font_ = TTF_OpenFontIndex(FONT_FILE, size_, kSimplifiedChineseFace);
    if (!font_) throw ResourceError(fmt::format("{}: {}", FONT_FILE, TTF_GetError()));
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    // The font has to be closed while the library is still running.
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  TTF_Font* AtSize(int size) {
    // size_ starts as the size the font was opened with, so only a real change reaches SDL_ttf.
    if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    return font_;
  }

  // In font sizes, so one entry per character serves every size.
  std::unordered_map<char32_t, float> advances;

 private:
  int size_ = kMeasuringSize;
  TTF_Font* font_ = nullptr;
};

struct Ink {
  int left;
  int top;
  int right = 0;
  int bottom = 0;
};

// Right and bottom are exclusive. Without ink, right stays 0 and left stays the width, which
// Rasterise takes for a blank.
Ink FindInk(const Bitmap& bitmap) {
  Ink ink{bitmap.width, bitmap.height};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
    }
  }
  return ink;
}

// Stamps a round dot with a soft edge; a partly covered pixel makes a smaller one.
void Stamp(Bitmap& target, int x, int y, float radius) {
  // Pixels at the radius or beyond get no cover, so a radius of 2.5 reaches 2 pixels, where the
  // cover is 0.5.
  const int reach = static_cast<int>(std::ceil(radius)) - 1;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const float cover = Clamp01(radius - std::sqrt(static_cast<float>(dx * dx + dy * dy)));
      std::uint8_t& alpha = target.At(x + dx, y + dy).a;
      // The larger cover wins, so overlapping dots do not add up or wear each other away.
      alpha = std::max(alpha, static_cast<std::uint8_t>(std::lround(cover * 255)));
    }
  }
}

}  // namespace

float Advance(char32_t code) {
  Face& face = Static<Face>();
  const auto [entry, isNew] = face.advances.try_emplace(code);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(face.AtSize(kMeasuringSize), code, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Shape Rasterise(char32_t code, int size, float outline) {
  TTF_Font* font = Static<Face>().AtSize(size);
  const Bitmap line = Bitmap::Take(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
  const Ink ink = FindInk(line);
  if (ink.right <= ink.left) return {};

  // A full pixel's dot has radius 1 + outline and reaches ceil(outline) pixels, so one clear pixel
  // is left all round.
  const int margin = static_cast<int>(std::ceil(outline)) + 1;
  Bitmap bitmap(ink.right - ink.left + 2 * margin, ink.bottom - ink.top + 2 * margin);
  for (int y = ink.top; y < ink.bottom; ++y) {
    for (int x = ink.left; x < ink.right; ++x) {
      const std::uint8_t alpha = line.At(x, y).a;
      if (alpha == 0) continue;
      // A pixel with four opaque neighbours stamps only itself and leaves the outline to those at
      // the edge. The bounds are tested first, and the AND is 255 only when all four are.
      const bool inside =
          x > ink.left && x + 1 < ink.right && y > ink.top && y + 1 < ink.bottom &&
          (line.At(x - 1, y).a & line.At(x + 1, y).a & line.At(x, y - 1).a & line.At(x, y + 1).a) == 255;
      Stamp(bitmap, x - ink.left + margin, y - ink.top + margin,
            static_cast<float>(alpha) / 255 + (inside ? 0 : outline));
    }
  }

  // A character that reaches left of its pen has been moved right to fit its line.
  int overhang = 0;
  TTF_GlyphMetrics32(font, code, &overhang, nullptr, nullptr, nullptr, nullptr);
  // Bitmap rows run down but the box runs up from the baseline: with an ascent of 24, ink ending
  // at row 30 lies 6 below it, before the margin.
  const Vec2 corner(ink.left - margin + std::min(overhang, 0), TTF_FontAscent(font) - ink.bottom - margin);
  const Vec2 extent(bitmap.width, bitmap.height);
  return {std::move(bitmap), {corner / static_cast<float>(size), (corner + extent) / static_cast<float>(size)}};
}

}  // namespace qm::Font
