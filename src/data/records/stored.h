// A name for one stored value: its record, its key and its default. The player data is written in terms of these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/records/record_manager.h"
#include "engine/core/time.h"

namespace qm {

// The nearest int.
int Saturate(std::int64_t value);

// The prefix, then the month and day of the game's day (CountDownTimerManager::Today): "Win_5_7". There is no year in
// it, so the prefix must be one of the record's daily keys, which a date that the game's day reaches finds cleared of
// what they held a year or more before (ClearDailyKeysOf). Throws std::logic_error for any other.
std::string DailyKey(std::string_view record, std::string_view prefix);
// The daily record of that prefix, named as a daily key is: "PetTask_5_7". It is cleared in the same way.
std::string DailyRecord(std::string_view prefix);
// The year before the month and day: "SigninDay2026_5_7".
std::string DatedKey(std::string_view prefix);
// "_5_7".
std::string DaySuffix();
// Removes the daily keys of that month and day from their records, and empties the daily records. For the game's day,
// when it first reaches the date, so that what they hold is of a year or more before; and before it stores the day,
// so that a kill between the saves leaves the next start to clear them again, while nothing of the day is written.
void ClearDailyKeysOf(const DateTime& date);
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

// The value of a daily key, today's.
template <class T>
Stored<T> Daily(std::string_view record, std::string_view prefix) {
  return {std::string(record), DailyKey(record, prefix)};
}

}  // namespace qm
