// The rows of the board's five tables as typed values, parsed once on first use: RowOf(GameTopKey::B).selectByC.
#pragma once

#include <optional>
#include <string>

#include "data/tables.h"
#include "engine/core/resources.h"

namespace qm {

// What is particular about an element: the column i_Function.
enum class ObjFunction {
  None,
  Absorbing,  // stops a line blast
  Cherry,     // goes when its jelly does
  Strawberry,
  FullFishBox,
  EmptyFishBox,
  HoneyPot,
  BreadMaker,
  Pot1,
  Pot2,
};

struct ObjRow {
  int id = 0;                 // the piece's candyType
  Sprite picture = nullptr;   // s_ResName
  Sprite picture2 = nullptr;  // s_ResName2: what flies to the goal
  bool canChange = false;
  bool canDrop = false;
  bool byGroundRemove = false;       // a removal next to it hits it,
  bool removeByGroundSkill = false;  // even one that a special caused
  bool removeBySkill = false;
  ObjFunction function = ObjFunction::None;
  std::optional<GameObjKey> next;  // what a hit leaves of it
  std::string anim;                // a template; empty for a still picture
};

struct FloorRow {
  bool isNull = false;     // not part of the board
  bool canBeFall = false;  // pieces come through it from above
};

struct TopRow {
  int type = 0;
  Sprite picture = nullptr;
  bool ground = false;               // a removal next to it hits it,
  bool removeByGroundSkill = false;  // even one that a special caused
  bool downMatch = false;            // the piece under it may match
  bool selectByC = false;            // a colour ball may pick the piece under it
  std::optional<GameTopKey> next;
};

struct DownRow {
  int id = 0;
  Sprite picture = nullptr;
  bool removeByObj = false;  // a removal above hits it
  bool affectByObj = false;  // a removal that touches it spreads it
  std::optional<GameDownKey> next;
  std::string anim;
};

struct CollectRow {
  Sprite picture = nullptr;
  Sprite shadow = nullptr;
  int num = 0;           // cells covered
  bool upright = false;  // i_Direction is 1
};

// A table that is malformed throws ResourceError.
const ObjRow& RowOf(GameObjKey key);
const FloorRow& RowOf(GameFloorKey key);
const TopRow& RowOf(GameTopKey key);
const DownRow& RowOf(GameDownKey key);
const CollectRow& RowOf(GameCollectKey key);

}  // namespace qm
