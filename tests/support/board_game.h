// The real game, on a board that a test lays out as text (see level_text.h) and plays with the pointer.
//
//   BoardGame game({.layout = "A B A A"});
//   game.Play({0, 0}, {0, 1});
//   EXPECT_EQ(game.Pieces(), Rows("B _ _ _"));
#pragma once

#include <fmt/format.h>

#include "board/rules/candy_game_manage.h"
#include "board/rules/level_manage.h"
#include "board/scene/flow/game_scene.h"
#include "playtest/board_driver.h"
#include "support/level_text.h"

namespace qm {

// A layout with its spacing evened out, to compare with what BoardGame shows.
inline std::string Rows(const TextGrid& grid) {
  std::string text;
  for (const auto& row : grid) text += fmt::format("\n{:<4}", fmt::join(row, " "));
  return text;
}
inline std::string Rows(const std::string& layout) { return Rows(SplitGrid(layout)); }

namespace detail {
struct LevelFolder {
  TemporaryFolder levelFolder;

  RunOptions With(RunOptions options) const {
    options.resourceFolders.push_back(levelFolder.Path());
    return options;
  }
};
}  // namespace detail

class BoardGame : public detail::LevelFolder, public GameDriver {
 public:
  BoardDriver board{*this};

  // Only starts the game, so that a test can prepare the player before it calls Start or Enter.
  explicit BoardGame(const RunOptions& options = {}) : GameDriver(With(options)) {}
  explicit BoardGame(const LevelText& level, const RunOptions& options = {}) : BoardGame(options) { Start(level); }

  // Goes to the level; its banner is still to come.
  void Enter(const LevelText& level) {
    levelFolder.Write(fmt::format("Data/Level/lv{}.json", level.number), level.Json().dump());
    TextGrid drops = SplitGrid(level.drops);
    const TextGrid cells = SplitGrid(level.layout);
    while (drops.size() < cells.size() + !level.refill) drops.emplace(drops.begin(), cells[0].size(), "@");
    levelFolder.Write(fmt::format("Data/CandyList/lv{}.json", level.number), nlohmann::json{{"candy", drops}}.dump());
    hiddenRows_ = !level.refill;
    board.StartLevel(level.number);
  }

  // The same, and waits until play has begun.
  void Start(const LevelText& level) {
    Enter(level);
    board.WaitUntilSettled();
  }

  // One move, to its end.
  void Play(Cell from, Cell to) {
    board.Swap(from, to);
    board.WaitUntilSettled();
  }

  int Moves() const { return LevelManage::Instance()->iMove; }
  int Score() const { return GameScene::Instance()->toScore; }
  int GoalLeft() const { return GameScene::Instance()->GetGoalLeft(); }

  // In the notation of a layout, with "_" for nothing and ":C" for a colour ball.
  std::string Pieces() const { return Show(BoardDriver::Layer::Pieces); }
  std::string Tops() const { return Show(BoardDriver::Layer::Top); }
  std::string Downs() const { return Show(BoardDriver::Layer::Down); }

 private:
  std::string Show(BoardDriver::Layer layer) const {
    const int height = Board().Height() - hiddenRows_;
    TextGrid rows(height);
    for (const Cell cell : CellRange(height, Board().Width())) {
      std::string text = BoardDriver::Describe(layer, cell);
      if (const size_t at = text.find("Skill"); at != std::string::npos) text.erase(at, 5);
      const GameFloorKey floor = LevelManage::Instance()->cells[cell].floor;
      if (text.empty()) text = floor == GameFloorKey::N ? "#" : floor == GameFloorKey::W ? "~" : "_";
      rows[height - 1 - cell.row].push_back(text);
    }
    return Rows(rows);
  }

  int hiddenRows_ = 0;
};

}  // namespace qm
