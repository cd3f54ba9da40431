/*
 * Reads tab-separated text into a DataTable, gives typed access to its cells and writes the table
 * out again. Analysis hands the text to Reader: the first line names the columns, optional type,
 * note and default lines describe them, and the rest become rows through AddData. A typed getter
 * goes through Read to Cell, which falls back on the column's default. rows_ holds the rows by key
 * and TableIDs their order, so both must change together.
 */
#include "data/tables/data_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/resources.h"

namespace qm {

namespace {

constexpr char kCellSeparator = '\t';
constexpr char kEnumSeparator = '|';
constexpr char kAssetTypeSeparator = '&';
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTypeTitle = "type";
constexpr std::string_view kNoteTitle = "note";
constexpr std::string_view kDefaultTitle = "default";

// Throws ResourceError, which Reader::Read catches to add the place in the text.
template <class Enum>
Enum Member(const std::string& name) {
  if (const std::optional<Enum> member = FindEnum<Enum>(name)) return *member;
  throw ResourceError(fmt::format("\"{}\" is not a {}", name, EnumNames<Enum>().TypeName()));
}

}  // namespace

// The row's own cell comes first, then the column's default. ReadRow stores no empty cells, so a
// cell left blank in the file takes the default. A row that belongs to no table has no defaults to
// fall back on.
const std::string& SingleData::Cell(const std::string& column) const {
  if (const auto cell = cells.find(column); cell != cells.end()) return cell->second;
  if (const std::string* fallback = data ? data->GetDefault(column) : nullptr) return *fallback;
  throw ResourceError(
      fmt::format("Don't Exist Value or DefaultValue by ->{}<- in row ->{}<-", column, m_SingleDataKey));
}

// The parsers report bad text as std::invalid_argument without knowing where it came from; this
// adds table, row and column and rethrows it as ResourceError.
template <class T>
T SingleData::Read(const std::string& column, FieldType type, T (*parse)(std::string_view)) const {
  try {
    return parse(Cell(column));
  } catch (const std::invalid_argument& error) {
    throw ResourceError(fmt::format("SingleData Get{} Error TableName is :->{}<- row ->{}<- column ->{}<-\n{}",
                                    EnumName(type), data ? data->m_tableName : "", m_SingleDataKey, column,
                                    error.what()));
  }
}

// The whole cell must match one of these words, in that case: "none" gives an empty string, "None"
// stays. Writing "null" in a cell is thus a way to get empty text from a column that has a
// default.
std::string SingleData::GetString(const std::string& column) const {
  const std::string& text = Cell(column);
  for (std::string_view nothing : {"Null", "null", "NULL", "nu11", "none", "nil"}) {
    if (text == nothing) return "";
  }
  return text;
}

// Type is pasted into the method's name and also names the FieldType member for the error message,
// so the two must be spelled alike. The return type is taken from the parser.
#define QM_GETTER(Type, parse)                                                            \
  decltype(ParseTool::parse("")) SingleData::Get##Type(const std::string& column) const { \
    return Read(column, FieldType::Type, ParseTool::parse);                               \
  }
QM_GETTER(Int, Parse<int>)
QM_GETTER(Float, Parse<float>)
QM_GETTER(Bool, Parse<bool>)
QM_GETTER(Vector2, String2Vector2)
QM_GETTER(Vector3, String2Vector3)
QM_GETTER(Color, String2Color)
QM_GETTER(StringArray, String2StringArray)
QM_GETTER(IntArray, String2IntArray)
QM_GETTER(FloatArray, String2FloatArray)
QM_GETTER(BoolArray, String2BoolArray)
QM_GETTER(Vector2Array, String2Vector2Array)
QM_GETTER(Vector3Array, String2Vector3Array)

// Fills a table from text, keeping track of the place for the sake of the error message.
class DataTable::Reader {
 public:
  explicit Reader(DataTable& table) : table_(table) {}

