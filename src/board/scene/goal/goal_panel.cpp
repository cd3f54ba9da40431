// The goal's count. Jam, penguins and cherries are counted on the board; the other kinds as they are picked up. An
// item stays in the number shown until it has landed on the icon, and it is the last landing that wins.
#include "board/rules/candy_manage.h"
#include "board/rules/game_manage.h"
#include "board/rules/level_manage.h"
#include "board/scene/effects/effect_manage.h"
#include "board/scene/flow/game_scene.h"
#include "board/scene/layers/collect.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/timer.h"

namespace qm {

namespace {

constexpr float kWaffleSinkTime = 0.7f;
constexpr float kBreadLift = 0.9f;  // it leaves the top of its maker

const LevelData& Level() { return *LevelManage::Instance(); }
bool GoalIs(LevelType type) { return Level().iLevelType == type; }
// Relies on the order of LevelType: the kinds below Waffle must be the ones that CountMissing
// reads off the board. A new kind has to fit both.
bool IsCountedOnBoard() { return Level().iLevelType < LevelType::Waffle; }

// Takes the board's getter for one layer and counts the cells where it returns something.
template <class Layer>
int CountCells(Layer* (GameManage::*get)(int, int) const) {
  const GameManage& board = Board();
  int count = 0;
  for (const Cell cell : board.Cells()) count += (board.*get)(cell.row, cell.col) != nullptr;
  return count;
}

int CountPieces(GameObjKey key) {
  const GameManage& board = Board();
  int count = 0;
  for (const Cell cell : board.Cells()) {
    const Candy* candy = board.GetCandy(cell);
    // An empty cell has no candy, so the pointer is tested before its key.
    count += candy && candy->key == key;
  }
  return count;
}

}  // namespace

void GameScene::InitTarget() {
  targetIcon->SetSprite(Resources::LoadSprite(fmt::format("Target/target_{}", static_cast<int>(Level().iLevelType))));
  if (IsCountedOnBoard()) {
    // Jam needs its total from elsewhere, because CountMissing subtracts from iTargetMaxCount for
    // that goal. For the other two it only counts what lies on the board, so it can supply the
    // total itself.
    iTargetMaxCount = GoalIs(LevelType::Jam) ? CandyManage::Instance()->iCandyNum : CountMissing();
  } else {
    iTargetMaxCount = Level().target.value;
    Board().sCreateTargetKey = Level().target.key;
  }
  RefreshTarget(/*isInit=*/true);
}

// The items that have yet to be picked up.
int GameScene::CountMissing() const {
  switch (Level().iLevelType) {
    case LevelType::Jam:
      // Jam is the goal that grows: with a total of 81 and jam in 30 cells, 51 are missing.
      return iTargetMaxCount - CountCells(&GameManage::GetDown);
    case LevelType::Buried:
      // Here, as with cherries, what is still on the board is what is missing, so picking one up
      // lowers the count without any tally.
      return CountCells(&GameManage::GetCollect);
    case LevelType::Cherry:
      return CountPieces(GameObjKey::J);
    default:
      return iTargetMaxCount - iTargetNum_;
  }
}

// Leaves out items in flight, so it turns true as soon as enough have been picked up, which is
// before the last landing calls GameWin.
bool GameScene::GetGameWinByChange() const { return CountMissing() <= 0; }

// A fish in the air counts twice, which keeps the refill from overshooting.
int GameScene::GetTarget7Num() const { return iTargetMaxCount - iTargetNum_ - iTargetMoveNum; }

void GameScene::RefreshTarget(bool isInit) {
  if (!isInit) AudioPlayManager::PlaySFX2D(AudioKey::target_reach);
  // With a goal of 10, 4 picked up and 2 of those still flying, 6 are missing and 8 are shown.
  goalLeft_ = CountMissing() + iTargetMoveNum;
  targetNum_->SetNumber(goalLeft_);
  EffectManage::PlayScale(targetNum_);
  EffectManage::PlayScale(targetIcon);

  // Reached only when nothing is missing and the flights have landed. Picking up more than the
  // goal asks can make the sum negative, hence the comparison; the number is hidden in that case.
  if (goalLeft_ <= 0) {
    targetNum_->Object().SetActive(false);
    targetParent->Child("targetDone")->SetActive(true);
    GameWin();
  } else if (GoalIs(LevelType::Waffle) && CountPieces(Level().target.key) == 0) {
    // No waffle is left on the board but the goal is not met, so one more is requested.
    Board().iCreateTarget4Num = 1;
  }
}

// Each call must be matched by one FlyToGoal, whose landing takes the item off iTargetMoveNum
// again. Without it the number shown would stay too high and the win would not come.
void GameScene::PickUp() {
  ++iTargetMoveNum;
  // For these goals the change on the board is the count, and iTargetNum_ is not read.
  if (IsCountedOnBoard()) return;
  ++iTargetNum_;
  Board().bCheckCreateTarget = true;
}

// Takes down the picture, place and row as values, so the flight can start after the piece itself
// has gone.
GameScene::GoalItem GameScene::ItemOf(const Candy& candy) {
  return {RowOf(candy.key).picture2, candy.Object().WorldPosition(), candy.row};
}

void GameScene::RefreshTarget1(bool isInit) {
  if (GoalIs(LevelType::Jam)) RefreshTarget(isInit);
}

void GameScene::RemoveTarget2(int row, CollectObj& buried) {
  if (!GoalIs(LevelType::Buried)) return;
  PickUp();
  AudioPlayManager::PlaySFX2D(AudioKey::obj_animal_out);
  // A buried item on its side starts its flight turned by -90 degrees, so the copy takes over
  // without a jump.
  const bool liesFlat = buried.GetPosType(/*setCollect=*/false) != 0;
  FlyToGoal({buried.sprite->GetSprite(), buried.sprite->Object().WorldPosition(), row, liesFlat ? -90.f : 0});
}

void GameScene::RemoveTarget3(Candy& cherry) {
  if (!GoalIs(LevelType::Cherry)) return;
  AudioPlayManager::PlaySFX2D(AudioKey::obj_cherry_out);
  PickUp();
  FlyToGoal(ItemOf(cherry));
}

// The waffle sinks into the jam, and bursts out of it again a little later.
void GameScene::CheckRemoveTarget4(Candy& candy) {
  if (!GoalIs(LevelType::Waffle) || candy.key != Level().target.key || candy.row >= Level().iDownCollectIndex) return;
  // The topmost row that counts as jam: with an index of 3, rows 0 to 2 qualify and the ripple and
  // burst show in row 2, however deep the waffle went in.
  const Cell surface{Level().iDownCollectIndex - 1, candy.col};
  EffectManage::Instance()->PlayJamLianyi(surface.row, surface.col);
  // Counted now, though the flight starts only after kWaffleSinkTime. Meanwhile the sinking waffle
  // stays in the number shown, and the level can't be won.
  PickUp();
  // The item is made when the callback is created, not when it runs, because the candy is shrunk
  // and removed below.
  Timer::DelayCallBack(this, kWaffleSinkTime, [this, surface, item = ItemOf(candy)] {
    EffectManage::Instance()->PlayJamBaodian(surface.row, surface.col);
    FlyToGoal(item);
  });
  ScaleTo(candy.candySprite, 0, 0.01f);
  candy.SetState(CandyState::WaitRemove);
  candy.WaitRemove(/*delayRemove=*/true, candy.candyType, 0.5f, /*spreadsJam=*/false);
}

void GameScene::CheckRemoveTarget5(Candy& candy) {
  if (!GoalIs(LevelType::Element) || candy.key != Level().target.key) return;
  AudioPlayManager::PlaySFX2D(AudioKey::obj_animal_out);
  Debug::Log(" 收集  ");
  PickUp();
  FlyToGoal(ItemOf(candy));
}

void GameScene::RemoveTarget6(SceneObject& strawberry) {
  strawberry.Destroy();
  if (!GoalIs(LevelType::Strawberry)) return;
  AudioPlayManager::PlaySFX2D(AudioKey::obj_cherry_out);
  Debug::Log(" 收集  ");
  PickUp();
  FlyToGoal({RowOf(GameObjKey::CM).picture2, strawberry.WorldPosition()});
}

void GameScene::CheckRemoveTarget7(Candy& fishBox) {
  if (!GoalIs(LevelType::Fish)) return;
  AudioPlayManager::PlaySFX2D(AudioKey::obj_fish_out);
  PickUp();
  FlyToGoal(ItemOf(fishBox));
}

void GameScene::CheckRemoveTarget8(Candy& breadMaker) {
  // Bread already in the air counts as picked up here. With a goal of 5 and the fifth loaf still
  // flying, a sixth is not started.
  if (!GoalIs(LevelType::Bread) || GetGameWinByChange()) return;
  PickUp();
  AudioPlayManager::PlaySFX2D(AudioKey::obj_bread_out, /*nowPlay=*/true);
  GoalItem bread = ItemOf(breadMaker);
  bread.position.y += kBreadLift;
  FlyToGoal(bread);
}

}  // namespace qm
