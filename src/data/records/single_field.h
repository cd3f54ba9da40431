// One cell of a record or configuration file: a value in text form, and the type it was written as.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/named_enum.h"
#include "data/text/parse_tool.h"

namespace qm {

// Files store these by number.
QM_NAMED_ENUM(FieldType, String, Bool, Int, Float, Vector2, Vector3, Color, Enum, StringArray, IntArray, FloatArray,
              BoolArray, Vector2Array, Vector3Array)

struct SingleField {
  FieldType m_type = FieldType::String;
  std::string m_content;
  std::string m_enumType;

  SingleField() = default;
  // Without content, the type's zero value; for an enumeration that is SingleField(TheEnum{}).
  SingleField(FieldType type, std::optional<std::string> content, std::string enumType = "");
  SingleField(std::string value) : m_content(std::move(value)) {}
  SingleField(std::string_view value) : m_content(value) {}
  SingleField(const char* value) : m_content(value) {}
  SingleField(bool value);
  SingleField(int value);
  SingleField(std::int64_t value);  // a String cell of its digits
  SingleField(float value);
  SingleField(Vec2 value);
  SingleField(Vec3 value);
  SingleField(Color value);
  SingleField(const std::vector<std::string>& items);
  template <class Enum>
  requires std::is_enum_v<Enum> SingleField(Enum member)
      : m_type(FieldType::Enum), m_content(EnumName(member)), m_enumType(EnumNames<Enum>().TypeName()) {}

  // Nothing when the text is not a cell.
  static std::optional<SingleField> FromJson(std::string_view text);
  std::string ToJson() const;

  // The content as the type asked for, whatever m_type says. They throw std::invalid_argument when it is not one.
  const std::string& GetString() const { return m_content; }
  bool GetBool() const { return ParseTool::Parse<bool>(m_content); }
  int GetInt() const { return ParseTool::Parse<int>(m_content); }
  float GetFloat() const { return ParseTool::Parse<float>(m_content); }
  Vec2 GetVector2() const { return ParseTool::String2Vector2(m_content); }
  Vec3 GetVector3() const { return ParseTool::String2Vector3(m_content); }
  Color GetColor() const { return ParseTool::String2Color(m_content); }
  std::vector<std::string> GetStringArray() const { return ParseTool::String2StringArray(m_content); }
  template <class Enum>
  Enum GetEnum() const {
    return static_cast<Enum>(MemberOf(EnumNames<Enum>()));
  }
  const std::string& GetEnumType() const { return m_enumType; }
  std::string GetShowString() const;

 private:
  int MemberOf(const NameList& members) const;
};

}  // namespace qm
