/*
 * Turns input events into JSON text and back, and builds interface events' keys. Serialize and
 * Analysis hand the JSON to the virtual Write and Read, where a derived event calls its base
 * before its own fields. A field renamed in one must be renamed in the other, or Read throws.
 */
#include "framework/ui/input_events.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "data/text/serializer.h"
#include "engine/core/type_name.h"

namespace qm {

using Json = nlohmann::ordered_json;

// On a polymorphic object typeid gives the most derived class, so a subclass gets its own name
// here.
std::string IInputEventBase::GetEventKey() const { return TypeName(typeid(*this)); }

std::string IInputEventBase::Serialize() const {
  Json fields;
  Write(fields);
  return Serializer::Serialize(fields);
}

void IInputEventBase::Analysis(std::string_view data) { Read(Deserializer::Deserialize(data)); }

void IInputEventBase::Write(Json& fields) const { fields["m_t"] = time; }
void IInputEventBase::Read(const Json& fields) { fields.at("m_t").get_to(time); }

std::string InputUISource::Key(InputUIEventType kind) const {
  return fmt::format("{}.{}.{}.{}", name, compName, pram, EnumName(kind));
}

void InputUIEventBase::Write(Json& fields) const {
  IInputEventBase::Write(fields);
  fields["m_name"] = source.name;
  fields["m_compName"] = source.compName;
  fields["m_type"] = EnumName(type);
  fields["m_pram"] = source.pram;
  fields["m_pos"] = {position.x, position.y};
  fields["m_delta"] = {delta.x, delta.y};
}

void InputUIEventBase::Read(const Json& fields) {
  const auto text = [&](const char* name) { return fields.at(name).get<std::string>(); };
  const auto point = [&](const char* name) {
    return Vec2(fields.at(name).at(0).get<float>(), fields.at(name).at(1).get<float>());
  };
  IInputEventBase::Read(fields);
  source = {text("m_name"), text("m_compName"), text("m_pram")};
  // Kinds are stored by name, so reordering the enum keeps old text readable; an unknown name
  // makes value() throw.
  type = FindEnum<InputUIEventType>(text("m_type")).value();
  position = point("m_pos");
  delta = point("m_delta");
}

}  // namespace qm
