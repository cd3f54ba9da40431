/*
 * Turns marked-up UTF-8 into characters with pen positions. LayOutText has Parse strip the tags
 * and decode the text, has BreakLines divide it into lines, repeats that at smaller sizes if
 * shrinking is on, and then places each line by the alignment. Line widths and limits are in font
 * sizes, so they are multiplied by the font size to get pixels. SplitCharacters cuts text by the
 * same rules but leaves tags as they are.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <bit>

#include "engine/draw/font.h"

namespace qm {
namespace {

using Character = TextLayout::Character;

constexpr float kLineHeight = 1.3f;  // font sizes
constexpr float kMiddleAboveBaseline = 0.38f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.4f;
constexpr char32_t kFirstWide = 0x2014;  // from here on, a line may break between any two characters
constexpr char32_t kReplacement = 0xFFFD;
constexpr std::u32string_view kNeverFirst = U"，。、！？；：）》」』】”’…—～,.!?;:)%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";

// The leading one bits of the first byte give the length: 0xE4 is 11100100, so 3. Malformed or
// cut-off sequences count as 1, so callers always move on. The text must not be empty.
size_t CharacterLength(std::string_view text) {
  const size_t length = std::countl_one(static_cast<unsigned char>(text[0]));
  if (length < 2 || length > 4 || length > text.size()) return 1;
  const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
  return std::ranges::all_of(text.substr(1, length - 1), continues) ? length : 1;
}

char32_t Decode(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() == 1) return lead < 0x80 ? lead : kReplacement;
  // The lead byte keeps its low bits and each further byte adds six: E4 B8 AD gives 4, then 0x138,
  // then 0x4E2D.
  char32_t code = lead & (0x7F >> bytes.size());
  for (const char byte : bytes.substr(1)) code = code << 6 | (byte & 0x3F);
  return code;
}

std::vector<Character> Parse(std::string_view text) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  std::vector<Character> characters;
  std::vector<Color> spans;
  while (!text.empty()) {
    if (const size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos; end != text.npos) {
      // A tag whose colour can't be parsed stays in the text as ordinary characters, as does a
      // closing tag with nothing open.
      if (const std::optional<Color> color = Color::Parse(text.substr(kOpen.size(), end - kOpen.size()))) {
        spans.push_back(*color);
        text.remove_prefix(end + 1);
        continue;
      }
    }
    if (text.starts_with(kClose) && !spans.empty()) {
      spans.pop_back();
      text.remove_prefix(kClose.size());
      continue;
    }
    const size_t length = CharacterLength(text);
    const char32_t code = Decode(text.substr(0, length));
    // Drops control characters other than the line break.
    if (code >= ' ' || code == '\n')
      characters.push_back({code, spans.empty() ? std::nullopt : std::optional(spans.back())});
    text.remove_prefix(length);
  }
  return characters;
}

// A space stays at the end of its line, because a break may come after it but not before it. Latin
// letters don't part from each other, while two Chinese characters do, unless punctuation forbids
// it.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == ' ' || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
    return false;
  return before == ' ' || before >= kFirstWide || after >= kFirstWide;
}

struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;  // font sizes
};

float Width(const std::vector<Character>& characters, size_t begin, size_t end) {
  float width = 0;
  for (size_t i = begin; i < end; ++i) width += Font::Advance(characters[i].code);
  return width;
}

// A paragraph that would end on a line of a character or two, such as one character and its full stop, takes one more
// from the line before, where that fits.
void AvoidLoneEnds(const std::vector<Character>& characters, float limit, std::vector<Line>& lines) {
  constexpr size_t kLoneEnd = 2;
  for (size_t k = 1; k < lines.size(); ++k) {
    Line& before = lines[k - 1];
    Line& last = lines[k];
    // A line break character belongs to no line, so after one the two indices differ.
    const bool wrapped = before.end == last.begin;
    const bool endsParagraph = k + 1 == lines.size() || lines[k + 1].begin != last.end;
    if (!wrapped || !endsParagraph || last.end - last.begin > kLoneEnd) continue;
    // Looks back for the last permitted break inside the line before, and tries that one alone. It
    // stops short of the line's first character, so that line can't become empty.
    for (size_t at = before.end - 1; at > before.begin; --at) {
      if (!MayBreakBetween(characters[at - 1].code, characters[at].code)) continue;
      if (const float width = Width(characters, at, last.end); width <= limit) {
        before = {before.begin, at, Width(characters, before.begin, at)};
        last = {at, last.end, width};
      }
      break;
    }
  }
}

// limit is in font sizes; zero is none.
std::vector<Line> BreakLines(const std::vector<Character>& characters, float limit) {
  std::vector<Line> lines;
  Line line;
  Line upToBreak;
  for (size_t i = 0; i < characters.size(); ++i) {
    const char32_t code = characters[i].code;
    if (code == '\n') {
      lines.push_back(line);
      line = upToBreak = {i + 1, i + 1};
      continue;
    }
    // Remembers the line as it stood at the latest place where it may be cut.
    if (i > line.begin && MayBreakBetween(characters[i - 1].code, code)) upToBreak = line;
    const float advance = Font::Advance(code);
    // Spaces may run past the limit, and a character wider than the limit still gets a line of its
    // own.
    if (limit > 0 && code != ' ' && i > line.begin && line.width + advance > limit) {
      // Without a break in this line, the word itself is cut. Otherwise the part after the break
      // moves down: if each advance were 0.5 and the limit 2, "ab cd" would overflow at d, keep
      // "ab " and start the next line with c.
      const Line full = upToBreak.end > line.begin ? upToBreak : line;
      lines.push_back(full);
      line = {full.end, i, line.width - full.width};
    }
    line = {line.begin, i + 1, line.width + advance};
  }
  // Pushed even when empty, so there is at least one line, which LayOutText relies on for its
  // maximum and its line count.
  lines.push_back(line);
  if (limit > 0) AvoidLoneEnds(characters, limit, lines);
  return lines;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
  const std::vector<Character> characters = Parse(text);
  const Vec2 room = box.Size();
  const float pitch = kLineHeight * style.lineSpacing;

  TextLayout layout;
  std::vector<Line> lines;
  for (layout.fontSize = style.size;; layout.fontSize *= kShrinkStep) {
    // Lines are broken afresh at each size, as smaller text fits more on a line.
    lines = BreakLines(characters, style.wrap ? room.x / layout.fontSize : 0);
    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    // The first line counts as one font size and each further one as a pitch: three lines at size
    // 20 with line spacing 1 are (1 + 2.6) * 20 = 72 high.
    layout.extent = Vec2(widest, 1 + pitch * static_cast<float>(lines.size() - 1)) * layout.fontSize;
    const bool fits = (room.x <= 0 || layout.extent.x <= room.x + 1) && (room.y <= 0 || layout.extent.y <= room.y + 1);
    // Gives up after the first size below the smallest, about 15.9 for a style of 40, so the text
    // may still be too large for the box.
    if (fits || !style.shrink || layout.fontSize < style.size * kSmallestShrink) break;
  }

  constexpr float kShareOfSlack[] = {0.5f, 0, 1};  // by alignment: centred, at the start, at the end
  // Text 72 high in a box of 100 leaves 28, so centred text starts 14 below the top. Text that is
  // too tall has negative slack and, centred, spills over evenly at both ends.
  const float top = box.max.y - (room.y - layout.extent.y) * kShareOfSlack[static_cast<int>(style.valign)];
  // From the top to the middle of the first line and on down to its baseline: 17.6 at size 20.
  Vec2 pen(0, top - (0.5f + kMiddleAboveBaseline) * layout.fontSize);
  for (const Line& line : lines) {
    pen.x = box.min.x + (room.x - line.width * layout.fontSize) * kShareOfSlack[static_cast<int>(style.align)];
    for (size_t i = line.begin; i < line.end; ++i) {
      layout.characters.push_back({characters[i].code, characters[i].color, pen});
      pen.x += Font::Advance(characters[i].code) * layout.fontSize;
    }
    pen.y -= pitch * layout.fontSize;
  }
  return layout;
}

std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  while (!text.empty()) text.remove_prefix(characters.emplace_back(text.substr(0, CharacterLength(text))).size());
  return characters;
}

}  // namespace qm
