/*
 * Wraps JsonTool for whole values, adding output indented by one tab per level. Deserialize turns
 * a discarded value into an exception, so callers need not test for one.
 */
#include "data/text/serializer.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/text/json_tool.h"

namespace qm {

using Json = nlohmann::ordered_json;

std::string Serializer::Serialize(const Json& value, bool indent) {
  return indent ? value.dump(1, '\t', false, Json::error_handler_t::replace) : JsonTool::Object2Json(value);
}

Json Deserializer::Deserialize(std::string_view text) {
  Json value = JsonTool::Json2Object(text);
  if (value.is_discarded()) throw std::invalid_argument("Deserialize: the text is not JSON");
  return value;
}

}  // namespace qm
