/*
 * Builds names that carry the game's day, and clears those of a given date. DailyKey and
 * DailyRecord accept just what the two lists below hold, and ClearDailyKeysOf walks the same
 * lists, so a name they hand out is also one that gets cleared. A new daily key or record
 * therefore starts with an entry here.
 */
#include "data/records/stored.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "data/records/count_down.h"

namespace qm {

namespace {

// Every daily key of the game, one line each. Huodong: promotions.
constexpr struct {
  // DailyKey compares both fields, so a prefix counts only in the record it is listed with. The
  // prefix brings its own final underscore, since DateKey puts none before the month.
  std::string_view record;
  std::string_view prefix;
} kDailyKeys[] = {
    {"ADSWindow", "PlayVideoCount_"},
    {"ADSWindow", "GetADSWindowRandmoReward_"},
    {"ADSWindow", "ADSWindowRandmoReward_"},
    {"Christmas", "ChristmasNum_"},
    {"GameWinNum", "Win_"},
    {"GameWinNum", "Lose_"},
    {"Huodong", "SpecialOfferBuyMoveNum_"},
    {"Huodong", "LimitedOfferNum_"},
    {"NoADS", "RePlayWindow_"},
    {"NoADS", "BuyLivesWindow_"},
    {"NoADS", "PlayWindow_"},
    {"NoADS", "BuyMoveWindow_"},
    {"UserData", "UserWinADStar_"},
    {"UserPurchaseData", "TodayWinNum_"},
    {"UserPurchaseData", "TodayTipNum_"},
    {"UserPurchaseData", "TodayBuyGiftBag_"},
    {"UserPurchaseData", "TodayGiftBagID_"},
};
// Without the final underscore, which DateRecord adds.
constexpr std::string_view kDailyRecords[] = {"PetTask"};

// Month and day are not padded; the underscore between them keeps 1_11 and 11_1 apart.
std::string DateKey(std::string_view prefix, const DateTime& date) {
  return fmt::format("{}{}_{}", prefix, date.month, date.day);
}
std::string DateRecord(std::string_view prefix, const DateTime& date) {
  return DateKey(std::string(prefix) + "_", date);
}

}  // namespace

// Clamps while still in 64 bits, before the cast. Stored::Add relies on this: 2147483647 plus 1
// stays 2147483647.
int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::string DailyKey(std::string_view record, std::string_view prefix) {
  const bool daily =
      std::ranges::any_of(kDailyKeys, [&](const auto& key) { return key.record == record && key.prefix == prefix; });
  if (!daily) throw std::logic_error(fmt::format("{} in {} is no daily key", prefix, record));
  return DateKey(prefix, CountDownTimerManager::Today());
}

std::string DailyRecord(std::string_view prefix) {
  if (std::ranges::find(kDailyRecords, prefix) == std::end(kDailyRecords)) {
    throw std::logic_error(fmt::format("{} is no daily record", prefix));
  }
  return DateRecord(prefix, CountDownTimerManager::Today());
}

// The year keeps these keys from coming round again, so any prefix will do and no list is
// consulted.
std::string DatedKey(std::string_view prefix) {
  const DateTime day = CountDownTimerManager::Today();
  return fmt::format("{}{}_{}_{}", prefix, day.year, day.month, day.day);
}

std::string DaySuffix() { return DateKey("_", CountDownTimerManager::Today()); }

void ClearDailyKeysOf(const DateTime& date) {
  std::map<std::string_view, RecordTable> tables;
  std::set<std::string_view> cleared;
  for (const auto& [record, prefix] : kDailyKeys) {
    // try_emplace keeps a table that is already in the map, so the four prefixes of
    // UserPurchaseData are removed from one and the same table, which is saved once below.
    RecordTable& table = tables.try_emplace(record, RecordManager::GetData(record)).first->second;
    if (table.Remove(DateKey(prefix, date))) cleared.insert(record);
  }
  // Records that held no key of the date are not written.
  for (const std::string_view record : cleared) RecordManager::SaveData(record, std::move(tables.at(record)));
  for (const std::string_view prefix : kDailyRecords) {
    const std::string record = DateRecord(prefix, date);
    if (!RecordManager::GetData(record).Keys().empty()) RecordManager::CleanRecord(record);
  }
}

// Nothing is put between the two: "shop" and 3 give "shop3".
std::string NumberedKey(std::string_view prefix, int number) { return fmt::format("{}{}", prefix, number); }

}  // namespace qm
