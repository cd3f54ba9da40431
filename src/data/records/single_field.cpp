/*
 * Converts values to a cell's text and back. The constructors write the text and set the type
 * beside it, and ToJson and FromJson carry the three members to and from a record file. The
 * content is not checked when a cell is made: a text that does not fit its type shows up when a
 * getter parses it. GetShowString goes through those getters by m_type, and MemberOf does the
 * lookup for GetEnum.
 */
#include "data/records/single_field.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/text/json_tool.h"
#include "data/text/serializer.h"

namespace qm {

namespace {

using ExpandMethod::ToSaveString;

std::string ZeroContent(FieldType type) {
  switch (type) {
    case FieldType::Bool:
      return "False";
    case FieldType::Int:
    case FieldType::Float:
      return "0";
    case FieldType::Vector2:
      return ToSaveString(Vec2(0));
    case FieldType::Vector3:
      return ToSaveString(Vec3(0));
    case FieldType::Color:
      return ToSaveString(kWhite);
    // Strings, arrays and enumerations start empty. MemberOf rejects an empty content, so an Enum
    // cell made this way has to be given one before GetEnum.
    default:
      return "";
  }
}

}  // namespace

// What counts is whether content was passed, not whether it is empty: an Int with no content
// becomes "0", an Int given "" stays "". An Enum needs its type name because MemberOf compares it.
SingleField::SingleField(FieldType type, std::optional<std::string> content, std::string enumType)
    : m_type(type), m_content(content ? std::move(*content) : ZeroContent(type)), m_enumType(std::move(enumType)) {
  if (type == FieldType::Enum && m_enumType.empty()) throw std::invalid_argument("EnumType is Null! ");
}

SingleField::SingleField(bool value) : m_type(FieldType::Bool), m_content(value ? "True" : "False") {}
SingleField::SingleField(int value) : m_type(FieldType::Int), m_content(std::to_string(value)) {}
// m_type keeps its default, String, so GetShowString returns the digits as they stand.
SingleField::SingleField(std::int64_t value) : m_content(Serializer::Serialize(value)) {}
SingleField::SingleField(float value) : m_type(FieldType::Float), m_content(ToSaveString(value)) {}
SingleField::SingleField(Vec2 value) : m_type(FieldType::Vector2), m_content(ToSaveString(value)) {}
SingleField::SingleField(Vec3 value) : m_type(FieldType::Vector3), m_content(ToSaveString(value)) {}
SingleField::SingleField(Color value) : m_type(FieldType::Color), m_content(ToSaveString(value)) {}
SingleField::SingleField(const std::vector<std::string>& items)
    : m_type(FieldType::StringArray), m_content(ToSaveString(items)) {}

std::optional<SingleField> SingleField::FromJson(std::string_view text) {
  nlohmann::ordered_json cell = JsonTool::Json2Object(text);
  // The object check comes first because operator[] with a name throws on a number, string or
  // array. On a non-const object it adds a null for a missing name, so an absent member just fails
  // its type test here and below.
  if (!cell.is_object() || !cell["m_content"].is_string()) return std::nullopt;
  // The text constructor leaves the type String and the enumeration name empty, which is what a
  // cell without those two members keeps.
  SingleField field(cell["m_content"].get<std::string>());
  if (cell["m_type"].is_number_integer()) field.m_type = static_cast<FieldType>(cell["m_type"].get<int>());
  if (cell["m_enumType"].is_string()) field.m_enumType = cell["m_enumType"].get<std::string>();
  return field;
}

// The type goes out as its number, so reordering FieldType would change the meaning of cells
// already stored.
std::string SingleField::ToJson() const {
  return JsonTool::Object2Json(
      {{"m_type", static_cast<int>(m_type)}, {"m_content", m_content}, {"m_enumType", m_enumType}});
}

// Typed content is parsed and written anew, so the result has one spelling per value: a vector of
// 1 and 2.5 shows as "(1.0, 2.5)". Content that does not parse throws std::invalid_argument.
std::string SingleField::GetShowString() const {
  switch (m_type) {
    case FieldType::Bool:
      return SingleField(GetBool()).m_content;
    case FieldType::Int:
      return std::to_string(GetInt());
    case FieldType::Float:
      return ToSaveString(GetFloat());
    case FieldType::Vector2: {
      const Vec2 vector = GetVector2();
      return fmt::format("({:.1f}, {:.1f})", vector.x, vector.y);
    }
    case FieldType::Vector3: {
      const Vec3 vector = GetVector3();
      return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z);
    }
    case FieldType::Color: {
      const Color color = GetColor();
      return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
    }
    default:
      return m_content;
  }
}

int SingleField::MemberOf(const NameList& members) const {
  if (m_content.empty()) throw std::invalid_argument("GetEnum Fail Content is null !");
  // Member names repeat between enumerations: A1 is in both GameTopKey and ConfigBuyPropKey.
  // Comparing the type name keeps a cell of one from being read as the other.
  if (m_enumType != members.TypeName()) {
    throw std::invalid_argument(fmt::format("GetEnum Fail GetEnumType() is null !　->{}<-", m_enumType));
  }
  if (const std::optional<int> member = members.Find(m_content)) return *member;
  throw std::invalid_argument(fmt::format(
      "Enum Parse Fail! EnumType is ->{0}<-  GetEnumType() is ->{0}<- Content is ->{1}<-\nthere is no such member",
      m_enumType, m_content));
}

}  // namespace qm
