// A configuration table: a packaged CSV file, read whole on first use and addressed by a row and a column enumeration.
//
//   DataAudio::Instance()->GetContentByKeyAndType(AudioKey::button, AudioType::name)   the text of a cell
//   DataConfigBuyProp::Instance()->GetInt("A4", ConfigBuyPropType::Price3)             a row by its name
//   DataMapLevelPoint::Instance()->Numbered(17).Float(MapLevelPointType::X)            row A17
//
// The file has two header lines and then the rows in the enumeration's order, split at commas, without quoting or
// trimming. Numbers are parsed once, at load. Every fault is a ResourceError that names the table and the place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/named_enum.h"
#include "framework/core/singleton.h"

namespace qm {

// The cells of one table, without the types.
class CsvGrid {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/";

  CsvGrid(std::string_view name, const NameList& rows, const NameList& columns);

  int RowOf(std::string_view name) const;
  const std::string& Text(int row, int column) const { return At(row, column).text; }
  int Int(int row, int column) const;
  float Float(int row, int column) const;
  std::vector<std::string> Split(int row, int column, char separator) const;

 private:
  struct Cell {
    std::string text;
    std::optional<int> integer;
    std::optional<float> number;
  };

  const Cell& At(int row, int column) const;
  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void FailNotA(std::string_view kind, int row, int column) const;

  std::string path_;
  const NameList& rows_;
  const NameList& columns_;
  std::vector<Cell> cells_;
};

// One row. It is cheap to copy, and good for as long as the game runs.
template <class Key, class Type>
class TableRow {
 public:
  TableRow(const CsvGrid& grid, int index) : grid_(&grid), index_(index) {}

  Key GetKey() const { return static_cast<Key>(index_); }
  const std::string& Name() const { return EnumName(GetKey()); }

  const std::string& operator[](Type column) const { return grid_->Text(index_, static_cast<int>(column)); }
  int Int(Type column) const { return grid_->Int(index_, static_cast<int>(column)); }
  float Float(Type column) const { return grid_->Float(index_, static_cast<int>(column)); }
  bool Flag(Type column) const { return (*this)[column] == "1" || (*this)[column] == "Y"; }
  std::vector<std::string> Split(Type column, char separator) const {
    return grid_->Split(index_, static_cast<int>(column), separator);
  }

 private:
  const CsvGrid* grid_;
  int index_;
};

template <class Self, class Key, class Type>
class Table : public Singleton<Self> {
 public:
  using Row = TableRow<Key, Type>;

  static int RowCount() { return EnumNames<Key>().Count(); }
  static bool ContainsKey(std::string_view name) { return FindEnum<Key>(name).has_value(); }

  Row GetContentByKey(Key key) const { return {grid_, static_cast<int>(key)}; }
  Row GetContentByKey(std::string_view name) const { return {grid_, grid_.RowOf(name)}; }
  Row Numbered(int number) const { return {grid_, number - 1}; }  // the first row is number 1
  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    rows.reserve(RowCount());
    for (int index = 0; index < RowCount(); ++index) rows.emplace_back(grid_, index);
    return rows;
  }

  // In these, row is a key or its name.
  const std::string& GetContentByKeyAndType(const auto& row, Type column) const { return GetContentByKey(row)[column]; }
  int GetInt(const auto& row, Type column) const { return GetContentByKey(row).Int(column); }
  float GetFloat(const auto& row, Type column) const { return GetContentByKey(row).Float(column); }
  bool GetFlag(const auto& row, Type column) const { return GetContentByKey(row).Flag(column); }
  std::vector<std::string> GetContentArr(const auto& row, Type column, char separator) const {
    return GetContentByKey(row).Split(column, separator);
  }

 private:
  CsvGrid grid_{Self::kName, EnumNames<Key>(), EnumNames<Type>()};
};

// Declares the class Data<Title> and its columns <Title>Type, after its rows <Title>Key.
#define QM_TABLE(Title, ...)                                                     \
  QM_NAMED_ENUM(Title##Type, __VA_ARGS__)                                        \
  class Data##Title final : public Table<Data##Title, Title##Key, Title##Type> { \
   public:                                                                       \
    static constexpr std::string_view kName = #Title;                            \
  };

}  // namespace qm
