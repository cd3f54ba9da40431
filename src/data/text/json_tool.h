// JSON from outside the game, and the "object of JSON texts" that record and configuration files are made of.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm::JsonTool {

// Names with the JSON text of their values, in the order of the file.
using Dictionary = std::vector<std::pair<std::string, std::string>>;

// Never throws: text that is malformed, absurdly nested or not UTF-8 gives a value for which is_discarded() holds.
nlohmann::ordered_json Json2Object(std::string_view text);
// Compact. Bytes that are not UTF-8 become U+FFFD.
std::string Object2Json(const nlohmann::ordered_json& value);

// Empty text is an empty dictionary; anything else that is not a JSON object is nothing.
std::optional<Dictionary> Json2Dictionary(std::string_view text);
// Compact and plain ASCII; each value's text is written as a JSON string.
std::string Dictionary2Json(const Dictionary& members);

// The same for an array of JSON texts.
std::optional<std::vector<std::string>> Json2List(std::string_view text);
std::string List2Json(const std::vector<std::string>& items);

}  // namespace qm::JsonTool
