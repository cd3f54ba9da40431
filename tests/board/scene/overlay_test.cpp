// The two overlays that frame a level: the start banner and the win cheer.
#include "framework/ui/ui_manager.h"
#include "level_game.h"

namespace qm {
namespace {

Ref<SceneObject> OverlayPart(std::string_view window, std::string_view path) {
  return UIManager::GetUI(window)->Child(path);
}

// The banner brings the goal at its first cue and sends it off the screen at its second.
TEST(Opening, TheGoalSlidesAwayAtTheBannersLastCue) {
  LevelGame game;
  game.Enter({.layout = kLonePieces, .targetCount = 20});
  game.WaitUntil("the goal", [] { return IsShown("txtTarget"); });
  const Ref<SceneObject> goal = OverlayPart("ReadyGoWindow", "Goal");
  EXPECT_EQ(goal->LocalPosition().x, 0);

  float last = 0;
  while (game.Windows() == Names{"ReadyGoWindow"}) {
    last = goal->LocalPosition().x;
    game.Step();
  }
  EXPECT_FLOAT_EQ(last, 800);
}

TEST(WinOverlay, TheMascotComesAfterTheFireworksHaveHadTheirMoment) {
  LevelGame game(OneMoveWin(4));
  game.board.Swap({0, 0}, {0, 1});
  game.WaitForWindow("TipWinWindow");
  const Ref<SceneObject> stage = OverlayPart("TipWinWindow", "Stage");
  EXPECT_EQ(stage->ChildCount(), 1) << "the fireworks alone";
  EXPECT_NEAR(game.TimeUntil([&] { return stage->ChildCount() == 2; }), 0.8f, 0.02f);
}

}  // namespace
}  // namespace qm
