/*
 * Plays levels from the opening banner through moves, score and purchases to the win, and compares
 * what the screen shows with what the game has counted. The tests mostly act by swaps, taps and
 * Back, and call Flow() or GameSceneFX directly where they need one event alone. A win runs
 * through stages that the tests wait for in turn: the last item is picked up, it lands and
 * TipWinWindow opens, the bonus sweep shows WinContinueBtn, and WinWindow follows. What a tap or
 * Back may do depends on the stage, so the waits have to keep that order.
 */
#include "board/rules/candy_change.h"
#include "board/scene/hud/game_scene_fx.h"
#include "board/scene/hud/game_scene_setting.h"
#include "booster_bar.h"
#include "data/player/user_data_difficult.h"
#include "engine/draw/camera.h"
#include "engine/motion/skeleton.h"
#include "engine/run/display.h"
#include "framework/flow/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "level_game.h"
#include "playtest/trials/frame_check.h"

namespace qm {
namespace {

std::string MascotPlays() { return Scenes::Find("Mascot")->Get<Skeleton>()->CurrentAnimation(); }
bool BoardRuns() { return CandyGameManage::InstanceManage()->isInitGame; }
// Reads the label and not the counter behind game.Moves(), so that a test can catch the two
// drifting apart.
std::string MovesShown() { return Scenes::Find("moveText")->Get<Text>()->GetText(); }

// Blanks the picture wherever the object or one below it shows it.
void LeaveOut(SceneObject& object, std::string_view picture) {
  // An object may have no image, and an image may have no sprite, so both are checked before the
  // path is read.
  const Ref<Image> image = object.TryGet<Image>();
  if (image && image->GetSprite() && image->GetSprite()->path == picture) image->SetSprite(nullptr);
  for (const Ref<SceneObject>& child : object.Children()) LeaveOut(*child, picture);
}

TEST(Opening, ShowsTheGoalAndTheBackKeyCannotCutItShort) {
  // The banner asks for what the goal panel asks for: jam that lies already is not counted.
  for (const auto& [level, count, picture] :
       {std::tuple{LevelText{.layout = "A+D B+D A A # C+D D+D C C", .type = LevelType::Jam}, "4", "Target/target_1"},
        {LevelText{.layout = kLonePieces, .targetCount = 20}, "20", "Target/target_5"}}) {
    // In the jam level eight cells hold pieces and four of them carry +D, which leaves 4 to ask
    // for.
    LevelGame game;
    game.Enter(level);
    game.WaitUntil("the goal", [] { return IsShown("txtTarget"); });
    EXPECT_EQ(Scenes::Find("txtTarget")->Get<Text>()->GetText(), count);
    EXPECT_EQ(Scenes::Find("txtTarget")->Get<Text>()->GetText(), Scenes::Find("targetNum")->Get<Text>()->GetText());
    EXPECT_EQ(Scenes::Find("imgTarget")->Get<Image>()->GetSprite()->path, picture);
  }
  LevelGame game;
  game.Enter({.layout = kLonePieces, .targetCount = 20});
  game.WaitUntil("the goal", [] { return IsShown("txtTarget"); });
  game.Back();
  EXPECT_EQ(game.Windows(), Names{"ReadyGoWindow"});
  EXPECT_FALSE(BoardRuns());
  // Back was ignored, so the banner runs its course, and the board starts 0.2 s after it has
  // closed.
  game.WaitUntil("the banner's end", [&] { return game.Windows().empty(); });
  EXPECT_NEAR(game.TimeUntil(BoardRuns), 0.2f, 0.04f);
}

TEST(Opening, PlacesTheChosenBoostersAndTheBonuses) {
  LevelGame game;
  for (int id = 1; id <= 3; ++id) {
    // Brings the stock to two whatever the player had; the difference may be negative.
    Player().AddUserPropByID(id, 2 - Player().GetUserPropByID(id));
    Player().SelectProp(id);
  }
  Player().playGameAD = true;
  Player().SetUserLevel(100);
  for (int win = 0; win < 4; ++win) Player().AddWinningStreak();
  game.Enter({.layout = kLonePieces});

  // Specials() groups its letters by kind, not by age, so a new L appears in the middle: LTCC
  // becomes LLTCC. The first three letters come from the chosen boosters, the other four from the
  // ad and the winning streak.
  for (const char* specials : {"L", "LT", "LTC", "LTCC", "LLTCC", "LLTTCC", "LLTTCCC"}) {
    const std::string before = game.Specials();
    const float seconds = game.TimeUntil([&] { return game.Specials() != before; });
    EXPECT_EQ(game.Specials(), specials);
    // The first special has no predecessor, and its time includes the banner, so the 0.4 s beat is
    // checked from the second on.
    EXPECT_TRUE(before.empty() || std::abs(seconds - 0.4f) < 0.02f) << seconds;
  }
  EXPECT_NEAR(game.TimeUntil(BoardRuns), 0.6f, 0.02f);
  // The ad's bonus and the choices are used up by the opening: the flag is cleared, one of each
  // booster is spent from two, and none stays selected.
  EXPECT_FALSE(Player().playGameAD);
  EXPECT_EQ(Flow().dicUsePropCount.size(), 3u);
  for (int id = 1; id <= 3; ++id) {
    EXPECT_EQ(Player().GetUserPropByID(id), 1);
    EXPECT_FALSE(Player().GetSelectProp(id));
  }

  // A challenge has no bonus for the streak.
  game.levelFolder.Write("Data/DifficultLevel/lv1.json", LevelText{.layout = kLonePieces}.Json().dump());
  // Booster 2 places a T, so a T by itself means that nothing was added to it.
  Player().SelectProp(2);
  game.board.StartLevel(1, /*challenge=*/true);
  game.board.WaitUntilSettled();
  EXPECT_EQ(game.Specials(), "T");
}

TEST(Opening, FitsTheCameraAndTheTopBarToTheScreen) {
  for (const auto& [size, halfHeight, drop] :
       {std::tuple{Vec2{1080, 2400}, 8.f, -55.f}, {Vec2{1536, 2048}, 6.48f, 0.f}}) {
    // The tall screen gets a half height of 8 and a top bar lowered by 55; the wider one gets 6.48
    // and leaves the bar where it is. The board stands at 0.4 - 1.14 = -0.74 on both.
    LevelGame game({.layout = kLonePieces}, {.size = size});
    EXPECT_NEAR(Camera::Main()->HalfHeight(), halfHeight, 1e-4);
    EXPECT_NEAR(Board().Object().WorldPosition().y, 0.4f - 3 * 0.38f, 1e-4);
    EXPECT_EQ(Scenes::Find("Hud/top")->AnchoredPosition().y, drop);
  }
}

TEST(Moves, WarnAtFiveAndWorryTheMascotAtThree) {
  LevelGame game({.layout = "A B A A", .moves = 6});
  EXPECT_EQ(MovesShown(), "6");
  game.board.Swap({0, 0}, {0, 1});
  game.WaitUntil(
      "the warning", [] { return IsShown("fx_ui_5bu"); }, 1);
  EXPECT_EQ(MovesShown(), "5");
  // Starting at 4 passes over five, so the first move leads straight to three: the mascot worries
  // and the warning stays away.
  game.Start({.layout = "A B A A", .moves = 4});
  game.Play({0, 0}, {0, 1});
  EXPECT_FALSE(IsShown("fx_ui_5bu"));
  game.WaitUntil(
      "the mascot's worry", [] { return MascotPlays() == "3bu"; }, 3);
}

TEST(Moves, RunOutAndEachPurchaseBringsFiveAndOneMoreSpecial) {
  // The top row holds the one match. The four lower rows form a checkerboard of fourteen pieces
  // without direct neighbours, so they cannot match and there is room for the fourteen specials of
  // the last purchase.
  LevelGame game({.layout = "A B A A # # #\n# # # # # # #\nA # B # C # D\n# E # F # A #\nB # C # D # E\n# A # B # C #",
                  .moves = 1});
  game.board.Swap({5, 0}, {5, 1});
  game.WaitForWindow("BuyMoveWindow");
  UIManager::CloseAllUI();

  // The specials are not fired between purchases, so they add up. From the second purchase on they
  // bring F, then FL, FLT, FLTC and FLTC again: 1, 3, 6, 10 and 14 in all.
  for (const char* specials : {"", "F", "FFL", "FFFLLT", "FFFFLLLTTC", "FFFFFLLLLTTTCC"}) {
    Flow().AddMove();
    // With specials still to be placed the board is held right after AddMove; it runs at once when
    // none are due.
    EXPECT_EQ(BoardRuns(), !*specials);
    EXPECT_EQ(MascotPlays(), "loser_to_static");
    EXPECT_FALSE(IsShown("fx_ui_5bu"));
    game.board.WaitUntilSettled();
    EXPECT_EQ(game.Specials(), specials);
    // No move is made between purchases, yet the count stays at five: a purchase does not pile its
    // moves on top of those left.
    EXPECT_EQ(game.Moves(), 5);
    EXPECT_EQ(MovesShown(), "5");
  }
  EXPECT_EQ(Flow().buyMoveNum, 6);
}

TEST(Score, RollsUpAndJumpsToEachStar) {
  LevelGame game({.layout = kLonePieces});
  const Ref<Image> fill = Scenes::Find("ScoreBar/Fill")->Get<Image>();
  // A star needs more than its threshold: 1000 earns none and 1001 the first. The fill is the
  // score over 40000 (1000 gives 0.025, 20000 gives 0.5), but is lifted to at least the mark of
  // the last star won, so 1001 jumps to 0.36.
  const struct {
    int score, stars;
    float fill;
  } kSteps[] = {{1000, 0, 0.025f}, {1001, 1, 0.36f}, {20000, 1, 0.5f}, {20001, 2, 0.75f}, {40001, 3, 1}};
  for (const auto& step : kSteps) {
    const int points = step.score - game.Score();
    Flow().AddScore(SkillType::None, points);
    // Allows one frame for every 8 points, rounded up: 1000 points take 125 frames, and a single
    // point takes one.
    game.Step((points + 7) / 8);
    EXPECT_EQ(Player().nowStar, step.stars);
    EXPECT_FLOAT_EQ(fill->FillAmount(), step.fill);
    for (int star = 1; star <= 3; ++star) EXPECT_EQ(IsShown(fmt::format("scoreStar{}/Won", star)), star <= step.stars);
  }
}

// A wave is worth 30 times its number, the swap's own being the second, as is each piece that a special's blast takes;
// a special that a wave makes is worth its points times the number of the wave before.
TEST(Score, EachWaveOfACascadeCountsForMoreThanTheLast) {
  const struct {
    const char* name;
    const char* layout;
    Cell from, to;
    // The line is made by wave number 3, which itself pays 3 * 30 = 90; the line's own 90 counts
    // twice, for wave 2 before it, so both arrive together as 270.
    std::vector<int> points;  // as each wave, or each piece that a blast takes, adds them
  } kCascades[] = {
      {"four waves", "# E E # \n J D D B \n E C C D \n A C A A", {0, 0}, {0, 1}, {60, 90, 120, 150}},
      {"a line made by the second wave", "# # C # \n # # B A \n J J A J \n C C A C", {2, 2}, {2, 3}, {60, 2 * 90 + 90}},
      {"a line fired by the first wave, and the three pieces that it takes in turn",
       "J J J A J J \n C D A:H B A E",
       {0, 3},
       {1, 3},
       {60, 60, 60, 60}},
  };
  for (const auto& cascade : kCascades) {
    LevelGame game({.layout = cascade.layout});
    game.board.Swap(cascade.from, cascade.to);
    std::vector<int> points;
    // The loop updates last after the body, so it holds the score of the frame before. Points
    // added within one frame are recorded as a single entry.
    for (int frame = 0, last = 0; frame < 3 / Driver::kFrameTime; ++frame, last = game.Score()) {
      game.Step();
      if (game.Score() != last) points.push_back(game.Score() - last);
    }
    EXPECT_EQ(points, cascade.points) << cascade.name;
  }
}

TEST(Combo, PraisesOneLongCascadeAtATime) {
  LevelGame game({.layout = kLonePieces});
  GameSceneFX& fx = *GameSceneFX::Instance();
  fx.PlayCombo(3);
  EXPECT_FALSE(IsShown("comboFX"));
  for (const auto& [waves, word, seconds] :
       {std::tuple{4, "good", 2.f}, {7, "great", 2.f}, {8, "perfect", 2.f}, {10, "unbelievable", 2.2f}}) {
    fx.PlayCombo(waves);
    // This call comes while the first praise is showing, and may neither replace its word nor
    // change how long it stays.
    fx.PlayCombo(6);
    EXPECT_TRUE(IsShown(word));
    EXPECT_NEAR(game.TimeUntil([] { return !IsShown("comboFX"); }), seconds, 0.05f);
  }
}

// Three moves are left and two plain pieces: the last move still pays, and turns no special into a line.
TEST(BonusSweep, PaysForEveryMoveLeftAndFiresEverySpecial) {
  LevelGame game(OneMoveWin(4, "# C # D:T"));
  game.board.Swap({0, 0}, {0, 1});
  game.WaitUntil("the sweep", [] { return IsShown("WinContinueBtn"); });
  EXPECT_EQ(MascotPlays(), "3bu_to_succeed");
  // The sweep has already paid for its first move by the time the button shows, so that 3120 is
  // taken off to get the score before it.
  const int before = game.Score() - 3120;
  game.WaitUntil("the last move", [] { return Flow().iMoveNum == 0; });
  EXPECT_EQ(game.Score(), before + 3 * 3120);
  // Two of the three moves turn the plain pieces into lines; the third finds none left and just
  // pays, leaving the T as it was.
  EXPECT_EQ(game.Specials(), "LLT");
  game.WaitForWindow("WinWindow");
  EXPECT_EQ(game.Specials(), "");
  EXPECT_EQ(Player().nowStar, 1);
  EXPECT_EQ(Player().toScore, game.Score());
  EXPECT_FALSE(IsShown("WinContinueBtn"));
}

// A match may be marked on the very frame on which the last item lands; the sweep waits for it, and has to fire it.
TEST(BonusSweep, FiresWhatWasMarkedAsTheLevelWasWon) {
  LevelGame game(OneMoveWin(4, "# C # D"));
  game.board.Swap({0, 0}, {0, 1});
  game.WaitForWindow("TipWinWindow");
  // Marks the piece by hand. If the sweep waited for it without firing it, WinWindow would not
  // open and the wait below would fail.
  Board().GetCandy(0, 6)->SetState(CandyState::WaitRemove);
  game.WaitForWindow("WinWindow");
}

// Every kind of special that the skip leaves unfired is paid for alike.
TEST(BonusSweep, SkippedStillPaysForTheMovesAndTheUnfiredSpecials) {
  LevelGame game(OneMoveWin(31, "# C # D # E:F # A:T # G"));
  game.board.Swap({0, 0}, {0, 1});
  game.WaitForWindow("TipWinWindow");
  // Taken before the sweep has paid anything, so all 30 moves left after the swap count: 30 * 3120
  // = 93600, and the six specials add 720.
  const int before = game.Score();
  game.WaitUntil("the sweep", [] { return IsShown("WinContinueBtn"); });
  game.Tap("WinContinueBtn");
  game.WaitForWindow("WinWindow");
  // Moves still on the counter show that the skip cut the sweep short.
  EXPECT_GT(Flow().iMoveNum, 0);
  EXPECT_EQ(game.Specials(), "FLLLTC");
  EXPECT_EQ(game.Score(), before + 30 * 3120 + 6 * 120);
  EXPECT_EQ(Player().nowStar, 3);
}

TEST(BackKey, OffersToQuitButNeverALevelThatIsWon) {
  LevelGame game(OneMoveWin(20));
  game.Back();
  EXPECT_EQ(game.Windows(), Names{"ExitGameWindow"});
  game.Back();
  EXPECT_EQ(game.Windows(), Names{});

  // The offer is made while the winning move is still on its way, but not once the last item is.
  game.board.Swap({0, 0}, {0, 1});
  game.Back();
  EXPECT_EQ(game.Windows(), Names{"ExitGameWindow"});
  game.Back();
  game.WaitUntil("the pick-up", [] { return Flow().iTargetMoveNum == 1; });
  // From the pick-up on, Back opens nothing; later it also fails to close TipWinWindow or to
  // interrupt the sweep.
  game.Back();
  EXPECT_EQ(game.Windows(), Names{});
  game.WaitForWindow("TipWinWindow");
  game.Back();
  EXPECT_EQ(game.Windows(), Names{"TipWinWindow"});
  game.WaitUntil("the sweep", [] { return IsShown("WinContinueBtn"); });
  game.Back();
  EXPECT_EQ(game.Windows(), Names{});
  game.WaitForWindow("WinWindow");
}

// Whatever the player has open as the last item lands no longer applies.
TEST(BackKey, TheWinClosesAnOfferToQuitAndPutsBackABooster) {
  const struct {
    const char* name;
    // The windows are opened directly, because Back no longer offers to quit once the last item is
    // on its way.
    std::function<void(LevelGame&)> open;
  } kOpen[] = {
      {"ExitGameWindow", [](LevelGame& game) { game.Open("ExitGameWindow"); }},
      {"ExitGameLianshengWindow", [](LevelGame& game) { game.Open("ExitGameLianshengWindow"); }},
      {"the hammer",
       [](LevelGame& game) {
         SetStock(4, 1);
         Press(game, 4);
       }},
  };
  for (const auto& open : kOpen) {
    LevelGame game(OneMoveWin(5));
    game.board.Swap({0, 0}, {0, 1});
    // The item has to be in flight while the board can be touched, so that the hammer can be
    // picked up before the win arrives.
    game.WaitUntil("the pick-up and a still board",
                   [] { return Flow().iTargetMoveNum == 1 && CandyChange::Instance()->isCanTouch(); });
    open.open(game);
    // The hammer is no window, so its case is recognised by selectProp.
    const auto isOpen = [&] { return std::ranges::count(game.Windows(), open.name) == 1 || Bar().selectProp; };
    ASSERT_TRUE(isOpen()) << open.name;
    game.WaitForWindow("TipWinWindow");
    EXPECT_FALSE(isOpen()) << open.name;
    EXPECT_FALSE(IsShown("propMask")) << open.name;
  }
}

TEST(DeveloperPanel, LeavesNoBoardFrozenOnceItIsHidden) {
  LevelGame game(OneMoveWin(5), {.dev = true});
  game.board.WaitUntilSettled();
  game.Tap("BtnDebugFreeze");
  EXPECT_TRUE(CandyChange::Instance()->isDebug);
  // Losing from the panel must also clear the freeze flag, or the board would stay frozen with the
  // button gone.
  game.Tap("BtnDebugLose");
  EXPECT_FALSE(CandyChange::Instance()->isDebug);
}

TEST(BackKey, ALevelGivenUpIsNotWonByItsLastMove) {
  LevelGame game(OneMoveWin(1));
  game.board.Swap({0, 0}, {0, 1});
  // The window opens while the winning move is still playing. The goal then reaches 0, so the item
  // does land, but no win window may follow.
  game.Open("RePlayWindow");
  game.Step();
  UIManager::CloseAllUI();  // as on the way out of the scene
  game.Wait(5);
  EXPECT_EQ(game.GoalLeft(), 0);
  EXPECT_EQ(game.Windows(), Names{});
}

TEST(SettingsPanel, OpensAfterFiveSecondsAndHoldsTheBoard) {
  LevelGame game({.layout = "A B A A"});
  game.Tap("SettingBtn");
  EXPECT_FALSE(GameSceneSetting::Instance()->isShowSetting);
  game.Wait(3);
  game.Tap("SettingBtn");
  game.Wait(0.5f);
  // With the panel open this swap is not played and costs no move.
  game.board.Swap({0, 0}, {0, 1});
  EXPECT_EQ(game.Moves(), 20);

  // That was a tap beside the buttons, which folds them in again.
  game.Wait(0.5f);
  EXPECT_FALSE(IsShown("BtnMusic"));
  game.Tap("SettingBtn");
  game.Wait(0.5f);
  game.Tap("BtnMusic/Face");
  EXPECT_FALSE(GameEntry::GetMusic());
  EXPECT_TRUE(IsShown("MusicClose"));
  EXPECT_FALSE(IsShown("SFXClose"));
  game.Tap("BtnSound/Face");
  EXPECT_FALSE(GameEntry::GetSFX());
  EXPECT_TRUE(IsShown("SFXClose"));
  // Leaving folds the panel in as well as opening the offer to quit.
  game.Tap("BtnExit/Face");
  EXPECT_EQ(game.Windows(), Names{"ExitGameWindow"});
  EXPECT_FALSE(GameSceneSetting::Instance()->isShowSetting);
}

TEST(SettingsPanel, ClosesWhenTheLastItemLands) {
  LevelGame game(OneMoveWin(5));
  // The wait comes before the swap because the settings button does not answer at the start of a
  // level, and the item's flight is short.
  game.Wait(3);
  game.board.Swap({0, 0}, {0, 1});
  game.WaitUntil("the pick-up", [] { return Flow().iTargetMoveNum == 1; });
  game.Tap("SettingBtn");
  EXPECT_TRUE(GameSceneSetting::Instance()->isShowSetting);
  game.WaitForWindow("WinWindow");
  EXPECT_FALSE(IsShown("BtnExit"));
}

// A sound that is off shows its off mark alone: drawn with its on icon blanked, the panel looks the same. The on icon
// once lay under the off mark, and its rim showed around it.
TEST(SettingsPanel, ASwitchedOffButtonShowsOnlyItsOffMark) {
  LevelGame game({.layout = "A B A A"});
  game.Wait(5);
  game.Tap("SettingBtn");
  game.Wait(0.5f);
  game.Tap("BtnMusic/Face");
  game.Tap("BtnSound/Face");
  game.Wait(0.5f);
  ASSERT_TRUE(IsShown("MusicClose") && IsShown("SFXClose"));
  Display& display = game.GetDisplay();
  // The lambda returns by value, so off keeps the first picture when the display draws again.
  const auto draw = [&] {
    display.Draw(game.GetGame());
    return display.Picture();
  };
  // This picture must be taken before the icons are blanked. No frame is stepped between the two,
  // so any pixel that differs belongs to an on icon.
  const Bitmap off = draw();
  LeaveOut(*Scenes::Find("BtnMusic"), "UI/Icon/music");
  LeaveOut(*Scenes::Find("BtnSound"), "UI/Icon/sound");
  const FrameDifference difference = Compare(off, draw());
  EXPECT_EQ(difference.pixels, 0) << "from " << difference.min.x << "," << difference.min.y << " to "
                                  << difference.max.x << "," << difference.max.y;
}

TEST(AdGift, ComesOnceWhenMovesAreShortAndGivesWayToAColourBall) {
  LevelGame game({.layout = kLonePieces, .moves = 9});
  GameSceneFX& fx = *GameSceneFX::Instance();
  // Two requests in a row may leave only one gift on the screen.
  for (int call = 0; call < 2; ++call) fx.StartRoutine(fx.PlayADSLibao({0, 0}));
  game.Wait(1);
  EXPECT_EQ(Scenes::Find("adsRewardParent")->ChildCount(), 1);
  EXPECT_EQ(fx.adsObj->Get<Skeleton>()->CurrentAnimation(), "open_loop");
  EXPECT_TRUE(game.CanTap("AdGift"));
  // Stands for the ad having been watched: the gift goes and a colour ball, the C, appears on the
  // board.
  Flow().ADSRewardCallBack();
  game.board.WaitUntilSettled();
  EXPECT_EQ(game.Specials(), "C");
  EXPECT_FALSE(fx.adsObj);
}

}  // namespace
}  // namespace qm
