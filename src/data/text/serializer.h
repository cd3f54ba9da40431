// Any value as JSON text, and back. Numbers, texts, lists and maps convert by themselves; a class says what its fields
// are with a to_json and a from_json beside it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace qm {

namespace Serializer {
std::string Serialize(const nlohmann::ordered_json& value, bool indent = false);
}

namespace Deserializer {
// Throws std::invalid_argument for text that is not JSON.
nlohmann::ordered_json Deserialize(std::string_view text);
}  // namespace Deserializer

}  // namespace qm
