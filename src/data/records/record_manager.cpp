#include "data/records/record_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/core/debug.h"
#include "engine/core/environment.h"
#include "engine/core/files.h"
#include "engine/core/statics.h"

namespace qm::RecordManager {

namespace {

namespace fs = std::filesystem;

struct Record {
  RecordTable table;
  bool unsaved = false;
  bool damagedFileInPlace = false;  // it could not be put aside yet, so it must not be written over
};

struct Cache : std::map<std::string, Record, std::less<>> {};

std::string Folder() { return Env().dataFolder + "/Record"; }
std::string PathOf(std::string_view name) { return fmt::format("{}/{}.json", Folder(), name); }

// Renames the file so that someone can still mend it by hand, and never over one that was put aside before.
void PutAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
  fs::rename(path, aside);
  Debug::Report(fmt::format("{} is unreadable and has been kept as {}", path, aside));
}

Record Read(const std::string& path) {
  std::error_code ignored;
  if (fs::status(path, ignored).type() == fs::file_type::not_found) return {};

  const std::optional<std::string> text = ReadFile(path);
  if (!text) Debug::Log("Load text fail ! message:{} cannot be read", path);
  if (std::optional<RecordTable> table = text ? RecordTable::Analysis(*text) : std::nullopt) return {std::move(*table)};
  try {
    PutAside(path);
    return {};
  } catch (const std::system_error& error) {
    Debug::Report(fmt::format("{} is unreadable and cannot be put aside: {}", path, error.what()));
    return {.damagedFileInPlace = true};
  }
}

Record& Load(std::string_view name) {
  Cache& cache = Static<Cache>();
  if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
  return cache.emplace(name, Read(PathOf(name))).first->second;
}

void Write(std::string_view name, Record& record) {
  const std::string path = PathOf(name);
  try {
    if (record.damagedFileInPlace && fs::exists(path)) PutAside(path);
    record.damagedFileInPlace = false;
    ReplaceFile(path, RecordTable::Serialize(record.table));
    record.unsaved = false;
  } catch (const std::system_error& error) {
    // One message for as long as saving fails, rather than one for every save.
    const bool failedBefore =
        std::ranges::any_of(Static<Cache>(), [](const auto& other) { return other.second.unsaved; });
    record.unsaved = true;
    if (failedBefore) return;
    Debug::Report(fmt::format("The record {} could not be saved: {}; the game goes on, and saves it once it can", name,
                              error.what()));
  }
}

// Also makes up for the saves that have failed before, once the disk takes files again.
void Save(std::string_view name, Record& record) {
  Write(name, record);
  if (record.unsaved) return;
  for (auto& [otherName, other] : Static<Cache>()) {
    if (other.unsaved) Write(otherName, other);
  }
}

}  // namespace

const RecordTable& GetData(std::string_view record) { return Load(record).table; }

void SaveData(std::string_view record, RecordTable table) {
  Record& loaded = Load(record);
  loaded.table = std::move(table);
  Save(record, loaded);
}

bool GetBoolRecord(std::string_view record, std::string_view key, bool defaultValue) {
  return GetData(record).GetRecord(key, defaultValue);
}

int GetIntRecord(std::string_view record, std::string_view key, int defaultValue) {
  return GetData(record).GetRecord(key, defaultValue);
}

std::int64_t GetLongRecord(std::string_view record, std::string_view key, std::int64_t defaultValue) {
  return GetData(record).GetRecord(key, defaultValue);
}

float GetFloatRecord(std::string_view record, std::string_view key, float defaultValue) {
  return GetData(record).GetRecord(key, defaultValue);
}

std::string GetStringRecord(std::string_view record, std::string_view key, std::string defaultValue) {
  return GetData(record).GetRecord(key, std::move(defaultValue));
}

Vec2 GetVector2Record(std::string_view record, std::string_view key, Vec2 defaultValue) {
  return GetData(record).GetRecord(key, defaultValue);
}

Vec3 GetVector3Record(std::string_view record, std::string_view key, Vec3 defaultValue) {
  return GetData(record).GetRecord(key, defaultValue);
}

Color GetColorRecord(std::string_view record, std::string_view key, Color defaultValue) {
  return GetData(record).GetRecord(key, defaultValue);
}

void SaveRecord(std::string_view record, std::string_view key, SingleField value) {
  Record& loaded = Load(record);
  loaded.table.SetRecord(key, std::move(value));
  Save(record, loaded);
}

void CleanRecord(std::string_view record) { SaveData(record, {}); }

void CleanAllRecord() {
  Static<Cache>().clear();
  try {
    if (!fs::exists(Folder())) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
  } catch (const std::system_error& error) {
    Debug::Report(fmt::format("The records could not be removed: {}", error.what()));
  }
}

void CleanCache() {
  std::erase_if(Static<Cache>(), [](const auto& cached) { return !cached.second.unsaved; });
}

}  // namespace qm::RecordManager
