/*
 * Reads and writes JSON, with Json2Object as the one way in. It turns away zero bytes and deep
 * nesting before the parser runs. The dictionary and list readers rely on its discarded value
 * being neither object nor array. Writers replace bad bytes, since dump would otherwise throw.
 */
#include "data/text/json_tool.h"

#include <nlohmann/json.hpp>

namespace qm::JsonTool {

namespace {

using Json = nlohmann::ordered_json;

// Copying or writing a value recurses, so depth is what hostile text would use to overflow the stack.
constexpr int kDeepestNesting = 32;

// Counts open brackets without recursion, skipping those inside strings. 32 levels pass, and the
// 33rd fails.
bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestNesting) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

std::string Quoted(const std::string& text) {
  return Json(text).dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

// A string loses its quotes and other values stay JSON: {"a":"x","b":[1,2]} gives x and [1,2]. The
// string "5" and the number 5 both become 5, and Dictionary2Json writes either as "5".
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : Object2Json(value); }

}  // namespace

Json Json2Object(std::string_view text) {
  // The parser would take a zero byte for the end of the text.
  if (text.find('\0') != text.npos || NestsTooDeeply(text)) return Json(Json::value_t::discarded);
  return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::string Object2Json(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<Dictionary> Json2Dictionary(std::string_view text) {
  Dictionary members;
  if (text.empty()) return members;
  const Json object = Json2Object(text);
  if (!object.is_object()) return std::nullopt;
  for (const auto& member : object.items()) members.emplace_back(member.key(), TextOf(member.value()));
  return members;
}

std::string Dictionary2Json(const Dictionary& members) {
  std::string text = "{";
  for (const auto& [name, value] : members) {
    if (text.size() > 1) text += ',';
    text += Quoted(name) + ':' + Quoted(value);
  }
  return text + '}';
}

std::optional<std::vector<std::string>> Json2List(std::string_view text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  const Json array = Json2Object(text);
  if (!array.is_array()) return std::nullopt;
  for (const Json& item : array) items.push_back(TextOf(item));
  return items;
}

std::string List2Json(const std::vector<std::string>& items) {
  return Json(items).dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

}  // namespace qm::JsonTool
