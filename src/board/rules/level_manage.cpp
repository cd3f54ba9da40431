/*
 * Loads a level, adjusts it to the player and hands out its preset drops. LoadLevelData parses
 * into a local copy, eases or hardens that, and makes it the current level at the end.
 * TakeYuliuKey then works through the drops with one counter for each column, which the next load
 * sets back to 0.
 */
#include "board/rules/level_manage.h"

#include <algorithm>

#include "board/rules/game_manage.h"
#include "board/rules/level_file.h"
#include "data/data_manage.h"

namespace qm {
namespace {

// A challenge level leans toward its first colours after one, two, and three or more losses.
constexpr int kFewestEasedColours = 4;
// Indexed by the number of colours less four, then by losses less one. Short rows are filled up
// with zeros, which are not read because only as many entries are taken as there are weights.
constexpr int kEasedWeights[3][3][kColourCount] = {
    {{120, 120, 80, 80}, {145, 145, 50, 50}, {155, 155, 55, 55}},
    {{150, 150, 150, 50, 50}, {130, 130, 130, 55, 55}, {160, 160, 100, 40, 40}},
    {{115, 115, 115, 80, 80, 80}, {150, 150, 150, 60, 60, 60}, {160, 160, 160, 40, 40, 40}},
};

PresetDrops LoadYuliu(int level, const Grid<LevelCell>& cells) {
  const LevelFile file = ReadLevelFile("CandyList", fmt::format("lv{}", level));
  return file.text ? ParsePresetDrops(*file.text, file.name, cells.Height(), cells.Width()) : PresetDrops();
}

void EaseAfterLosses(std::vector<LevelObject>& weights, int losses) {
  const int count = static_cast<int>(weights.size());
  if (losses < 1 || count < kFewestEasedColours || count > kColourCount) return;
  // Five colours after two losses pick row [1][1]: 130, 130, 130, 55, 55. A fourth loss counts as
  // the third.
  const int* eased = kEasedWeights[count - kFewestEasedColours][std::min(losses, 3) - 1];
  for (LevelObject& weight : weights) weight.value = *eased++;
}

// A level of four colours gets a fifth and three more moves; one of five loses five moves. Returns whether it changed.
bool Harden(LevelData& level) {
  std::vector<LevelObject>& weights = level.gemSpawnChance;
  if (weights.size() == 5) {
    level.iMove = std::max(level.iMove - 5, 1);
    return true;
  }
  if (weights.size() != 4) return false;

  LevelObject fifth{GameObjKey::A, 10};
  // Finds the first key from A on that the level lacks: A, B, C and E give D. Four entries can
  // block at most four keys, so the loop ends.
  while (std::ranges::count(weights, fifth.key, &LevelObject::key) > 0) {
    fifth.key = static_cast<GameObjKey>(static_cast<int>(fifth.key) + 1);
  }
  // The new colour takes the weight of the last colour listed, and keeps 10 only if no entry is a
  // colour.
  for (const LevelObject& weight : weights) {
    if (weight.key <= GameObjKey::F) fifth.value = weight.value;
  }
  weights.push_back(fifth);
  level.iMove += 3;
  return true;
}

}  // namespace

void LevelManage::LoadLevelData(int level, int loseNum, bool isDifficultLevel) {
  Debug::Log("关卡 === lv{}", level);
  const LevelFile file = ReadLevelFile(isDifficultLevel ? "DifficultLevel" : "Level", fmt::format("lv{}", level));
  if (!file.text) throw ResourceError(file.name + ": there is no such level");
  LevelData data = ParseLevel(*file.text, file.name);
  // Both files are parsed before a member is written, so a faulty one leaves the current level as
  // it was.
  yuliuObj_ = isDifficultLevel ? PresetDrops() : LoadYuliu(level, data.cells);
  yuliuUsed_.assign(data.cells.Width(), 0);

  if (isDifficultLevel) EaseAfterLosses(data.gemSpawnChance, loseNum);
  // Comes after the easing, so a fifth colour copies an eased weight. Harden runs only when both
  // tests before it pass.
  isSutong_ = Board().GetSutong() && GetSutong(level) && Harden(data);
  DataManage::Instance()->GribWidth = data.cells.Width();
  DataManage::Instance()->GribHeight = data.cells.Height();
  // Replaces the LevelData part alone, and comes last because the lines above still read data.
  static_cast<LevelData&>(*this) = std::move(data);
}

std::optional<GameObjKey> LevelManage::TakeYuliuKey(int col) {
  int& used = yuliuUsed_[col];
  // An entry without a key uses up its turn too. Past the last row the counter stands still and
  // the column is left to chance.
  return used < yuliuObj_.Height() ? yuliuObj_[{used++, col}] : std::nullopt;
}

// From 102 on, 151 and 201 are left out by their last two digits, and 126 and 176 by name.
bool LevelManage::GetSutong(int level) {
  return level >= 102 && level != 126 && level != 176 && level % 100 != 1 && level % 100 != 51;
}

}  // namespace qm
