// The map's pages, top bar, inbox, side icons and back key, through a player's input.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <limits>

#include "data/records/count_down.h"
#include "data/records/stored.h"
#include "engine/run/application.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/ui_manager.h"
#include "map/hub/level_scene_btn.h"
#include "map/hub/level_scroll_view.h"
#include "support/kill_after_saves.h"
#include "support/map_game.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Three records of the current page must agree once the glide has settled: the scroll view's, the
// scene's tab, and the pager's own position. Three pages span positions 0 to 1, so page 1 sits at
// 0.5 and page 2 at 1.
void ExpectPage(MapGame& game, int page) {
  game.Wait(1);
  EXPECT_EQ(Scenes::FindComponent<LevelScrollView>()->GetPageNum(), page);
  EXPECT_EQ(LevelScene::Instance()->SelectedTab(), page);
  EXPECT_NEAR(Scenes::Find("Pager")->Get<ScrollRect>()->HorizontalPosition(), 0.5f * page, 1e-4);
}

TEST(MapPages, TurnOnALongSwipeAndGlideBackFromAShortOne) {
  MapGame game(3);
  game.EnterReady();
  // The swipes run in one game, so each row starts from the page the row before left. From page 1,
  // 110 to the right glides back, 220 reaches page 0, and 300 more stays there because nothing
  // lies before it; -220 and -340 then lead to page 2, the other end.
  const struct {
    float way;
    int page;
  } swipes[] = {{110, 1}, {-110, 1}, {220, 0}, {300, 0}, {-220, 1}, {-340, 2}, {-300, 2}};
  for (const auto& [way, page] : swipes) {
    SCOPED_TRACE(way);
    game.Drag({360, 500}, {360 + way, 500});
    ExpectPage(game, page);
  }
}

TEST(MapPages, FollowTheTabsAndFillEveryShapeOfScreen) {
  for (const Vec2 size : {Vec2(720, 1280), Vec2(1080, 2400), Vec2(1536, 2048)}) {
    MapGame game(3, {.size = size});
    game.EnterReady();
    // Only the first entry names its pair type; the others are converted to it. The gold counter
    // comes last because it leads to the shop, whose place and width are checked after the loop.
    for (const auto& [button, page] : {std::pair{"TabLives", 2}, {"TabHome", 1}, {"GoldCounter", 0}}) {
      game.Tap(button);
      ExpectPage(game, page);
    }
    EXPECT_NEAR(Scenes::Find("ShopPage")->WorldPosition().x, 0, 1e-3);
    EXPECT_EQ(Scenes::Find("ShopPage")->Size().x, Env().screen.x);
    Scenes::FindComponent<LevelSceneBtn>()->ClickLeaderboard();
    ExpectPage(game, LevelScene::kLivesPage);
  }
}

TEST(MapLives, CountDownComeBackAndStandStillWhileEndless) {
  MapGame game(3);
  game.EnterReady();
  EXPECT_EQ(game.Says("LifeCounter/Label"), "满的");
  game.Tap("LifeCounter");
  EXPECT_TRUE(game.Shows("TopTip"));

  // Leaves two of five lives. With a period of 300 s, 61 s later the label shows 239 s, or 03:59,
  // and the remaining 239 s bring the third life.
  game.User().DelUserLife(3);
  const int period = game.User().GetLifeCountDown()->CoolDownTime;
  game.MoveClock(61);
  game.Step();
  EXPECT_EQ(game.Says("LifeCounter/Label"), "03:59");
  game.MoveClock(period - 61);
  game.Step();
  EXPECT_EQ(game.Says("LifeCounter/Count"), "3");

  // The amount is in minutes. Two life periods are 10 minutes, so 01:50:00 is left, and the lives
  // stay at 3 although two would have come back by the clock.
  game.User().AddInfiniteLifeTime(120);
  game.MoveClock(2 * period);
  game.Step();
  EXPECT_TRUE(game.Shows("InfiniteIcon"));
  EXPECT_EQ(game.Says("LifeCounter/Label"), "01:50:00");
  EXPECT_EQ(game.Says("LifeCounter/Count"), "");
  EXPECT_EQ(game.User().GetUserLife(), 3);

  // Of these 120 minutes, 110 use up the endless time. The 10 left over are two periods, which
  // raise 3 lives to 5.
  game.MoveClock(120 * 60);
  game.Step();
  EXPECT_EQ(game.Says("LifeCounter/Count"), "5");
}

