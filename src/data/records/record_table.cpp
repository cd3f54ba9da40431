/*
 * Holds a record's cells twice: as JSON text in file order, and as parsed fields found by key.
 * Analysis and SetRecord both fill it through Put, and Serialize writes the texts back, so a cell
 * that gave no field still keeps its text.
 */
#include "data/records/record_table.h"

#include <stdexcept>

namespace qm {

std::optional<RecordTable> RecordTable::Analysis(std::string_view text) {
  const std::optional<JsonTool::Dictionary> members = JsonTool::Json2Dictionary(text);
  if (!members) return std::nullopt;
  RecordTable table;
  for (const auto& [key, json] : *members) table.Put(key, json, SingleField::FromJson(json));
  return table;
}

std::string RecordTable::Serialize(const RecordTable& table) { return JsonTool::Dictionary2Json(table.members_); }

// Null for a missing key and for a cell without a readable field alike.
const SingleField* RecordTable::Find(std::string_view key) const {
  const auto cell = cells_.find(key);
  return cell != cells_.end() && cell->second.field ? &*cell->second.field : nullptr;
}

std::vector<std::string> RecordTable::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, cell] : cells_) {
    if (cell.field) keys.push_back(key);
  }
  return keys;
}

const SingleField& RecordTable::GetRecord(std::string_view key) const {
  if (const SingleField* field = Find(key)) return *field;
  throw std::out_of_range("RecordTable Not Find " + std::string(key));
}

void RecordTable::SetRecord(std::string_view key, SingleField value) {
  // Taken before the value is moved from.
  std::string json = value.ToJson();
  Put(key, std::move(json), std::move(value));
}

bool RecordTable::Remove(std::string_view key) {
  const auto cell = cells_.find(key);
  if (cell == cells_.end()) return false;
  const size_t place = cell->second.place;
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(place));
  cells_.erase(cell);
  // Closes the gap in the places: with cells at 0, 1 and 2, removing the one at 1 moves the last
  // from 2 to 1.
  for (auto& [other, kept] : cells_) {
    if (kept.place > place) --kept.place;
  }
  return true;
}

void RecordTable::Put(std::string_view key, std::string json, std::optional<SingleField> field) {
  // A new key gets the index its text is about to take at the end; a known key keeps its place and
  // has its value replaced.
  const auto [cell, added] = cells_.try_emplace(std::string(key), Cell{members_.size()});
  if (added) members_.emplace_back(key, "");
  members_[cell->second.place].second = std::move(json);
  cell->second.field = std::move(field);
}

}  // namespace qm