  void Read(std::string text) {
    // A "\r\n" turns into two line breaks, and the blank line between them is skipped below. line_
    // counts such blanks too.
    std::ranges::replace(text, '\r', '\n');
    const std::vector<std::string> lines = ParseTool::Split(text, '\n');
    try {
      table_.TableKeys = ConvertStringArray(lines[0]);
      // Tabs at the end of the first line leave empty names. Kept, they would make ReadRow demand
      // cells for them.
      std::erase(table_.TableKeys, "");
      if (table_.TableKeys.empty()) throw ResourceError("the first line names no columns");
      // The position is kept in members so that the handler below can still report it after a
      // throw deep inside ReadLine.
      for (line_ = 1; line_ < lines.size(); ++line_) {
        if (!lines[line_].empty()) ReadLine(ConvertStringArray(lines[line_]));
      }
    } catch (const ResourceError& error) {
      // column_ can lie past the last name: when the first line names no columns, 0 already does.
      const std::string property = column_ < table_.TableKeys.size() ? table_.TableKeys[column_] : "";
      throw ResourceError(
          fmt::format("DataTable Analysis Error: 错误位置：{} 行:{} 列：{} key:->{}<- PropertyName：->{}<-\n{}", phase_,
                      line_, column_, key_, property, error.what()));
    }
  }

 private:
  void ReadLine(const std::vector<std::string>& cells) {
    key_ = cells[0];
    // The three titles are special until the first row has been added. After that, a line starting
    // with "type" is a row with that key.
    const bool inHeader = table_.TableIDs.empty();
    if (inHeader && key_ == kNoteTitle) {
      ReadHeader("解析注释", cells, [](Column& column, const std::string& text) { column.note = text; });
    } else if (inHeader && key_ == kDefaultTitle) {
      ReadHeader("解析默认值", cells, [](Column& column, const std::string& text) { column.defaultValue = text; });
    } else if (inHeader && key_ == kTypeTitle) {
      ReadHeader("解析类型", cells, ReadType);
    } else {
      ReadRow(cells);
    }
  }

  void ReadHeader(std::string_view phase, const std::vector<std::string>& cells,
                  void (*read)(Column&, const std::string&)) {
    phase_ = phase;
    // Starts at 1 because cell 0 holds the title. A header line may be shorter than the list of
    // names; the columns it does not reach stay undescribed.
    for (column_ = 1; column_ < std::min(cells.size(), table_.TableKeys.size()); ++column_) {
      if (!cells[column_].empty()) read(table_.columns_[table_.TableKeys[column_]], cells[column_]);
    }
  }

  // "Enum|AudioKey&TableKey": the type, then perhaps an enumeration's name, then perhaps an asset type.
  static void ReadType(Column& column, const std::string& text) {
    // The asset type is cut off first: "Enum|AudioKey&TableKey" gives "Enum|AudioKey" and
    // "TableKey", and the first of these then gives "Enum" and "AudioKey".
    const std::vector<std::string> typeAndAsset = ParseTool::Split(text, kAssetTypeSeparator);
    const std::vector<std::string> typeAndEnum = ParseTool::Split(typeAndAsset[0], kEnumSeparator);
    column.type = Member<FieldType>(typeAndEnum[0]);
    if (typeAndEnum.size() > 1) column.enumType = typeAndEnum[1];
    if (typeAndAsset.size() > 1) column.assetType = Member<DataFieldAssetType>(typeAndAsset[1]);
  }

  void ReadRow(const std::vector<std::string>& cells) {
    phase_ = "解析正文";
    SingleData row;
    for (column_ = 0; column_ < table_.TableKeys.size(); ++column_) {
      // Empty cells must still have their tabs: with three columns, a line of two cells fails at
      // column_ 2. Cells beyond the last name are ignored.
      if (column_ >= cells.size()) throw ResourceError("the row is too short");
      if (!cells[column_].empty()) row.cells[table_.TableKeys[column_]] = cells[column_];
    }
    // What AddData can reject is the key, missing or already used, so an error from it should
    // point at the key column.
    column_ = 0;
    table_.AddData(std::move(row));
  }

  DataTable& table_;
  std::string_view phase_ = "解析Key";
  size_t line_ = 0;
  size_t column_ = 0;
  std::string key_;
};

std::shared_ptr<DataTable> DataTable::Analysis(std::string_view text) {
  // The table gets its final address before reading starts, because SetData stores that address in
  // the rows.
  auto table = std::make_shared<DataTable>();
  Reader(*table).Read(std::string(text));
  return table;
}