TEST(MapLives, ComeBackWithinTenMinutesOfAClockSetBackADay) {
  constexpr int kDay = 24 * 3600;
  MapGame game(3);
  // The lives are spent on a clock one day ahead, so once it is set back, the stored countdown
  // began in the future.
  game.MoveClock(kDay);
  game.User().DelUserLife(2);
  game.MoveClock(-kDay);
  game.Restart();
  game.WaitUntilReady();
  // This compares text, which works because the minutes are padded to two digits: a wait of a day,
  // such as 24:05:00, would sort after 05:00.
  EXPECT_LE(game.Says("LifeCounter/Label"), "05:00");
  game.WaitUntil(
      "both lives are back", [&] { return game.Says("LifeCounter/Count") == "5"; }, 10 * 60);
}

TEST(MapLives, AreClaimedFromTheInboxOnlyWhileThereIsRoomCountingThoseInFlight) {
  MapGame game(3);
  // The hand is already full with five lives, so both go to the inbox. Spending first would let
  // one of them fill the gap instead.
  game.User().AddUserLife(2, "签到获得");
  game.User().DelUserLife(1);
  game.EnterReady();
  EXPECT_EQ(game.Says("InboxBadge/Label"), "2");
  game.Tap("TabLives");
  game.Wait(1);

  // With four lives in hand, the first tap sends one into flight and takes the last free place.
  // The second must be refused with a tip even though the hand still counts 4.
  game.Tap("Life1/BtnGetLife");
  game.Tap("Life1/BtnGetLife");
  EXPECT_TRUE(game.Shows("LivesTip"));
  EXPECT_EQ(game.User().GetUserLife(), 4);
  game.Wait(2);
  EXPECT_EQ(game.User().GetUserLife(), 5);
  EXPECT_EQ(game.User().GetUserBoxLife().size(), 1);

  game.User().DelUserLife(1);
  game.Step();
  // The inbox shows as empty as soon as its last life is claimed, before that life lands.
  game.Tap("Life1/BtnGetLife");
  EXPECT_TRUE(game.Shows("NoLives"));
  EXPECT_FALSE(game.Shows("InboxBadge"));
}

// A player with lives in the inbox and some spent, on the lives page of the map.
void OpenInbox(MapGame& game, int spare, int spent) {
  // The order matters: the spare lives reach the inbox only while the hand is full. With spare 2
  // and spent 3, the test starts with 2 in hand and 2 in the inbox.
  game.User().AddUserLife(spare, "签到获得");
  game.User().DelUserLife(spent);
  game.EnterReady();
  game.Tap("TabLives");
  game.Wait(1);
}

// Each life claimed from the inbox is added as it lands, not with the first to land.
TEST(MapLives, ClaimedTogetherLandOneByOne) {
  MapGame game(3);
  OpenInbox(game, 2, 3);
  game.Tap("Life1/BtnGetLife");
  // Sets the two flights apart, so there is a moment when one has landed and the other has not.
  game.Step(10);
  game.Tap("Life1/BtnGetLife");
  // Waits for more than 2 rather than exactly 3, so two lives landing at once end the wait and
  // fail the check below with a count of 4.
  game.WaitUntil("the first life", [&] { return game.User().GetUserLife() > 2; });
  EXPECT_EQ(game.User().GetUserLife(), 3);
  EXPECT_EQ(game.Says("LifeCounter/Count"), "3");
  game.WaitUntil("the second life", [&] { return game.User().GetUserLife() > 3; });
  EXPECT_EQ(game.User().GetUserLife(), 4);
  EXPECT_THAT(game.User().GetUserBoxLife(), IsEmpty());
}

// A life that a video gives while one claimed from the inbox is in flight fills the hand: the claimed one goes back.
TEST(MapLives, ClaimedAsTheHandFillsGoBackToTheInbox) {
  MapGame game(3);
  OpenInbox(game, 1, 1);
  game.Tap("Life1/BtnGetLife");
  // The hand goes from 4 to 5 while the claimed life is still on its way, leaving it no place to
  // land.
  game.User().AddUserLife(1, "看广告获得");
  game.Wait(2);
  EXPECT_EQ(game.User().GetUserLife(), 5);
  // The returned life carries a different name from the one it was given in OpenInbox, so the
  // match is on the name it gets on its way back.
  EXPECT_THAT(game.User().GetUserBoxLife(), ElementsAre(testing::Field(&BoxLife::name, "胜利界面获得")));
  EXPECT_EQ(game.Says("InboxBadge/Label"), "1");
}

