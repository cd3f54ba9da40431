// A name for one stored value: its record, its key and its default. The player data is written in terms of these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/records/record_manager.h"

namespace qm {

// The nearest int.
int Saturate(std::int64_t value);

// The prefix, then the month and day of the game's day (CountDownTimerManager::Today): "Win_5_7". There is no year in
// it, so a date finds last year's value, unless withYear puts the year before them: "SigninDay2026_5_7".
std::string DailyKey(std::string_view prefix, bool withYear = false);
std::string NumberedKey(std::string_view prefix, int number);

template <class T>
struct Stored {
  std::string record;
  std::string key;
  T fallback{};

  T Get() const { return RecordManager::GetData(record).GetRecord(key, fallback); }
  bool IsDamaged() const { return RecordManager::GetData(record).IsDamaged<T>(key); }
  void Set(T value) const { RecordManager::SaveRecord(record, key, std::move(value)); }
  void Add(std::int64_t amount = 1) const requires std::same_as<T, int> { Set(Saturate(Get() + amount)); }
};

}  // namespace qm