// Writes the layout that Reader expects, with the rows in the order of TableIDs. A table without
// columns throws std::out_of_range at the first line.
std::string DataTable::Serialize(const DataTable& table) {
  std::string text;
  const auto writeLine = [&](std::string_view title, const auto& cellOf) {
    text += title;
    for (size_t column = 1; column < table.TableKeys.size(); ++column) {
      text += kCellSeparator + cellOf(table.TableKeys[column]);
    }
    text += kLineEnd;
  };
  writeLine(table.TableKeys.at(0), [](const std::string& name) { return name; });
  writeLine(kTypeTitle, [&](const std::string& name) {
    const Column column = table.Describe(name);
    std::string type = EnumName(column.type);
    if (!column.enumType.empty()) type += kEnumSeparator + column.enumType;
    // Data is left unwritten; ReadType does not touch assetType when there is no such part.
    if (column.assetType != DataFieldAssetType::Data) type += kAssetTypeSeparator + EnumName(column.assetType);
    return type;
  });
  writeLine(kNoteTitle, [&](const std::string& name) { return table.GetNote(name); });
  writeLine(kDefaultTitle, [&](const std::string& name) { return table.Describe(name).defaultValue.value_or(""); });
  for (const std::string& id : table.TableIDs) {
    // Takes the row's own cells rather than going through Cell, so a column's default is not
    // copied into the rows.
    const auto& cells = table.rows_.at(id).cells;
    writeLine(id, [&](const std::string& name) { return cells.contains(name) ? cells.at(name) : ""; });
  }
  return text;
}

// A tab between quotes belongs to the cell, and the quotes themselves stay in the text. There is
// at least one cell even for an empty line, which is why Reader may use cells[0] unchecked.
std::vector<std::string> DataTable::ConvertStringArray(std::string_view line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == kCellSeparator && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

const SingleData* DataTable::GetLineFromKey(const std::string& key) const {
  const auto row = rows_.find(key);
  return row == rows_.end() ? nullptr : &row->second;
}

// The key is the cell under the first column name. The reference points into the row, so it must
// not be used once the row has been moved.
const std::string& DataTable::KeyOf(const SingleData& row) const {
  const auto key = TableKeys.empty() ? row.cells.end() : row.cells.find(TableKeys[0]);
  if (key == row.cells.end()) throw ResourceError("Add SingleData fail! The dataTable dont have MainKey!");
  return key->second;
}

// Refuses a key that is already there, where SetData would replace the row.
void DataTable::AddData(SingleData row) {
  if (ContainsKey(KeyOf(row))) throw ResourceError(fmt::format("there is already a row \"{}\"", KeyOf(row)));
  SetData(std::move(row));
}

void DataTable::SetData(SingleData row) {
  // A copy, since the row it comes from is moved into the map below.
  const std::string key = KeyOf(row);
  row.data = this;
  row.m_SingleDataKey = key;
  // second is true for a new key. A replaced row keeps its place: with a and b in TableIDs,
  // setting a again leaves a, b.
  if (rows_.insert_or_assign(key, std::move(row)).second) TableIDs.push_back(key);
}

void DataTable::RemoveData(const std::string& key) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): key may be one of the texts that go
  const std::string removed = key;
  // Serialize looks up the entries of TableIDs with at(), so a key left there without its row
  // would make it throw. An unknown key changes nothing.
  rows_.erase(removed);
  std::erase(TableIDs, removed);
}

// Adds a description if the column had none; its note, default and asset type stay as they were.
void DataTable::SetFieldType(const std::string& column, FieldType type, std::string enumType) {
  columns_[column].type = type;
  columns_[column].enumType = std::move(enumType);
}

// Null means that no default was given.
const std::string* DataTable::GetDefault(const std::string& column) const {
  const auto found = columns_.find(column);
  return found != columns_.end() && found->second.defaultValue ? &*found->second.defaultValue : nullptr;
}

// Returns a copy, so an undescribed column can yield a plain Column without being added to
// columns_.
DataTable::Column DataTable::Describe(const std::string& column) const {
  const auto found = columns_.find(column);
  return found == columns_.end() ? Column() : found->second;
}

}  // namespace qm
