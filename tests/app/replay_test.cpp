// A session of the real game drawn every frame plays as it does undrawn, and gives the same frames however fast its
// pictures decode: a scene change's cover once waited for pictures still being readied, so a busy machine played
// another game than an idle one.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string_view>

#include "board/rules/move_search.h"
#include "engine/run/display.h"
#include "framework/core/application_manager.h"
#include "framework/flow/game_entry.h"
#include "framework/flow/transition_manager.h"
#include "playtest/board_driver.h"
#include "playtest/game_driver.h"

namespace qm {
namespace {

constexpr int kLevel = 431;  // a busy board, with no tutorial and no chapter of the story after it
constexpr int kMoves = 3;

// Keeps what each frame holds: the game's state, and what it drew.
class Recorded : public GameDriver {
 public:
  enum class Drawing { None, Drawn, DrawnWithDecodingHeld };

  explicit Recorded(Drawing drawing) : GameDriver({.seed = 7, .size = {180, 320}}), drawing_(drawing) {}

  std::vector<std::string> states;
  std::vector<size_t> digests;  // of the pixels of each frame drawn

 protected:
  void RunFrame() override {
    GameDriver::RunFrame();
    const Ref<TransitionManager> overlay = TransitionManager::Instance();
    states.push_back(State().dump() + (overlay && overlay->IsCovered() ? " covered" : ""));
    if (drawing_ == Drawing::None) return;
    Display& display = GetDisplay();
    // The slowest machine there could be: nothing that a frame does not show has finished decoding.
    display.HoldDecoding(drawing_ == Drawing::DrawnWithDecodingHeld);
    display.Draw(GetGame());
    const std::vector<std::uint8_t> pixels = display.Pixels();
    digests.push_back(std::hash<std::string_view>()({reinterpret_cast<const char*>(pixels.data()), pixels.size()}));
  }

 private:
  Drawing drawing_;
};

// Into a level through a scene change, a few moves, and back to the map through another.
void Play(Recorded& game) {
  BoardDriver board(game);
  board.StartLevel(kLevel);
  for (int move = 0; move < kMoves && board.WaitUntilIdle(); ++move) {
    const ValidSwap swap = ListValidSwaps().front();
    board.Swap(swap.from, swap.to);
  }
  board.WaitUntilSettled();
  GameEntry::ChangeScene(ApplicationManager::LevelScene);
  game.WaitForScene(ApplicationManager::LevelScene);
  game.Wait(1);
}

TEST(DrawnPlay, IsTheGameUndrawnAndGivesTheSameFramesHoweverFastPicturesDecode) {
  using enum Recorded::Drawing;
  Recorded undrawn(None);
  Play(undrawn);
  Recorded drawn(Drawn);
  Play(drawn);
  Recorded held(DrawnWithDecodingHeld);
  Play(held);

  ASSERT_GT(drawn.states.size(), 200);
  EXPECT_TRUE(drawn.states == undrawn.states) << "drawing every frame changed the game";
  EXPECT_TRUE(held.states == undrawn.states) << "slow decoding changed the game";
  EXPECT_EQ(drawn.digests.size(), drawn.states.size());
  size_t same = 0;
  while (same < std::min(drawn.digests.size(), held.digests.size()) && drawn.digests[same] == held.digests[same]) {
    ++same;
  }
  EXPECT_EQ(same, drawn.digests.size()) << "the frames first differ at frame " << same;
  EXPECT_EQ(held.digests.size(), drawn.digests.size());
}

}  // namespace
}  // namespace qm
