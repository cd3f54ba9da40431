// A level file as typed values, and its parser. Parsing needs no running game. The format is in docs/levels.md.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/rules/board_tables.h"
#include "board/rules/board_types.h"

namespace qm {

// What a level asks for. The kinds from Waffle on take their element and count from the level's target.
enum class LevelType { Jam = 1, Buried, Cherry, Waffle, Element, Strawberry, Fish, Bread };

// An element with a number: a spawn weight, or how many the goal wants.
struct LevelObject {
  GameObjKey key{};
  int value = 0;

  bool operator==(const LevelObject&) const = default;
};

// Pieces sink into the Exit cell ("B") of a number and drop out of its Entry cell ("A").
struct Portal {
  enum class End { None, Entry, Exit };

  End end = End::None;
  int number = 0;

  bool operator==(const Portal&) const = default;
};

struct LevelCell {
  GameFloorKey floor{};
  bool fallTarget = false;        // the refill may drop a waffle here
  std::optional<GameObjKey> obj;  // none: a random piece
  int index = 1;                  // which quarter of a strawberry block
  SkillType skill = SkillType::None;
  std::optional<GameTopKey> top;
  std::optional<GameDownKey> down;
  std::optional<GameCollectKey> collect;  // at the top left cell of what it covers
  Portal portal;
};

struct LevelData {
  int iMove = 0;
  LevelType iLevelType = LevelType::Jam;
  LevelObject target;
  int iDownCollectIndex = 0;  // the rows below this one collect waffles
  int levelMasteryScore1 = 0;
  int levelMasteryScore2 = 0;
  int levelMasteryScore3 = 0;
  std::vector<LevelObject> gemSpawnChance;
  Grid<LevelCell> cells;
};

// For each column, the first pieces to be dropped into it, from row 0 up; none leaves that one to chance.
using PresetDrops = Grid<std::optional<GameObjKey>>;

// Both check the whole text. The first fault is a ResourceError that gives name and the place in the file.
LevelData ParseLevel(std::string_view json, std::string_view name);
PresetDrops ParsePresetDrops(std::string_view json, std::string_view name, int height, int width);

}  // namespace qm
