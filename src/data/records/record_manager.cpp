#include "data/records/record_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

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

struct Trouble {
  bool checked = false;  // every record file has been read once
  std::optional<UnreadableFile> unreadable;
  std::vector<PutAsideFile> putAside;
  std::error_code saveFailure;  // of the first save that failed since one last worked
};

std::string Folder() { return Env().dataFolder + "/Record"; }
std::string PathOf(std::string_view name) { return fmt::format("{}/{}.json", Folder(), name); }
std::string FileName(const std::string& path) { return fs::path(path).filename(); }

// Renames the file so that someone can still mend it by hand, and never over one that was put aside before.
void PutAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
  fs::rename(path, aside);
  Static<Trouble>().putAside.push_back({FileName(path), FileName(aside)});
  Debug::Report(fmt::format("{} is unreadable and has been kept as {}", path, aside));
}

// A file that cannot be read now, for want of a permission or through a disk's error, may well be read at the next
// start. Whatever this run saved could go over that player, or beside it, so it saves nothing more.
void HoldEverything(const std::string& path, const std::error_code& reason, bool isFolder = false) {
  Debug::Log("Load text fail ! message:{}", reason.message());
  std::optional<UnreadableFile>& unreadable = Static<Trouble>().unreadable;
  if (unreadable) return;
  unreadable = {FileName(path), isFolder, reason};
  Debug::Report(
      fmt::format("{} cannot be read: {}; it is left as it is, and nothing is saved until the game starts again", path,
                  reason.message()));
}

// Whether there is a file to read. One that is there but cannot be read holds every save of the run.
bool ReadText(const std::string& path, std::string& text) {
  std::error_code reason;
  if (fs::status(path, reason).type() == fs::file_type::not_found) return false;
  if (std::optional<std::string> read = reason ? std::nullopt : ReadFile(path, reason)) {
    text = std::move(*read);
    return true;
  }
  HoldEverything(path, reason);
  return false;
}

// A record is read when it is first needed, which for some is late in a run, after others have been saved. So every
// record file is read once before the first record is, and one that cannot be holds every save from the start.
void CheckEveryFile() {
  if (std::exchange(Static<Trouble>().checked, true)) return;
  const std::string folder = Folder();
  std::error_code reason;
  // Through "." its search permission counts as well, which a listing does not need.
  if (fs::status(folder + "/.", reason).type() == fs::file_type::not_found) return;
  fs::directory_iterator entry = reason ? fs::directory_iterator() : fs::directory_iterator(folder, reason);
  std::vector<std::string> files;
  for (; !reason && entry != fs::directory_iterator(); entry.increment(reason)) {
    if (entry->path().extension() == ".json") files.push_back(entry->path());
  }
  if (reason) return HoldEverything(folder, reason, /*isFolder=*/true);
  std::ranges::sort(files);  // so that of several, the one told is the same at every start
  for (const std::string& file : files) {
    std::string ignored;
    ReadText(file, ignored);
    if (Static<Trouble>().unreadable) return;
  }
}

Record Read(const std::string& path) {
  std::string text;
  if (!ReadText(path, text)) return {};
  // The game never writes an empty file, so one holds no record, as a damaged file holds none.
  if (std::optional<RecordTable> table = text.empty() ? std::nullopt : RecordTable::Analysis(text)) {
    return {std::move(*table)};
  }
  try {
    PutAside(path);
    return {};
  } catch (const std::system_error& error) {
    Debug::Report(fmt::format("{} is unreadable and cannot be put aside: {}", path, error.what()));
    return {.damagedFileInPlace = true};
  }
}

Record& Load(std::string_view name) {
  CheckEveryFile();
  Cache& cache = Static<Cache>();
  if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
  return cache.emplace(name, Read(PathOf(name))).first->second;
}

void Write(std::string_view name, Record& record) {
  if (Static<Trouble>().unreadable) {
    record.unsaved = true;  // kept for this run only
    return;
  }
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
    Static<Trouble>().saveFailure = error.code();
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

const std::optional<UnreadableFile>& FirstUnreadable() { return Static<Trouble>().unreadable; }

std::optional<std::error_code> SavesFail() {
  const bool failing = !FirstUnreadable() &&
                       std::ranges::any_of(Static<Cache>(), [](const auto& cached) { return cached.second.unsaved; });
  return failing ? std::optional(Static<Trouble>().saveFailure) : std::nullopt;
}

std::vector<PutAsideFile> TakePutAside() { return std::exchange(Static<Trouble>().putAside, {}); }

}  // namespace qm::RecordManager
