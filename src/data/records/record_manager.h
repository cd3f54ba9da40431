// Everything the game remembers. A record is a named set of cells, kept in "Record/<name>.json" in the data folder.
//
// Reads come from memory and never write. A save replaces the whole file at once, so a kill leaves the old record or
// the new one. Nothing here throws: a save that fails is reported and its values wait for the next save, a damaged file
// is put aside and reads as empty, and a damaged cell reads as the caller's default. A file that cannot be opened or
// read is no damaged one: it is left as it is, reads as empty, and the run writes no record at all, so that the next
// start, with the file readable, finds the player as they were. Every record file is read once before the first record
// is, so that one which the run would read late holds every save from the start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "data/records/record_table.h"

namespace qm::RecordManager {

// Good until the next save or cleaning.
const RecordTable& GetData(std::string_view record);
void SaveData(std::string_view record, RecordTable table);

bool GetBoolRecord(std::string_view record, std::string_view key, bool defaultValue);
int GetIntRecord(std::string_view record, std::string_view key, int defaultValue);
std::int64_t GetLongRecord(std::string_view record, std::string_view key, std::int64_t defaultValue);
float GetFloatRecord(std::string_view record, std::string_view key, float defaultValue);
std::string GetStringRecord(std::string_view record, std::string_view key, std::string defaultValue);
Vec2 GetVector2Record(std::string_view record, std::string_view key, Vec2 defaultValue);
Vec3 GetVector3Record(std::string_view record, std::string_view key, Vec3 defaultValue);
Color GetColorRecord(std::string_view record, std::string_view key, Color defaultValue);

// The value is a bool, int, std::int64_t, float, text, vector or colour.
void SaveRecord(std::string_view record, std::string_view key, SingleField value);

void CleanRecord(std::string_view record);
void CleanAllRecord();
// Forgets what can be read again; values that are still waiting to be written stay.
void CleanCache();

// What the player is told on screen of their records.
struct UnreadableFile {
  std::string file;  // such as "UserData.json", or "Record" when it is the folder
  bool isFolder = false;
  std::error_code reason;
};
struct PutAsideFile {
  std::string file;
  std::string keptAs;  // such as "UserData.json.damaged"
};
// The first record of the run that could not be read, for which the run saves nothing.
const std::optional<UnreadableFile>& FirstUnreadable();
// A save has failed, and no save has worked since: why the first of them failed.
std::optional<std::error_code> SavesFail();
// The damaged files put aside since the last call, oldest first.
std::vector<PutAsideFile> TakePutAside();

}  // namespace qm::RecordManager
