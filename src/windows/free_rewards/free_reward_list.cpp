/*
 * Chooses a table by what the player lacks, draws the steps from it and keeps the result as text
 * in UserData. Today reads that text back through Parse and draws only when there is nothing
 * usable, so ToText and Parse must agree on the order and number of fields.
 */
#include "windows/free_rewards/free_reward_list.h"

#include "data/player/user_data.h"
#include "data/tables.h"
#include "data/text/parse_tool.h"
#include "engine/core/random.h"

namespace qm {

namespace {

using Column = ConfigADSWindowType;

constexpr int kEnoughGold = 1000;
constexpr int kEnoughBoosters = 10;
constexpr int kGoldTable = 1, kBoardBoosterTable = 2, kStartBoosterTable = 3;
// One more than the steps, as the last step holds two rewards: 4 entries.
constexpr int kEntries = FreeRewardList::kSteps + 1;

int BoosterStock(int firstId, int lastId) {
  int stock = 0;
  for (int id = firstId; id <= lastId; ++id) {
    // Ten of one booster already reach the threshold, so stocks of 25 and 0 count as 10 and 0.
    stock += std::min(UserData::Instance()->GetUserPropByID(id), kEnoughBoosters);
  }
  return stock;
}

// The first shortage found wins, gold before boosters. With 1200 gold and 4 of the later boosters
// the result is table 2, even if the player has no start boosters.
int ChooseTable() {
  if (UserData::Instance()->GetUserGold() < kEnoughGold) return kGoldTable;
  if (BoosterStock(UserData::kStartBoosterCount + 1, UserData::kBoosterCount) < kEnoughBoosters) {
    return kBoardBoosterTable;
  }
  if (BoosterStock(1, UserData::kStartBoosterCount) < kEnoughBoosters) return kStartBoosterTable;
  return Random::Range(0, 1000) < 500 ? kBoardBoosterTable : kStartBoosterTable;
}

int TableOf(const DataConfigADSWindow::Row& row) {
  const std::string& type = row[Column::type];
  // A type other than type1 and type2 falls to the third table.
  return type == "type1" ? kGoldTable : type == "type2" ? kBoardBoosterTable : kStartBoosterTable;
}

std::vector<RewardObj> DrawStep(int table, int step) {
  std::vector<DataConfigADSWindow::Row> rows = DataConfigADSWindow::Instance()->Rows();
  std::erase_if(rows, [&](const auto& row) { return TableOf(row) != table || row.Int(Column::pos) != step; });
  if (rows.empty()) throw ResourceError(fmt::format("ConfigADSWindow has no row of type{} with pos {}", table, step));

  // The upper bound is exclusive, so the index stays within rows, which is not empty here.
  const DataConfigADSWindow::Row& row = rows[Random::Range(0, static_cast<int>(rows.size()))];
  std::vector<RewardObj> rewards{{row.Int(Column::id1), row.Int(Column::num1)}};
  if (step == FreeRewardList::kSteps) rewards.emplace_back(row.Int(Column::id2), row.Int(Column::num2));
  return rewards;
}

std::optional<RewardObj> ParseEntry(std::string_view text) {
  const std::vector<std::string> halves = ParseTool::Split(text, '|');
  if (halves.size() != 2) return std::nullopt;
  const int id = ParseTool::TryParse<int>(halves[0]).value_or(0);
  const int amount = ParseTool::TryParse<int>(halves[1]).value_or(-1);
  // The fallbacks 0 and -1 for unreadable numbers both fail this test, whereas an amount of 0
  // passes.
  if (id < 1 || id > RewardId::Gold || amount < 0) return std::nullopt;
  return RewardObj(id, amount);
}

}  // namespace

FreeRewardList FreeRewardList::Today() {
  UserData& user = *UserData::Instance();
  if (user.GetADSWindowRandmoReward()) {
    // Text that does not parse falls through to a new draw, which overwrites it.
    if (const std::optional<FreeRewardList> stored = Parse(user.GetADSWindosRewards())) return *stored;
  }
  FreeRewardList list;
  list.table = ChooseTable();
  for (int step = 1; step <= kSteps; ++step) list.steps[step - 1] = DrawStep(list.table, step);
  user.SetADSWindowRandmoReward(list.ToText());
  return list;
}

std::optional<FreeRewardList> FreeRewardList::Parse(std::string_view text) {
  const std::vector<std::string> fields = ParseTool::Split(text, '#');
  if (fields.size() != kEntries + 1) return std::nullopt;
  FreeRewardList list;
  for (int entry = 0; entry < kEntries; ++entry) {
    const std::optional<RewardObj> reward = ParseEntry(fields[entry]);
    if (!reward) return std::nullopt;
    // Entries 0, 1, 2, 3 go to steps 0, 1, 2, 2.
    list.steps[std::min(entry, kSteps - 1)].push_back(*reward);
  }
  list.table = ParseTool::TryParse<int>(fields.back()).value_or(0);
  if (list.table < 1 || list.table > kTables) return std::nullopt;
  return list;
}

std::string FreeRewardList::ToText() const {
  std::string text;
  for (const std::vector<RewardObj>& step : steps) {
    // Each reward ends in '#', so the table number follows as the fifth field that Parse counts.
    for (const RewardObj& reward : step) text += fmt::format("{}|{}#", reward.rewardID, reward.rewardNum);
  }
  return text + std::to_string(table);
}

}  // namespace qm
