// Values from and to the text form that records and tables keep them in. No locale affects any of it.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace qm {

using Vec3 = glm::vec3;

namespace ParseTool {

// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

// T is bool, int, std::int64_t, float, std::string, Vec2, Vec3 or Color. White space around a value is ignored, a float
// may have a decimal comma, and components are separated by "|" or ",".
template <class T>
std::optional<T> TryParse(std::string_view text);

// These throw std::invalid_argument for text that is not such a value.
template <class T>
T Parse(std::string_view text);
inline Vec2 String2Vector2(std::string_view text) { return Parse<Vec2>(text); }
inline Vec3 String2Vector3(std::string_view text) { return Parse<Vec3>(text); }
inline Color String2Color(std::string_view text) { return Parse<Color>(text); }

// Items are separated by "|". The empty text, "null", "Null", "NULL" and "None" have no items.
std::vector<std::string> String2StringArray(std::string_view text);
template <class T>
std::vector<T> ParseArray(std::string_view text) {
  std::vector<T> items;
  for (const std::string& item : String2StringArray(text)) items.push_back(Parse<T>(item));
  return items;
}
inline auto String2IntArray(std::string_view text) { return ParseArray<int>(text); }
inline auto String2FloatArray(std::string_view text) { return ParseArray<float>(text); }
inline auto String2BoolArray(std::string_view text) { return ParseArray<bool>(text); }
inline auto String2Vector2Array(std::string_view text) { return ParseArray<Vec2>(text); }
inline auto String2Vector3Array(std::string_view text) { return ParseArray<Vec3>(text); }

}  // namespace ParseTool

namespace ExpandMethod {

std::string ToSaveString(float value);  // at most seven significant digits
std::string ToSaveString(Vec2 value);
std::string ToSaveString(Vec3 value);
std::string ToSaveString(Color value);
std::string ToSaveString(const std::vector<std::string>& items);

}  // namespace ExpandMethod

}  // namespace qm