// Two lives claimed from the inbox, the first landing and the second still in flight when the game quits.
[[noreturn]] void ClaimTwoLives(const std::string& dataFolder, int savesBeforeTheKill) {
  MapGame game(3, {.dataFolder = dataFolder});
  OpenInbox(game, 3, 2);
  // Set only after the inbox is ready, so that the saves of the preparation are not counted and
  // each kill falls within the claims.
  savesBeforeKill = savesBeforeTheKill;
  game.Tap("Life1/BtnGetLife");
  game.Wait(2);
  game.Tap("Life1/BtnGetLife");
  game.GetGame().Quit();
  // Leaves without running destructors, so the disk keeps what Quit left, and the forked child
  // never returns into the test runner.
  _exit(0);
}

// Runs the flow on a new data folder, killed after one save, then after two and so on until it finishes, and checks
// what each run has left on the disk.
void AfterAKillAtEachSave(void (*flow)(const std::string& dataFolder, int savesBeforeTheKill),
                          const std::function<void(const std::string& dataFolder, bool killed)>& check) {
  // Has no upper bound: the loop ends with the first child that finishes before its count of saves
  // is reached, or when an assertion fails.
  for (int saves = 1;; ++saves) {
    SCOPED_TRACE(testing::Message() << "killed after " << saves << " saves");
    // Made before the fork so that both processes know the path. The child ends by a kill or by
    // _exit, neither of which runs this destructor, so the folder is still there for the parent to
    // check.
    const TemporaryFolder data;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The flow must not return, or the child would go on with the parent's part of the loop.
    if (child == 0) flow(data.Path(), saves);
    int status = 0;
    waitpid(child, &status, 0);
    // Only SIGKILL counts as the planned kill. A crash by another signal or a non-zero exit code
    // fails the assertion below instead of passing for one.
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    check(data.Path(), killed);
    if (!killed) return;
  }
}

TEST(MapLives, ClaimedFromTheInboxAreNeitherLostNorDoubledByAKillAfterAnySave) {
  AfterAKillAtEachSave(ClaimTwoLives, [](const std::string& data, bool killed) {
    MapGame game(3, {.dataFolder = data});
    game.EnterReady();
    // OpenInbox leaves 3 lives in hand and 3 in the inbox. A kill may fall before or after a claim
    // is stored, so only the sum of 6 is fixed.
    EXPECT_EQ(game.User().GetUserLife() + std::ssize(game.User().GetUserBoxLife()), 6);
    // A run that reached Quit has both claims settled, the one still in flight included: 3 + 2 in
    // hand and 1 in the inbox.
    if (!killed) {
      EXPECT_EQ(game.User().GetUserLife(), 5);
    }
  });
}

// Infinite lives that have ended and lives that come back in 200 s; then the clock is set back a day and an hour while
// the game runs, with a life spent between.
[[noreturn]] void SetTheClockBack(const std::string& dataFolder, int savesBeforeTheKill) {
  constexpr int kDay = 24 * 3600;
  MapGame game(3, {.dataFolder = dataFolder});
  game.User().AddInfiniteLifeTime(10);
  game.MoveClock(10 * 60);
  // A failed expectation in the child would not reach the parent's test result, so a wrong
  // starting state is reported through the exit code.
  if (game.User().GetInfiniteLife()) _exit(EXIT_FAILURE);
  game.User().DelUserLife(2);
  game.MoveClock(100);
  // Two lives were spent and 100 s of the 300 s period have passed. The check after the kill
  // relies on these 200 s.
  if (game.User().GetLifeCountDown()->GetCurrentTime() != 200) _exit(EXIT_FAILURE);
  savesBeforeKill = savesBeforeTheKill;
  game.MoveClock(-kDay);
  game.Step();
  game.User().DelUserLife(1);
  game.MoveClock(-3600);
  game.Step();
  game.GetGame().Quit();
  _exit(0);
}

