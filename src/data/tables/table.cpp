/*
 * Loads a whole CSV file into one flat list of cells and serves it by row and column number. The
 * constructor checks every row it needs, so a finished grid has a cell for each row and column.
 * The getters go through At, and faults go through Fail, which puts the path in front.
 */
#include "data/tables/table.h"

#include <fmt/core.h>

#include "data/text/parse_tool.h"
#include "engine/core/resources.h"

namespace qm {

namespace {
constexpr int kHeaderLines = 2;
}

CsvGrid::CsvGrid(std::string_view name, const NameList& rows, const NameList& columns)
    : path_(fmt::format("{}{}", loadPath, name)), rows_(rows), columns_(columns) {
  const std::optional<std::string> text = Resources::FindText(path_);
  if (!text) Fail("the table is missing");
  const std::vector<std::string> lines = ParseTool::Split(*text, '\n');

  for (int row = 0; row < rows.Count(); ++row) {
    const int line = row + kHeaderLines;
    if (line >= std::ssize(lines)) Fail(fmt::format("the file ends before row {}", rows[row]));
    const std::vector<std::string> texts = ParseTool::Split(lines[line], ',');
    // Cells beyond the last column are ignored, but a short row would shift all later ones in
    // cells_.
    if (std::ssize(texts) < columns.Count()) {
      Fail(fmt::format("row {} (line {}) has {} of {} cells", rows[row], line + 1, texts.size(), columns.Count()));
    }
    for (int column = 0; column < columns.Count(); ++column) {
      const std::string& cell = texts[column];
      // Text that is not a number is no fault until Int or Float asks for it. "12" fills both
      // numbers, "1.5" only the float.
      cells_.push_back({cell, ParseTool::TryParse<int>(cell), ParseTool::TryParse<float>(cell)});
    }
  }
}

int CsvGrid::RowOf(std::string_view name) const {
  const std::optional<int> row = rows_.Find(name);
  if (!row) Fail(fmt::format("there is no row \"{}\"", name));
  return *row;
}

int CsvGrid::Int(int row, int column) const {
  const Cell& cell = At(row, column);
  if (!cell.integer) FailNotA("whole number", row, column);
  return *cell.integer;
}

float CsvGrid::Float(int row, int column) const {
  const Cell& cell = At(row, column);
  if (!cell.number) FailNotA("number", row, column);
  return *cell.number;
}

std::vector<std::string> CsvGrid::Split(int row, int column, char separator) const {
  return ParseTool::Split(Text(row, column), separator);
}

const CsvGrid::Cell& CsvGrid::At(int row, int column) const {
  // Numbered(0) arrives here as row -1. With 4 columns, row 2 and column 1 is cell 2 * 4 + 1 = 9.
  if (row < 0 || row >= rows_.Count()) Fail(fmt::format("there is no row number {}", row + 1));
  return cells_.at(row * columns_.Count() + column);
}

void CsvGrid::Fail(std::string_view problem) const { throw ResourceError(fmt::format("{}: {}", path_, problem)); }

void CsvGrid::FailNotA(std::string_view kind, int row, int column) const {
  Fail(fmt::format("row {}, column {}: \"{}\" is not a {}", rows_[row], columns_[column], Text(row, column), kind));
}

}  // namespace qm
