/*
 * Brings a running game to a level, waits for its board to come to rest, plays swaps and taps on
 * it, and puts its cells into words. The waits build on each other: WaitUntilIdle calls
 * WaitOutShuffles, which calls WaitUntilSettled, which counts still frames. Swap and Tap return
 * while pieces may still be moving, so a caller settles the board before it reads or plays again.
 * The object keeps only a reference to its driver; levels, moves, wins and pieces are read afresh
 * from the game's own singletons.
 */
#include "playtest/board_driver.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "board/rules/candy_game_manage.h"
#include "board/rules/level_manage.h"
#include "board/rules/move_search.h"
#include "board/rules/tutorial_gate.h"
#include "board/scene/boosters/game_scene_prop.h"
#include "board/scene/flow/game_scene.h"
#include "board/scene/layers/down.h"
#include "board/scene/layers/top.h"
#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "engine/draw/camera.h"
#include "framework/flow/game_entry.h"
#include "framework/flow/transition_manager.h"
#include "framework/ui/ui_manager.h"

namespace qm {
namespace {

// Gravity runs on every other frame, so one still frame proves nothing.
constexpr int kStillFrames = 3;
// A tutorial takes a moment to offer its next swap, and some steps have none.
constexpr int kStillFramesInTutorial = 90;
constexpr float kLongestMove = 300;  // seconds; with few colours a cascade can be very long

// Indexed by the number of a candy's nowSkillType, so the order has to follow that enum.
constexpr std::array kSkillNames{"None",      "SkillF",     "SkillH",    "SkillV",    "SkillT",    "SkillC",
                                 "Skill_HV",  "Skill_3_HV", "Skill_3_H", "Skill_3_V", "Skill_F_T", "Skill_T_T",
                                 "Skill_F_F", "Skill_C_F",  "Skill_C_C", "Skill_MFG", "Skill_MQ"};

// True for a win and for a loss alike; a caller that must tell them apart checks for the win
// itself.
bool IsOver() {
  return Board().GetGameWinByChange() || GameScene::Instance()->isWin || LevelManage::Instance()->iMove <= 0;
}

bool IsAtRest() {
  // Without a board there is no rest, so a wait begun during a scene change lasts until the board
  // exists.
  const Ref<CandyGameManage> board = CandyGameManage::InstanceManage();
  if (!board) return false;
  // A win counts as rest at once, whatever still moves or shows.
  if (GameScene::Instance()->isWin) return true;
  const bool boosterActs = GameSceneProp::Instance() && GameSceneProp::Instance()->IsActing();
  // An open window means unrest during play, but not once the level is over, when a window may
  // stay up for good.
  return board->IsSettled() && !boosterActs && (IsOver() || !UIManager::IsHasUIShowing());
}

}  // namespace

void BoardDriver::StartLevel(int level, bool challenge) {
  const int last = challenge ? UserDataDifficult::GetMaxLevel() : UserData::GetMaxLevel();
  if (level < 1 || level > last) game_.Fail(fmt::format("there is no level {}", level));
  const auto waitForFade = [this] {
    game_.WaitUntil("the end of the scene change", [] { return !TransitionManager::Instance()->IsTransition(); });
  };
  // Boot and any running fade have to end before the level is set and the next change of scene is
  // asked for.
  game_.HoldBoot();
  waitForFade();
  UserDataDifficult::Instance()->isDifficultLevel = challenge;
  // The stored number is one less than the level: level 1 stores 0. It is set, like the challenge
  // flag, before the scene change begins.
  challenge ? UserDataDifficult::Instance()->SetUserLevel(level - 1) : UserData::Instance()->SetUserLevel(level - 1);
  UserData::Instance()->initGame = false;  // such a player has been on the map, so a win there shows its results
  GameEntry::ChangeScene(ApplicationManager::GameScene);
  waitForFade();
}

void BoardDriver::WaitUntilSettled() {
  int stillFor = 0;
  const auto hasSettled = [&] {
    // One restless look starts the count again, so the still frames must be consecutive.
    stillFor = IsAtRest() ? stillFor + 1 : 0;
    if (stillFor < kStillFrames) return false;
    // During a tutorial a listed swap ends the wait after three still looks; without one it takes
    // ninety, about a second and a half.
    return !Tutorial().IsGuide() || stillFor >= kStillFramesInTutorial || !ListValidSwaps().empty();
  };
  game_.WaitUntil("the board to settle", hasSettled, kLongestMove);
}

bool BoardDriver::WaitUntilIdle() {
  if (!WaitOutShuffles()) game_.Fail("the board is stuck: no shuffle gives it a move");
  return !IsOver();
}

bool BoardDriver::WaitOutShuffles() {
  while (true) {
    WaitUntilSettled();
    // A finished level or a tutorial needs no free move, so neither is held up by the search for
    // one.
    if (IsOver() || Tutorial().IsGuide() || ChekRemoveCandy()) return true;
    if (CandyGameManage::InstanceManage()->IsHopeless()) return false;
    // The board is at rest here, so this waits for movement to begin; the next round then waits
    // for it to end. Without it the loop could turn forever on a still board, while this wait
    // fails after its default 60 seconds.
    game_.WaitUntil("the shuffle", [] { return !IsAtRest() || IsOver(); });
  }
}

Vec2 BoardDriver::ScreenPoint(Cell cell) const {
  // The instance is tested first, so that the board is not asked for its bounds before there is
  // one.
  if (!GameManage::Instance() || Board().OutOfBounds(cell.row, cell.col)) {
    game_.Fail(fmt::format("there is no cell {} {}", cell.row, cell.col));
  }
  return Camera::WorldToScreen(Board().GetWorldPosition(cell));
}

void BoardDriver::Tap(Cell cell) { game_.Tap(ScreenPoint(cell)); }

void BoardDriver::Swap(Cell from, Cell to) {
  // From 2 3 to 3 3 the sum is 1 and the swap goes ahead; to 3 4 it is 2, a diagonal, and fails.
  if (std::abs(to.row - from.row) + std::abs(to.col - from.col) != 1) game_.Fail("only neighbours can be swapped");
  // With a single move frame the whole drag takes three frames: press, move and release.
  game_.Drag(ScreenPoint(from), ScreenPoint(to), /*frames=*/1);
}

void BoardDriver::SwapColourBalls() {
  const auto isPlain = [](const Candy* candy) { return candy && candy->CanMatch3() && !candy->IsCovered(); };
  // Takes the first cell that is plain together with its right neighbour; pairs one above the
  // other are not tried. A missing candy counts as not plain.
  for (const Cell cell : Board().Cells()) {
    const Cell beside{cell.row, cell.col + 1};
    if (!isPlain(Board().GetCandy(cell)) || !isPlain(Board().GetCandy(beside))) continue;
    for (const Cell ball : {cell, beside}) {
      Board().GetCandy(ball)->ChangeToSkill(SkillType::SkillC, /*initGameSkill=*/false, /*initCandy=*/true);
    }
    Swap(cell, beside);
    return WaitUntilSettled();
  }
  game_.Fail("there is no room for two colour balls");
}

std::string BoardDriver::Describe(Layer layer, Cell cell) {
  const auto keyOf = [](const auto* object) { return object ? EnumName(object->key) : std::string(); };
  if (layer == Layer::Top) return keyOf(Board().GetTop(cell.row, cell.col));
  if (layer == Layer::Down) return keyOf(Board().GetDown(cell.row, cell.col));
  const Candy* candy = Board().GetCandy(cell);
  // A cell without a candy gives the empty string here, and a plain candy its key alone.
  if (!candy || !candy->IsSpecial()) return keyOf(candy);
  return keyOf(candy) + ":" + kSkillNames[static_cast<int>(candy->nowSkillType)];
}

void BoardDriver::AddState(nlohmann::ordered_json& state) {
  // Leaves the state untouched when there is no board, or one that has no columns yet.
  if (!GameManage::Instance() || Board().Width() == 0) return;
  state["moves"] = LevelManage::Instance()->iMove;
  state["score"] = GameScene::Instance()->toScore;
  state["goalLeft"] = GameScene::Instance()->GetGoalLeft();
  for (const auto& [name, layer] : {std::pair{"pieces", Layer::Pieces}, {"top", Layer::Top}, {"down", Layer::Down}}) {
    std::vector<std::vector<std::string>> rows(Board().Height());
    // The rows are written from the top down, as seen on the screen: with a height of 9, row 0
    // lands at index 8 and row 8 at index 0.
    for (const Cell cell : Board().Cells()) rows[Board().Height() - 1 - cell.row].push_back(Describe(layer, cell));
    state[name] = rows;
  }
}

}  // namespace qm