TEST(MapLives, GainNothingFromAClockSetBackWhereverAKillCutsItsSaves) {
  AfterAKillAtEachSave(SetTheClockBack, [](const std::string& data, bool /*killed*/) {
    // Set back another day while it was closed.
    MapGame game(3, {.dataFolder = data, .now = RunOptions{}.now - 2 * 24 * 3600});
    EXPECT_FALSE(game.User().GetInfiniteLife());
    const int left = game.User().GetLifeCountDown()->GetCurrentTime();
    EXPECT_THAT(left, testing::AllOf(testing::Le(200), testing::Ge(199)));  // less by the frames run after the set back
    // Read rather than fixed, since it depends on whether the kill came before the third life's
    // loss was stored: 3 or 2. Either leaves room for the two lives expected below.
    const int lives = game.User().GetUserLife();
    // Updates the lives directly instead of running frames, whose own time would blur the exact
    // second at which a life is due.
    const auto livesAfter = [&](int seconds) {
      game.MoveClock(seconds);
      game.User().UpdataUserLife();
      return game.User().GetUserLife();
    };
    // The first life is due after exactly the time left, and the second a full 300 s later, so
    // both edges are tried: one second early and on time.
    EXPECT_EQ(livesAfter(left - 1), lives);
    EXPECT_EQ(livesAfter(1), lives + 1);
    EXPECT_EQ(livesAfter(299), lives + 1);
    EXPECT_EQ(livesAfter(1), lives + 2);
  });
}

TEST(MapIcons, AppearWithThePlayersProgress) {
  // Listed in the order of appearance, so a count stands for the first icons of the list. The last
  // two lie beyond the largest count, 3, and are expected hidden in all rows.
  const std::vector<std::string> icons{"BtnADS", "Jinzhu", "Liansheng", "JinzhuFull", "BtnWin"};
  // Each threshold is tried from both sides: 14 and 15, 34 and 35, 49 and 50.
  for (const auto& [completed, count] : {std::pair{14, 0}, {15, 1}, {34, 1}, {35, 2}, {49, 2}, {50, 3}}) {
    MapGame game(completed);
    game.EnterReady();
    for (int i = 0; i < std::ssize(icons); ++i) EXPECT_EQ(game.Shows(icons[i]), i < count) << icons[i] << completed;
  }
}

TEST(MapIcons, FreeRewardsCoolDownAndEndForTheDay) {
  MapGame game(20);
  game.EnterReady();
  game.User().AddPlayVideoCountByADSWindow();
  game.User().GetPlayVideoTimeByADSWindow();
  game.Step();
  EXPECT_TRUE(game.Shows("BtnADS/Pill") && !game.Shows("BtnADS/Tip"));
  game.MoveClock(UserData::GetADSWindowCountDownTime() + 1);
  game.Step();
  EXPECT_TRUE(!game.Shows("BtnADS/Pill") && game.Shows("BtnADS/Tip"));
  // With the one above, this makes three videos, after which the icon is gone rather than cooling
  // down.
  for (int i = 0; i < 2; ++i) game.User().AddPlayVideoCountByADSWindow();
  game.Step();
  EXPECT_FALSE(game.Shows("BtnADS"));
}

TEST(MapButtons, OpenTheirWindowsWhichTheBackKeyCloses) {
  MapGame game(55);
  // An icon with a chest ready opens the chest, not the tip window that the table expects.
  game.SpendOldChests();
  // A full hand would answer a tap on the life counter with a tip instead of the window.
  game.User().DelUserLife(1);
  game.EnterReady();
  const std::pair<const char*, const char*> buttons[] = {
      {"BtnPlay", "PlayWindow"},         {"Jinzhu", "JinzhuWindow"},           {"Liansheng", "LianshengWindow"},
      {"BtnADS", "ADSWindow"},           {"StarBox", "StarChestTipWindow"},    {"LevelBox", "LevelChestTipWindow"},
      {"LifeCounter", "BuyLivesWindow"}, {"Xianshi", "XianshibaoxiangWindow"}, {"BtnSetting", "SettingWindow"}};
  for (const auto& [button, window] : buttons) {
    game.Tap(button);
    game.Wait(1);
    EXPECT_THAT(game.Windows(), ElementsAre(window));
    game.Back();
    game.Wait(1);
    // Stops the test here, since a window left open would cover the buttons of the following rows.
    ASSERT_THAT(game.Windows(), IsEmpty());
  }
  // The fifth life spent: with none left, Play offers lives instead of the level. The taps above
  // take far less than the 300 s that would bring one back.
  game.User().DelUserLife(4);
  game.Tap("BtnPlay");
  EXPECT_THAT(game.Windows(), ElementsAre("BuyLivesWindow"));
}

