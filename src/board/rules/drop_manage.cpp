#include "board/rules/drop_manage.h"

#include <cmath>

#include "board/rules/candy_change.h"
#include "board/rules/candy_manage.h"
#include "board/rules/terrain.h"
#include "board/scene/layers/floor.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/core/timer.h"

namespace qm {
namespace {

// The positions of a fall that begins so many cells above its path.
std::vector<Vec2> Positions(const Terrain::Path& path, int headroom = 0) {
  std::vector<Vec2> positions;
  for (int above = headroom; above > 0; --above)
    positions.push_back(GameManage::GetPosition(path.front() + kUp * above));
  for (const Cell cell : path) positions.push_back(GameManage::GetPosition(cell));
  return positions;
}

Routine PlayShow(float time, Ref<SceneObject> object) {
  co_await Seconds(time);
  object->SetActive(true);
}

class GravityPass {
 public:
  void Run() {
    for (const Cell cell : board_.Cells()) ObjectFalling(cell);
    for (int col = 0; col < board_.Width(); ++col) CreatObjectFillEmpty(col);
    for (const Cell cell : board_.Cells()) {
      if (cell.row > 0 && !board_.GetCandy(cell)) ChuansongFalling(cell);
    }
  }

 private:
  // Lets one piece fall, and its column follow at once.
  void ObjectFalling(Cell cell) {
    if (!terrain_.HasRoomBelow(cell) || !terrain_.isCanFall(cell)) return;
    const Terrain::Path path = terrain_.decideFallingIndex(cell);
    if (path.size() == 1) return;

    Candy* candy = board_.GetCandy(cell);
    candy->FallingAction(Positions(path));
    candy->SetRowAndCol(path.back());
    for (int row = cell.row + 1; row < board_.Height(); ++row) ObjectFalling({row, cell.col});
    CreatObjectFillEmpty(cell.col);
  }

  // New pieces start stacked above the spawn cell, the one that falls farthest at the bottom.
  void CreatObjectFillEmpty(int col) {
    const std::optional<Cell> spawn = terrain_.SpawnCell(col);
    for (int stacked = 1; spawn && terrain_.isCanBeFall(*spawn); ++stacked) creatObjectFill(*spawn, stacked);
  }

  void creatObjectFill(Cell spawn, int stacked) {
    const Terrain::Path path = terrain_.decideFallingIndex(spawn);
    const Cell end = path.back();
    Candy& candy = CandyManage::Instance()->CandyInstantiate(end.row, end.col, RefillKey(end), false, true);
    const std::vector<Vec2> positions = Positions(path, stacked);
    candy.Object().SetLocalPosition(positions.front());
    candy.FallingAction(positions);
  }

  GameObjKey RefillKey(Cell end) {
    const GameObjKey key = CandyManage::Instance()->GetRandomCandy(end);
    const bool goalIsDue = board_.bCreateTarget && board_.iCreateTarget4Num > 0;
    if (!goalIsDue || !board_.GetFloor(end.row, end.col)->isCanyFallTarget4()) return key;
    board_.bCreateTarget = false;
    board_.iCreateTarget4Num = 0;
    return board_.sCreateTargetKey;
  }

  // Takes as many pieces from above the exit as there is room for below the entry.
  void ChuansongFalling(Cell entry) {
    const std::optional<Cell> exit = terrain_.PortalSource(entry);
    if (!exit) return;
    const int room = static_cast<int>(terrain_.decideFallingIndex(entry).size());
    for (int turn = 1; turn <= room && terrain_.isCanBeFall(entry); ++turn) {
      const Cell from = *exit + kUp * (turn - 1);
      if (!terrain_.isCanFall(from)) return;
      Candy* candy = board_.GetCandy(from);
      // A piece that has been through every portal in this move is going round in a ring, and stays where it is.
      if (candy->portalTrips >= terrain_.PortalCount()) return;
      SinkCopy(*candy, *exit);
      DropOutOf(entry, *candy, turn);
      FlashPortal(entry, turn - 1);
      FlashPortal(*exit, turn);

      const Cell next = *exit + kUp * turn;
      CreatObjectFillEmpty(entry.col);
      for (const Cell step : {kRight, kUp + kLeft, kUp + kRight}) ObjectFalling(next + step);
      CreatObjectFillEmpty(exit->col);
    }
  }

  // The piece itself is needed at the other end, so a double goes down into the exit.
  void SinkCopy(const Candy& candy, Cell exit) {
    Candy& copy = CandyManage::Instance()->CandyInstantiate(candy.row, candy.col, candy.key, true, false);
    const bool isMergedBomb = candy.nowSkillType > SkillType::SkillC;
    if (candy.IsSpecial()) copy.ChangeToSkill(isMergedBomb ? SkillType::SkillT : candy.nowSkillType, false, true);
    if (candy.onShaking) copy.CCShake();
    copy.fallingActionChuanSong(Positions({exit + kDown}, candy.row - exit.row + 1));
  }

  void DropOutOf(Cell entry, Candy& candy, int turn) {
    const Terrain::Path path = terrain_.decideFallingIndex(entry);
    const std::vector<Vec2> positions = Positions(path, turn);
    ++candy.portalTrips;
    candy.SetRowAndCol(path.back());
    candy.Object().SetLocalPosition(positions.front());
    candy.fallingActionChuanSong2(positions);

    // It queues above the entry, where there may be other cells, so it is hidden until its turn.
    const float hiddenFor = board_.DropSpeed * std::sqrt(turn - 1.f) - 0.1f;
    if (hiddenFor <= 0) return;
    candy.candySprite->Object().SetActive(false);
    candy.StartRoutine(PlayShow(hiddenFor, candy.candySprite->Object()));
  }

  void FlashPortal(Cell cell, int turn) {
    Floor* floor = board_.GetFloor(cell.row, cell.col);
    Timer::DelayCallBack(floor, board_.DropSpeed * turn * 0.8f, [floor] { floor->ShowChuanSongMen(); });
  }

  GameManage& board_ = Board();
  const Terrain terrain_;
};

}  // namespace

void DropManage::FallingObject() const {
  if (!CandyChange::Instance()->isDebug) GravityPass().Run();
}

}  // namespace qm
