/*
 * Checks how the game moves between scenes: the choice made after the splash, the covered
 * transition with its loading scene, and the direct way into a story. Saved records set the
 * starting point, so they are written first and the game is then restarted to read them.
 * ChangeScene only asks for a change; the frames stepped afterwards carry it out.
 */
#include "data/player/user_data.h"
#include "data/records/record_manager.h"
#include "engine/core/resources.h"
#include "framework/core/timer.h"
#include "framework/flow/game_entry.h"
#include "framework/flow/transition_manager.h"
#include "framework/framework_game.h"

namespace qm {
namespace {

TEST(Boot, RoutesAfterTheSplash) {
  // With 60 levels completed the story comes first until it has been shown; with 59 or 1500 none
  // is due. A new player goes to the story scene only while initgame is still set.
  const struct {
    int completed;
    bool initgame;
    int storyShown;
    std::string_view scene;
  } cases[] = {{0, true, 0, "LoadLevelScene"},   {0, false, 0, "LevelScene"},  {59, true, 0, "LevelScene"},
               {60, false, 0, "LoadLevelScene"}, {60, false, 1, "LevelScene"}, {1500, false, 0, "LevelScene"}};
  for (const auto& [completed, initgame, storyShown, scene] : cases) {
    SCOPED_TRACE(completed);
    FrameworkGame game;
    RecordManager::SaveRecord("UserData", "UserLevel", completed);
    RecordManager::SaveRecord("UserData", "initgame", initgame);
    RecordManager::SaveRecord("UserData", fmt::format("loadLevelSceneShowCount_{}", completed), storyShown);
    game.Restart();
    // The splash holds at 1.15 seconds and is over at 1.25.
    game.Wait(1.15f);
    EXPECT_EQ(Scenes::Current(), "MainScene");
    game.Wait(0.1f);
    EXPECT_EQ(Scenes::Current(), scene);
    // Stays false only for a new player whose initgame record is set.
    EXPECT_EQ(UserData::Instance()->initGame, completed > 0 || !initgame);
  }
}

TEST(Router, LeavesNothingOfTheLastSceneBehind) {
  FrameworkGame game;
  GameEntry::Hooks().exitBoard = [] { Journal::Note("exit " + Scenes::Current()); };
  UIManager::OpenUIWindow("First");
  Timer::DelayCallBack(Owner::None(), 1, Journal::Noting("timer"));
  GlobalEvent::AddEvent(GameEventEnum::GoldChange, Owner::None(), Journal::Noting("event"));
  // Throws away what opening the window noted, so that only the change of scene is left to check.
  Journal::Take();

  GameEntry::ChangeScene("GameScene");
  game.WaitForScene("LoadingScene");
  game.WaitForScene("GameScene");
  EXPECT_TRUE(Input::ObjectAt({360, 640})) << "the overlay takes touches";
  // Longer than the timer's one second, so a timer that survived would be noted.
  game.Wait(2);
  GlobalEvent::DispatchEvent(GameEventEnum::GoldChange);
  // The window closes first, and exitBoard still sees the old scene as the current one.
  EXPECT_THAT(Journal::Take(), ElementsAre("First close", "exit MainScene"));
  EXPECT_FALSE(Input::ObjectAt({360, 640}));
}

TEST(Router, TheFirstTargetWinsAtEveryMomentOfTheTransition) {
  FrameworkGame game;
  GameEntry::ChangeScene("GameScene");
  // Asks for another scene in every frame of the transition; the limit of 120 frames ends the loop
  // if the transition never does.
  for (int frame = 0; frame < 120 && TransitionManager::Instance()->IsTransition(); ++frame) {
    GameEntry::ChangeScene("LevelScene");
    game.Step();
  }
  game.Wait(1);
  EXPECT_EQ(Scenes::Current(), "GameScene");
  EXPECT_EQ(ApplicationManager::SceneName(), "GameScene");
}

// As a display does, which counts the pictures that it is still decoding under the cover.
TEST(Router, TheCoverLiftsOnceThePicturesBehindItAreReadyOrHaveTakenTooLong) {
  for (const float decoding : {0.35f, 2.f}) {
    SCOPED_TRACE(decoding);
    FrameworkGame game;
    GameEntry::ChangeScene("GameScene");
    game.WaitForScene("GameScene");
    for (int frame = 0; frame < decoding * 60 && TransitionManager::Instance()->IsTransition(); ++frame) {
      // Set again before each step, so the cover sees a picture pending for as long as the loop
      // runs. At 0.35 seconds that is 21 frames and the cover still waits; at 2 seconds it gives
      // up earlier and the loop ends with the transition.
      Resources::SetPicturesPending(1);
      game.Step();
    }
    EXPECT_EQ(TransitionManager::Instance()->IsTransition(), decoding < 0.75f);
    EXPECT_EQ(TransitionManager::Instance()->IsCovered(), decoding < 0.75f);
    game.Step();
    EXPECT_FALSE(TransitionManager::Instance()->IsCovered()) << "it lifts once nothing is pending";
    game.Wait(0.25f);
    EXPECT_FALSE(TransitionManager::Instance()->IsTransition());
  }
}

TEST(Router, GoesStraightToAChapterStoryThatIsDue) {
  FrameworkGame game;
  RecordManager::SaveRecord("UserData", "UserLevel", 120);
  game.Restart();
  game.Step();
  GameEntry::ChangeScene("LevelScene");
  game.Step();
  // Reached in a single step, without the loading scene. SceneName still gives the scene before
  // it, unlike after a normal transition.
  EXPECT_EQ(Scenes::Current(), "LoadLevelScene");
  EXPECT_EQ(ApplicationManager::SceneName(), "MainScene");
}

}  // namespace
}  // namespace qm
