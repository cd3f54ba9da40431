/*
 * Plays a level to its end by choosing among the valid swaps, with a random share of error. Play
 * first works through the tutorial, then loops: wait for the board, look for an end, make one
 * move. Each move is a real drag through the board driver, and the move counter shows whether the
 * game took it. The game and the board driver are shared by all steps, and the whims are drawn in
 * a fixed order, so the same seed repeats the same choices.
 */
#include "playtest/bot.h"

#include <fmt/format.h>

#include "board/rules/game_manage.h"
#include "board/rules/level_manage.h"
#include "board/rules/tutorial_gate.h"
#include "board/scene/boosters/game_scene_prop.h"
#include "board/scene/flow/game_scene.h"
#include "engine/draw/camera.h"
#include "playtest/move_judge.h"

namespace qm {
namespace {

// A move's worth is misjudged by up to this share, so the best one is often, but not always, chosen.
constexpr float kMisjudgement = 0.25f;
// The chance of overlooking a drag. Every move is offered as two, so one move in four goes unseen.
constexpr float kOversight = 0.5f;
constexpr int kMostTutorialSteps = 30;

bool IsWon() { return GameScene::Instance()->isWin || Board().GetGameWinByChange(); }

}  // namespace

// The inverted seed keeps the whims apart from a stream that starts from the seed itself, yet
// still repeatable.
Bot::Bot(GameDriver& game) : game_(game), board_(game), whims_(~game.Options().seed) {}

Bot::Outcome Bot::Play() {
  FollowTutorial();
  while (true) {
    const bool hasMove = board_.WaitOutShuffles();
    // The win is looked for before the moves, so a goal met with the last move counts as won, not
    // lost.
    if (IsWon()) return Outcome::Won;
    if (LevelManage::Instance()->iMove <= 0) return Outcome::Lost;
    if (!hasMove || !MakeMove()) return Outcome::Stuck;
  }
}

void Bot::FollowTutorial() {
  board_.WaitUntilSettled();
  for (int steps = 0; Tutorial().IsGuide(); ++steps) {
    if (steps == kMostTutorialSteps) game_.Fail("the tutorial asks for something that cannot be done");
    TakeTutorialStep();
    board_.WaitUntilSettled();
  }
}

void Bot::TakeTutorialStep() {
  // A swap is tried first, then the Continue button, then a booster; one call does one of these.
  if (MakeMove()) return;
  if (game_.CanTap("Continue")) return game_.Tap("Continue");

  const Ref<GameSceneProp> boosters = GameSceneProp::Instance();
  if (boosters->selectProp) {
    for (const Cell cell : Board().Cells()) {
      // The tutorial is asked cell by cell, and the first one it accepts is tapped.
      if (Tutorial().UseProp2(cell.row, cell.col)) return board_.Tap(cell);
    }
  }
  // Only the button that is being taught answers.
  for (int id = GameSceneProp::kHammer; id <= GameSceneProp::kGlove && !boosters->selectProp; ++id) {
    // Multiplying by the zero vector gives the button's own origin in the world. The loop ends as
    // soon as a tap has selected a booster; the cell is tapped in the next step.
    game_.Tap(Camera::WorldToScreen(boosters->Prop(id)->LocalToWorld() * Vec2(0)));
  }
}

bool Bot::MakeMove() {
  const std::vector<ValidSwap> swaps = ListValidSwaps();
  if (swaps.empty()) return false;

  const MoveJudge judge;
  const ValidSwap* best = nullptr;
  float bestWorth = 0;
  for (const ValidSwap& swap : swaps) {
    // The first swap is never overlooked, because there is no best yet, so a list with any swap
    // yields a choice.
    if (best && whims_.Value() < kOversight) continue;
    // A worth of 10 is felt as 7.5 to 12.5 and one of 8 as 6 to 10, so the lesser move sometimes
    // wins.
    const float worth = judge.Worth(swap) * whims_.Range(1 - kMisjudgement, 1 + kMisjudgement);
    if (best && worth <= bestWorth) continue;
    best = &swap;
    bestWorth = worth;
  }

  if (!best) return false;
  const int movesBefore = LevelManage::Instance()->iMove;
  board_.Swap(best->from, best->to);
  // The counter has to change by the time the drag returns; an unchanged one means that the swap
  // was not taken.
  if (LevelManage::Instance()->iMove == movesBefore) {
    game_.Fail(fmt::format("the board refused the swap {} {} {} {}", best->from.row, best->from.col, best->to.row,
                           best->to.col));
  }
  ++movesUsed_;
  return true;
}

}  // namespace qm
