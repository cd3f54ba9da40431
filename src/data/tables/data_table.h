// Tab-separated tables with named, typed columns, for data that has no enumeration: the framework's language files.
//
// The first line names the columns, of which the first is the rows' key. Lines that start with "type", "note" or
// "default" may follow, and then come the rows. Every fault is a ResourceError.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/single_field.h"

namespace qm {

// What the text in a column refers to.
QM_NAMED_ENUM(DataFieldAssetType, Data, LocalizedLanguage, Template, TableKey, Texture)

class DataTable;

// One row. A cell that it lacks reads as its column's default.
class SingleData {
 public:
  std::map<std::string, std::string> cells;
  const DataTable* data = nullptr;
  std::string m_SingleDataKey;

  // "Null", "null", "NULL", "nu11", "none" and "nil" read as the empty text.
  std::string GetString(const std::string& column) const;
  int GetInt(const std::string& column) const;
  float GetFloat(const std::string& column) const;
  bool GetBool(const std::string& column) const;
  Vec2 GetVector2(const std::string& column) const;
  Vec3 GetVector3(const std::string& column) const;
  Color GetColor(const std::string& column) const;
  std::vector<std::string> GetStringArray(const std::string& column) const;
  std::vector<int> GetIntArray(const std::string& column) const;
  std::vector<float> GetFloatArray(const std::string& column) const;
  std::vector<bool> GetBoolArray(const std::string& column) const;
  std::vector<Vec2> GetVector2Array(const std::string& column) const;
  std::vector<Vec3> GetVector3Array(const std::string& column) const;

 private:
  const std::string& Cell(const std::string& column) const;
  template <class T>
  T Read(const std::string& column, FieldType type, T (*parse)(std::string_view)) const;
};

using ConfigTable = std::map<std::string, SingleData>;  // rows by name, outside any table

class DataTable {
 public:
  DataTable() = default;
  DataTable(const DataTable&) = delete;  // its rows point at it
  DataTable& operator=(const DataTable&) = delete;

  static std::shared_ptr<DataTable> Analysis(std::string_view text);
  static std::string Serialize(const DataTable& table);
  // A line's cells: split at the tabs that are not between double quotes. The quotes stay.
  static std::vector<std::string> ConvertStringArray(std::string_view line);

  std::string m_tableName;
  std::vector<std::string> TableKeys;  // the columns
  std::vector<std::string> TableIDs;   // the rows, in order

  bool ContainsKey(const std::string& key) const { return rows_.contains(key); }
  // Null when there is no such row.
  const SingleData* GetLineFromKey(const std::string& key) const;
  void AddData(SingleData row);
  void SetData(SingleData row);  // adds or replaces
  void RemoveData(const std::string& key);

  FieldType GetFieldType(const std::string& column) const { return Describe(column).type; }
  std::string GetEnumType(const std::string& column) const { return Describe(column).enumType; }
  DataFieldAssetType GetAssetType(const std::string& column) const { return Describe(column).assetType; }
  void SetFieldType(const std::string& column, FieldType type, std::string enumType = "");
  // Null when the column has none.
  const std::string* GetDefault(const std::string& column) const;
  void SetDefault(const std::string& column, std::string value) { columns_[column].defaultValue = std::move(value); }
  std::string GetNote(const std::string& column) const { return Describe(column).note; }
  void SetNote(const std::string& column, std::string note) { columns_[column].note = std::move(note); }

 private:
  class Reader;

  struct Column {
    FieldType type = FieldType::String;
    std::string enumType;
    DataFieldAssetType assetType = DataFieldAssetType::Data;
    std::optional<std::string> defaultValue;
    std::string note;
  };

  Column Describe(const std::string& column) const;
  const std::string& KeyOf(const SingleData& row) const;

  std::map<std::string, Column> columns_;
  std::map<std::string, SingleData> rows_;
};

}  // namespace qm
