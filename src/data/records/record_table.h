// One record in memory: cells by key, in the order in which the keys were first set.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/single_field.h"
#include "data/text/json_tool.h"

namespace qm {

class RecordTable {
 public:
  // Nothing when the text is neither empty nor a JSON object. A member that is not a cell reads as absent, and is
  // written back as it was.
  static std::optional<RecordTable> Analysis(std::string_view text);
  static std::string Serialize(const RecordTable& table);

  const SingleField* Find(std::string_view key) const;
  bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
  // Of the cells that can be read.
  std::vector<std::string> Keys() const;
  // Throws std::out_of_range when there is no such cell.
  const SingleField& GetRecord(std::string_view key) const;
  // The default stands in for a cell that is absent or is not a T.
  template <class T>
  T GetRecord(std::string_view key, T defaultValue) const {
    const SingleField* field = Find(key);
    return field ? ParseTool::TryParse<T>(field->m_content).value_or(defaultValue) : defaultValue;
  }
  // The key is there, but what it holds is not a T.
  template <class T>
  bool IsDamaged(std::string_view key) const {
    const SingleField* field = Find(key);
    return field ? !ParseTool::TryParse<T>(field->m_content).has_value() : cells_.contains(key);
  }

  void SetRecord(std::string_view key, SingleField value);
  // Whether there was such a member, a cell or not.
  bool Remove(std::string_view key);
  template <class Enum>
  void SetEnumRecord(std::string_view key, Enum member) {
    SetRecord(key, EnumName(member));
  }

 private:
  struct Cell {
    size_t place = 0;  // in members_
    std::optional<SingleField> field;
  };

  void Put(std::string_view key, std::string json, std::optional<SingleField> field);

  JsonTool::Dictionary members_;
  std::map<std::string, Cell, std::less<>> cells_;
};

}  // namespace qm