TEST(MapBackKey, AsksBeforeQuittingAndLeavesAChestOpen) {
  MapGame game(9);
  game.EnterReady();
  game.Back();
  game.Wait(0.5f);
  EXPECT_FALSE(Application::Requested().quit);
  game.Tap("BtnExit");
  // Reads the request and clears it in one step, so that it does not linger while the test plays
  // on.
  EXPECT_TRUE(std::exchange(Application::Requested().quit, false));

  game.Back();
  game.Tap("LevelBox");
  game.WaitForWindow("TreasureChestWindow");
  game.Back();
  EXPECT_THAT(game.Windows(), ElementsAre("TreasureChestWindow"));
}

// A record is a file that a player can edit. Whatever it holds, the map shows and plays each value as one that the game
// could have stored: amounts never below 0, a life back in the game's own time, infinite lives for no more than a day,
// the champion level playable, the inbox no fuller than it can be, and the level chest at most ten levels on.
TEST(MapRecords, EditedOutOfRangePlayAsTheGameCouldHaveStoredThem) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kLifePeriod = 5 * 60;
  constexpr int kDay = 24 * 3600;
  std::string hugeInbox;
  // Entries have the form index#name| and are far more than the inbox may hold.
  for (int index = 0; index < 100000; ++index) hugeInbox += fmt::format("{}#胜利界面获得|", index);
  const std::string stage = "UserStageLevel_" + std::string(Application::Version());
  const auto says = [](const char* path, const char* text) {
    return [=](MapGame& game) { EXPECT_EQ(game.Says(path), text); };
  };
  const auto none = [](MapGame&) {};
  const auto playsTheChampionLevel = [](const char* label) {
    return [=](MapGame& game) {
      EXPECT_EQ(game.Says("BtnPlay/Label"), label);
      // Turns an error on the way into the level into text, so that the row's trace is reported
      // with it.
      const std::string error = game.CatchError([&] {
        game.Tap("BtnPlay");
        // The map and the window each have a BtnPlay. Without this wait, the second tap could come
        // before the window's button is there.
        game.WaitForWindow("PlayWindow");
        game.Tap("BtnPlay");
        game.WaitForScene("GameScene");
      });
      EXPECT_EQ(error, "");
    };
  };
  // Expects one life already spent. Whatever period was edited in, the label starts at 300 s and
  // the fifth life returns after just that.
  const auto lifeComesBack = [](MapGame& game) {
    EXPECT_EQ(game.Says("LifeCounter/Label"), "05:00");
    game.MoveClock(kLifePeriod);
    game.Step();
    EXPECT_EQ(game.Says("LifeCounter/Count"), "5");
  };
  const auto infiniteLivesEndInADay = [](MapGame& game) {
    EXPECT_EQ(game.Says("LifeCounter/Label"), "24:00:00");
    game.MoveClock(kDay);
    game.Step();
    EXPECT_FALSE(game.Shows("InfiniteIcon"));
  };
  const struct {
    const char* record;
    std::string key;
    SingleField value;
    int completed;
    // Runs before the record is overwritten. The countdown rows use it to start the timer whose
    // stored length is then edited.
    std::function<void(MapGame&)> before;
    std::function<void(MapGame&)> check;
  } rows[] = {
      {"UserData", "UserGold", -1, 3, none, says("GoldCounter/Label", "0")},
      {"UserData", "UserGold", kMin, 3, none,
       [](MapGame& game) {
         game.User().AddUserGold(5);
         EXPECT_EQ(game.Says("GoldCounter/Label"), "5");
       }},
      {"UserData", "UserGold", kMax, 3, none,
       [](MapGame& game) {
         // The sum must stop at the largest int instead of wrapping to a negative amount.
         game.User().AddUserGold(5);
         EXPECT_EQ(game.Says("GoldCounter/Label"), "2147483647");
       }},
      {"UserData", "StarBox", kMin, 3, none, says("StarBox/Nomal/Label", "0/20")},
      {"UserData", "StarBox", -1, 3, none,
       [](MapGame& game) {
         // The stored -1 has to count as 0 before the star is added; plain addition would give 0,
         // not 1.
         game.User().AddUserStarBox();
         EXPECT_EQ(game.User().GetUserStarBox(), 1);
       }},
      {"UserData", "UserPropByID_1", -1, 20, none,
       [](MapGame& game) {
         game.Tap("BtnPlay");
         game.WaitForWindow("PlayWindow");
         game.Wait(0.5f);
         EXPECT_TRUE(game.Shows("selectProp1/propAddIcon"));
         EXPECT_FALSE(game.Shows("selectProp1/propNum"));
       }},
      {"UserData", "UserPropByID_4", kMin, 20, none,
       [](MapGame& game) {
         // Counting from 0, 2 added and 1 used leave 1.
         game.User().AddUserPropByID(4, 2);
         game.User().DelUsePropByID(4);
         EXPECT_EQ(game.User().GetUserPropByID(4), 1);
       }},
      {"UserData", "NexMagicBoxLevel", kMax, 23, none, says("LevelBox/Nomal/Label", "关卡 30")},
      {"UserData", "NexMagicBoxLevel", kMin, 23, none,
       [](MapGame& game) {
         EXPECT_TRUE(game.Shows("LevelBox/Full"));
         game.User().AddNexMagicBoxLevel();
         // The chest moves on from a level within the game's range, not from the smallest int.
         EXPECT_EQ(game.User().GetNexMagicBoxLevel(), 20);
       }},
      {"Activity", NumberedKey("XianshibaoxiangYaoshiNum_", UserData::GetXinshibaoxiangNum()), -1, 26, none,
       [](MapGame& game) {
         game.User().AddXianshibaoxiangYaoshiNum(2);
         game.Tap("Xianshi");
         game.WaitForWindow("XianshibaoxiangWindow");
         EXPECT_EQ(game.Says("UnFullProgress/Label"), "2/10");
       }},
      {"Activity", "JinzhuGold", -1, 40, none, says("Jinzhu/Label", "空的")},
      {"Activity", "JinzhuGold", kMax, 40, none, [](MapGame& game) { EXPECT_TRUE(game.Shows("JinzhuFull")); }},
      {"UserData", stage, -1, 1500, none, playsTheChampionLevel("冠军关卡0")},
      {"UserData", stage, kMin, 1500, none, playsTheChampionLevel("冠军关卡0")},
      {"UserData", stage, kMax, 1500, none, playsTheChampionLevel("冠军关卡2147483647")},
      {"UserData", "UserBoxLifeStr", hugeInbox, 3, none,
       [](MapGame& game) {
         EXPECT_EQ(game.Says("InboxBadge/Label"), "20");
         // Falling to 19 shows that the surplus entries were dropped. Had they only been hidden
         // behind a limit on the label, it would still say 20.
         game.User().DelUserBoxLife(0);
         EXPECT_EQ(game.Says("InboxBadge/Label"), "19");
       }},
      {"CountDownTimer", "CoolDownTime_Life", kMax, 3, [](MapGame& game) { game.User().DelUserLife(1); },
       lifeComesBack},
      {"CountDownTimer", "CoolDownTime_Life", kMin, 3, [](MapGame& game) { game.User().DelUserLife(1); },
       lifeComesBack},
      {"CountDownTimer", "CoolDownTime_InfiniteLife", kMax, 3,
       [](MapGame& game) { game.User().AddInfiniteLifeTime(30); }, infiniteLivesEndInADay},
  };
  for (const auto& [record, key, value, completed, before, check] : rows) {
    // Cuts the value short, as the inbox row holds 100000 entries.
    SCOPED_TRACE(testing::Message() << key << " = " << value.m_content.substr(0, 20));
    MapGame game(completed);
    before(game);
    RecordManager::SaveRecord(record, key, value);
    // Drops the countdowns held in memory, so that the map reads the edited ones from the record.
    // It has to come after the save and before the map opens.
    CountDownTimerManager::Instance()->ClearAllCountDown();
    game.EnterReady();
    check(game);
  }
}

}  // namespace
}  // namespace qm
