/*
 * Turns text into values and back. TryParse picks the Read overload for its type, and Parse wraps
 * it with an exception. Vectors and colours go through Components, which splits the text and calls
 * TryParse<float> on each piece, so they follow the rules for floats. ToSaveString joins with the
 * same "|" that Components and String2StringArray split at.
 */
#include "data/text/parse_tool.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace qm {

namespace {

using ParseTool::TryParse;

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  // For blank text the search gives npos, which min cuts to the length; below, npos + 1 wraps to 0
  // and leaves nothing.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

template <class Number>
bool ReadNumber(std::string_view text, Number& value) {
  text = Trim(text);
  // from_chars takes no leading plus. "+-5" keeps its plus and so fails, instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* const end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value);
  // The end check refuses trailing text such as "12abc"; the error code covers empty and
  // overflowing input.
  return result.ec == std::errc() && result.ptr == end;
}

// Empty unless every component is a number.
std::vector<float> Components(std::string_view text) {
  std::vector<float> components;
  // A bar anywhere makes commas decimal: "1,5|2" is 1.5 and 2, while "1,5" is 1 and 5.
  for (const std::string& piece : ParseTool::Split(text, text.find('|') == text.npos ? ',' : '|')) {
    const std::optional<float> component = TryParse<float>(piece);
    if (!component) return {};
    components.push_back(*component);
  }
  return components;
}

bool Read(std::string_view text, int& value) { return ReadNumber(text, value); }
bool Read(std::string_view text, std::int64_t& value) { return ReadNumber(text, value); }

bool Read(std::string_view text, float& value) {
  std::string dotted(text);
  std::ranges::replace(dotted, ',', '.');
  // from_chars also accepts "inf" and "nan", which are refused here.
  return ReadNumber(dotted, value) && std::isfinite(value);
}

bool Read(std::string_view text, bool& value) {
  const auto is = [word = Trim(text)](std::string_view lower) {
    return std::ranges::equal(word, lower, {}, [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  };
  value = is("true");
  return value || is("false");
}

bool Read(std::string_view text, std::string& value) {
  value = text;
  return true;
}

template <int Size>
bool Read(std::string_view text, glm::vec<Size, float>& value) {
  const std::vector<float> components = Components(text);
  // Surplus components are dropped: "1|2|3" reads as the Vec2 (1, 2).
  if (components.size() < Size) return false;
  for (int axis = 0; axis < Size; ++axis) value[axis] = components[axis];
  return true;
}

bool Read(std::string_view text, Color& value) {
  const std::vector<float> rgba = Components(text);
  if (rgba.size() < 3) return false;
  value = {rgba[0], rgba[1], rgba[2], rgba.size() > 3 ? rgba[3] : 1};
  return true;
}

// Types without a specialisation below, such as std::int64_t, are reported as Int.
template <class T>
constexpr std::string_view kTypeName = "Int";
template <>
constexpr std::string_view kTypeName<bool> = "Bool";
template <>
constexpr std::string_view kTypeName<float> = "Float";
template <>
constexpr std::string_view kTypeName<Vec2> = "Vector2";
template <>
constexpr std::string_view kTypeName<Vec3> = "Vector3";
template <>
constexpr std::string_view kTypeName<Color> = "Color";

}  // namespace

namespace ParseTool {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // "a||b" gives "a", "" and "b". What follows the last separator is added after the loop, even
  // when empty.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
  T value{};
  return Read(text, value) ? std::optional(std::move(value)) : std::nullopt;
}

template <class T>
T Parse(std::string_view text) {
  if (std::optional<T> value = TryParse<T>(text)) return *value;
  throw std::invalid_argument(
      fmt::format("Parse{0}: Don't convert value to {0} value:{1}\nit does not have that form", kTypeName<T>, text));
}

// The templates are defined in this file, so other files can use only the types listed here. A new
// type also needs a Read overload.
#define QM_PARSES(T)                                       \
  template std::optional<T> TryParse<T>(std::string_view); \
  template T Parse<T>(std::string_view);
QM_PARSES(bool)
QM_PARSES(int)
QM_PARSES(std::int64_t)
QM_PARSES(float)
QM_PARSES(std::string)
QM_PARSES(Vec2)
QM_PARSES(Vec3)
QM_PARSES(Color)

std::vector<std::string> String2StringArray(std::string_view text) {
  // Split would turn the empty text into one empty item, which ParseArray<int> would then throw
  // on.
  for (std::string_view nothing : {"", "null", "Null", "NULL", "None"}) {
    if (text == nothing) return {};
  }
  return Split(text, '|');
}

}  // namespace ParseTool

namespace ExpandMethod {

namespace {
// Seven digits do not hold every float: 16777216 is written as 1.677722E+07 and reads back as
// 16777220.
std::string Join(std::initializer_list<float> components) { return fmt::format("{:.7G}", fmt::join(components, "|")); }
}  // namespace

std::string ToSaveString(float value) { return Join({value}); }
std::string ToSaveString(Vec2 value) { return Join({value.x, value.y}); }
std::string ToSaveString(Vec3 value) { return Join({value.x, value.y, value.z}); }
std::string ToSaveString(Color value) { return Join({value.r, value.g, value.b, value.a}); }
std::string ToSaveString(const std::vector<std::string>& items) { return fmt::format("{}", fmt::join(items, "|")); }

}  // namespace ExpandMethod

}  // namespace qm
