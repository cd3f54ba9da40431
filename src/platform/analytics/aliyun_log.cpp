/*
 * Builds report lines out of "key:value|" fields, reading the player's data afresh at each call.
 * Because a field carries its own closing bar, pieces can be joined by plain concatenation, as
 * ChristmasLog does with AllPropCount. Two values are kept between calls: the city in city_, and
 * the registration time in the settings, which survives as text.
 */
#include "platform/analytics/aliyun_log.h"

#include <cmath>

#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "data/records/record_manager.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/run/application.h"

namespace qm {

namespace {

constexpr const char* kRegTimeSetting = "AliyunRegTime";
constexpr int kNewPlayerBelowLevel = 2;
// Reported as the life count while lives are infinite, in place of the real number.
constexpr int kInfiniteLives = 100;
// Selected level 35 is reported as 10035 on a challenge level and 20035 on a champion stage; the
// ranges stay apart as long as levels remain below 10000.
constexpr int kChallengeLevelBase = 10000;
constexpr int kChampionLevelBase = 20000;

}  // namespace

std::string AliyunLog::AlilogTimeFlagPre() {
  // Read from the records until a city is found, then kept; until then the line shows "--".
  if (city_.empty()) city_ = RecordManager::GetStringRecord("UserData", "city", "");
  return fmt::format("regtime:{}|basetime:{}|versioncode:{}|city:{}|maxlevelid:{}|", GetAliyunLogRegTime(),
                     GetNowTime(), Application::Version(), city_.empty() ? "--" : city_,
                     UserData::Instance()->GetUserLevel());
}

std::string AliyunLog::AllPropCount() const {
  const UserData& user = *UserData::Instance();
  std::string fields;
  // Booster ids start at 1, and kBoosterCount itself is included.
  for (int id = 1; id <= UserData::kBoosterCount; ++id)
    fields += fmt::format("prop{}:{}|", id, user.GetUserPropByID(id));
  return fields + fmt::format("life:{}|lifebox:{}|coin:{}|",
                              user.GetInfiniteLife() ? kInfiniteLives : user.GetUserLife(),
                              user.GetUserBoxLife().size(), user.GetUserGold());
}

std::string AliyunLog::ChristmasLog(EMChristmasType type, const std::string& id) const {
  return fmt::format("logtype:Christmasactlog|eventtype:{}|missionid:{}|{}", EnumName(type), id, AllPropCount());
}

std::string AliyunLog::SystemUsededLog(EMSystemState state, int usedCount) const {
  return fmt::format("logtype:systemlog|systemtype:elfspin|systemstate:{}|howmonytimes:{}|", EnumName(state),
                     usedCount);
}

void AliyunLog::PrintLog(const std::string& line) const {
  Debug::Log("传递到阿里云的日志为:");
  for (const std::string& field : ParseTool::Split(line, '|')) Debug::Log("{}", field);
}

int AliyunLog::GetCurLevel() {
  const UserData& user = *UserData::Instance();
  const int level = user.GetUserSelectLevel();
  // The challenge test comes first, so a player at the maximum level still gets the challenge
  // offset there. The champion offset depends on the level reached, not on the selected one.
  if (UserDataDifficult::Instance()->isDifficultLevel) return level + kChallengeLevelBase;
  return user.GetUserLevel() == UserData::GetMaxLevel() ? level + kChampionLevelBase : level;
}

std::string AliyunLog::GAGetCurLevel(int level) const {
  // Pads with zeros to five characters: 12 becomes L-00012, while a longer number is kept whole.
  std::string name = fmt::format("L-{:0>5}", level);
  Debug::Log("AliyunLog::GAGetCurLevel(): {}", name);
  return name;
}

// Rounds to the nearest second instead of cutting off, so 10.6 gives 11.
std::int64_t AliyunLog::NowSeconds() { return std::llrint(WallClock::Seconds()); }

// Decided once, at the first call, and then kept: a player at level 1 gets the current time, one
// at level 2 or above gets "0". That "0" is not empty text, so the choice is never made again.
// Stored text that does not parse reads as 0.
std::int64_t AliyunLog::GetAliyunLogRegTime() {
  if (Settings::GetText(kRegTimeSetting).empty()) {
    const bool isNew = UserData::Instance()->GetUserLevel() < kNewPlayerBelowLevel;
    Settings::SetText(kRegTimeSetting, isNew ? GetNowTime() : "0");
  }
  return ParseTool::TryParse<std::int64_t>(Settings::GetText(kRegTimeSetting)).value_or(0);
}

}  // namespace qm
