#include "playtest/gallery_stages.h"

#include <algorithm>

#include "board/rules/level_manage.h"
#include "board/rules/move_search.h"
#include "data/player/user_data.h"
#include "data/records/record_manager.h"
#include "framework/flow/game_entry.h"
#include "map/hub/level_scene.h"
#include "playtest/board_driver.h"
#include "playtest/bot.h"

namespace qm::gallery {
namespace {

constexpr float kMapSettleTime = 1;  // the marker lands and the side icons pop in

// Of the player's present level: the dialogues on the map and the chapter scene's count of showings.
void SetStoryTold(bool told) {
  const std::string level = std::to_string(UserData::Instance()->GetUserLevel());
  for (const char* occasion : {"A", "B", "C", "D"}) RecordManager::SaveRecord("Plot", occasion + level, !told);
  RecordManager::SaveRecord("UserData", "loadLevelSceneShowCount_" + level, told ? 1 : 0);
}

void EnterMap(GameDriver& game, int completed, bool firstEntry) {
  game.HoldBoot();
  UserData& player = *UserData::Instance();
  player.SetUserLevel(completed);
  RecordManager::SaveRecord("UserData", "initgame", false);
  SetStoryTold(firstEntry);
  // The first entry of a run offers the sign-in; a later one plays what the last level earned, and tells the story.
  player.initGame = firstEntry;
  GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

}  // namespace

void EnterMapOnFirstEntry(GameDriver& game, int completed) { EnterMap(game, completed, /*firstEntry=*/true); }

void GoToMap(GameDriver& game, int completed) {
  if (!UserData::Instance()->GetTodaySinin()) UserData::Instance()->SetTodySignin();
  EnterMapOnFirstEntry(game, completed);
  game.WaitForScene(ApplicationManager::LevelScene);
  game.WaitUntil("the map", [] { return LevelScene::Instance()->initEnd; });
  game.Wait(kMapSettleTime);
}

void GoToMapWithStory(GameDriver& game, int completed) { EnterMap(game, completed, /*firstEntry=*/false); }

void GoToBoard(GameDriver& game, int level) {
  BoardDriver(game).StartLevel(level);
  BoardDriver(game).WaitUntilIdle();
}

void PlayMoves(GameDriver& game, int moves) {
  BoardDriver board(game);
  for (int move = 0; move < moves && board.WaitUntilIdle(); ++move) {
    const std::vector<ValidSwap> swaps = ListValidSwaps();
    if (swaps.empty()) game.Fail("the board offers no move");
    const auto most = std::ranges::max_element(swaps, {}, [](const ValidSwap& swap) { return swap.cells.size(); });
    board.Swap(most->from, most->to);
  }
  board.WaitUntilSettled();
}

void WinLevel(GameDriver& game, int level) {
  BoardDriver(game).StartLevel(level);
  if (Bot(game).Play() != Bot::Outcome::Won) game.Fail(fmt::format("the bot did not win level {}", level));
}

void SpendLastMove(GameDriver& game) {
  BoardDriver(game).WaitUntilIdle();
  LevelManage::Instance()->iMove = 1;
  PlayMoves(game, 1);
}

}  // namespace qm::gallery
