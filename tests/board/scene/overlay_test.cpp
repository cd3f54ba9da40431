// The two overlays that frame a level: the start banner and the win cheer.
#include "engine/core/resources.h"
#include "framework/flow/game_entry.h"
#include "framework/flow/transition_manager.h"
#include "framework/ui/ui_manager.h"
#include "level_game.h"

namespace qm {
namespace {

Ref<SceneObject> OverlayPart(std::string_view window, std::string_view path) {
  return UIManager::GetUI(window)->Child(path);
}

// Of the pictures expected since the last call, which of these are among them.
Names ExpectedOf(const Names& paths) {
  const std::vector<Sprite> expected = Resources::TakeExpectedPictures();
  Names found;
  for (const std::string& path : paths) {
    if (std::ranges::count(expected, Resources::FindSprite(path)) > 0) found.push_back(path);
  }
  return found;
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

// As the board's scene arrives, under the cover of the scene change, which waits for them: the banner's rig and the
// window's own goal picture, and the word that praises a cascade, which waits switched off.
TEST(Opening, TheBannersPicturesAreExpectedUnderTheCoverOfTheSceneChange) {
  LevelGame game;
  game.Start({.layout = kLonePieces, .targetCount = 20});
  const Names banner = {"FXPre/Role/band", "FXPre/Role/plate", "Rigs/Mascot/eyes_happy", "Target/target_1",
                        "UI/Combo/game_text_good"};
  ExpectedOf({});
  const Ref<GameScene> played = GameScene::Instance();
  GameEntry::ChangeScene(ApplicationManager::GameScene);
  game.WaitUntil("the level's scene anew", [&] { return !played && GameScene::Instance(); });
  EXPECT_TRUE(TransitionManager::Instance()->IsCovered());
  EXPECT_EQ(game.Windows(), Names{});
  EXPECT_EQ(ExpectedOf(banner), banner);
}

TEST(WinOverlay, TheMascotsAndTheWinWindowsPicturesAreExpectedAsTheLevelIsWon) {
  LevelGame game(OneMoveWin(4));
  const Names later = {"FXPre/Role/marron", "Rigs/Mascot/eyes_open", "UI/Icon/star_big", "UI/Kit/glow"};
  ExpectedOf({});
  game.board.Swap({0, 0}, {0, 1});
  game.WaitForWindow("TipWinWindow");
  ASSERT_EQ(OverlayPart("TipWinWindow", "Stage")->ChildCount(), 1) << "the mascot has come already";
  EXPECT_EQ(ExpectedOf(later), later);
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
