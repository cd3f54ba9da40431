/*
 * Draws a chest's cards from the table that belongs to its type, with one weighted draw per
 * position, and returns them in position order.
 */
#include "windows/chest/chest_table.h"

#include "data/tables.h"
#include "windows/rewards/weighted_draw.h"

namespace qm {

namespace {

// The three tables have the same columns, but each has an enumeration of its own for them.
template <class Data, class Column>
std::vector<ChestCard> DrawFrom() {
  std::vector<ChestCard> cards;
  for (int position = 1; position <= kChestCards; ++position) {
    const std::vector<typename Data::Row> rows = Data::Instance()->Rows();
    std::vector<int> weights;
    weights.reserve(rows.size());
    // Rows of other positions stay in with weight 0, so that the drawn index still fits rows. For
    // position 2, rows at positions 1, 2, 2 with weights 5, 3, 4 give 0, 3, 4.
    for (const auto& row : rows) weights.push_back(row.Int(Column::Pos) == position ? row.Int(Column::Weight) : 0);
    const auto& row = rows[DrawByWeight(weights)];
    cards.push_back({row[Column::Name], RewardObj(row.Int(Column::Reward), row.Int(Column::Number))});
  }
  return cards;
}

}  // namespace

std::vector<ChestCard> DrawChestCards(ChestType type) {
  if (type == ChestType::Star) return DrawFrom<DataConfigStarChest, ConfigStarChestType>();
  if (type == ChestType::Level) return DrawFrom<DataConfigLevelChest, ConfigLevelChestType>();
  return DrawFrom<DataConfigTreasureChest, ConfigTreasureChestType>();
}

}  // namespace qm
