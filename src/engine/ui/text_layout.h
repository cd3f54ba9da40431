// Turns text into placed characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace qm {

struct TextStyle {
  enum class Align { Center, Left, Right };
  enum class VAlign { Middle, Top, Bottom };

  float size = 32;
  float lineSpacing = 1;
  Align align = Align::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = false;
  bool shrink = true;
};

struct TextLayout {
  struct Character {
    char32_t code = 0;
    std::optional<Color> color;  // of its span
    Vec2 pen{};                  // its left end, on the baseline
  };

  std::vector<Character> characters;
  float fontSize = 0;  // smaller than the style's when the text was shrunk to fit
  Vec2 extent{};
};

// A side of the box that is zero sets no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);

// Splits UTF-8 into its characters. A stray byte is a character of its own.
std::vector<std::string> SplitCharacters(std::string_view text);

}  // namespace qm
