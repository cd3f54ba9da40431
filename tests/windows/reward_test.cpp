// The free rewards, the sign-in gifts, the challenge packs, the piggy bank, and what a win pays.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "board/rules/level_manage.h"
#include "engine/core/time.h"
#include "support/kill_after_saves.h"
#include "windows/free_rewards/free_reward_list.h"
#include "windows/rewards/reward_manager.h"
#include "windows/window_game.h"

namespace qm {
namespace {

// Checks that gifts, challenge packs, the piggy bank and wins pay what they promise, and pay it
// once, under hammered buttons, a moving clock and a process killed between saves. Payments are
// compared as maps from reward id to amount, measured from MarkGoods or from a copy of what the
// player owned. The two kill tests prepare a data folder in one game, kill a second game after a
// given number of saves, and look at what a third finds in the same folder. They raise the number
// of saves until a run ends unkilled.
void OpenFreeRewards(WindowGame& game) {
  game.Wait(5);  // for the last step's fly-in
  game.Tap("BtnADS");
  game.WaitForWindow("ADSWindow");
  game.Wait(0.5f);
}

TEST(ADSWindow, PaysThreeStepsADayWithAWaitBetweenThem) {
  // A list holds four gifts as id|amount, parted by #, and ends with the number of its table. The
  // total adds up gifts of the same id: in the first list reward 8 comes to 100 + 30 + 40 = 170.
  struct Case {
    const char* list;
    Goods total;
  };
  const Case cases[] = {{"8|100#7|2#8|30#8|40#1", {{7, 2}, {8, 170}}},
                        {"4|1#5|2#6|3#8|50#2", {{4, 1}, {5, 2}, {6, 3}, {8, 50}}},
                        {"1|1#2|1#3|2#1|4#3", {{1, 5}, {2, 1}, {3, 2}}}};
  for (int table = 0; table < 3; ++table) {
    WindowGame game;
    User().SetADSWindowRandmoReward(cases[table].list);
    game.GoToMap();
    game.MarkGoods();
    for (int step = 0; step < 3; ++step) {
      OpenFreeRewards(game);
      if (step > 0) {
        EXPECT_FALSE(game.Shows(fmt::format("Step{}/freeBtn", step + 1))) << "under the wait";
        // The wait is two minutes, and a few seconds of it have passed by the time the label is
        // read.
        EXPECT_THAT(game.Label(fmt::format("Step{}/timeText", step + 1)), testing::StartsWith("01:5"));
        game.MoveClock(120);
        game.Wait(1.1f);
      }
      // The places of the videos follow one another in threes, one for each table within a step.
      // The third step of the second table has step 2 and table 1, and so lies 2 * 3 + 1 = 7 after
      // the first.
      game.WatchVideo(fmt::format("Step{}/freeBtn", step + 1), EMAdLocaltion::adswindows1_1 + (step * 3 + table));
    }
    game.Wait(5);
    // Lets the wait after the third step pass as well, so that the button is closed because the
    // day is used up and not because of the wait.
    game.MoveClock(120);
    game.Open("ADSWindow");
    EXPECT_FALSE(game.CanTap("freeBtn"));
    EXPECT_TRUE(game.Shows("Step3/rewardImage"));
    EXPECT_EQ(game.SavedGains(), cases[table].total);
  }
}

// Step 1 of this list pays one of reward 4. A second payment would show as a larger amount, as the
// gift of step 2, or in the count of videos.
TEST(ADSWindow, HammeringPaysOneStep) {
  WindowGame game;
  User().SetADSWindowRandmoReward("4|1#5|2#6|3#8|50#2");
  game.GoToMap();
  game.MarkGoods();
  OpenFreeRewards(game);
  game.Hammer("ADSWindow", {"Step1/freeBtn"});
  EXPECT_EQ(game.SavedGains(), (Goods{{4, 1}}));
  EXPECT_EQ(User().GetPlayVideoCountByADSWindow(), 1);
}

TEST(ADSWindow, AVideoThatEndsAfterMidnightPaysTheStepThatWasShown) {
  WindowGame game;
  User().SetADSWindowRandmoReward("4|1#5|77#6|3#8|50#2");
  // One step is already taken, and 200 seconds are more than the wait of 120, so the button offers
  // the second step with its 77.
  User().AddPlayVideoCountByADSWindow();
  game.MoveClock(200);
  game.GoToMap();
  game.MarkGoods();
  OpenFreeRewards(game);
  game.Host().SetVideoAnswer(VideoAnswer::Card);
  game.Tap("freeBtn");
  // Moved while the video is still running, so the day changes between the tap and the payment.
  game.MoveClock(13 * 3600);
  game.Wait(6);
  // The gift comes from the old list, yet it does not use up a step of the new day.
  EXPECT_EQ(game.SavedGains(), (Goods{{5, 77}}));
  EXPECT_EQ(User().GetPlayVideoCountByADSWindow(), 0) << "the new day has all three steps";
}

// The window that stays open over midnight offers the new day's list, and so pays from it.
TEST(ADSWindow, OpenOverMidnightItTurnsToTheNewDaysList) {
  WindowGame game;
  User().SetADSWindowRandmoReward("4|1#5|77#6|3#8|50#2");
  game.GoToMap();
  OpenFreeRewards(game);
  EXPECT_EQ(game.Label("Step2/Slot1/Amount"), "+77");
  game.MoveClock(24 * 3600);
  game.Wait(1);
  const FreeRewardList today = FreeRewardList::Today();
  // The label is compared with the new list next, which would prove nothing if that list also had
  // 77 in this place.
  ASSERT_NE(today.steps[1].front().rewardNum, 77);
  EXPECT_EQ(game.Label("Step2/Slot1/Amount"), today.steps[1].front().AmountText());
  game.MarkGoods();
  game.Tap("Step1/freeBtn");
  game.Wait(6);
  Goods paid;
  // Added up and not assigned, because a step may hold the same reward twice.
  for (const RewardObj& reward : today.steps[0]) paid[reward.rewardID] += reward.rewardNum;
  EXPECT_EQ(game.SavedGains(), paid);
}

TEST(FreeRewardList, SuitsWhatThePlayerLacksAndIsDrawnOnceADay) {
  WindowGame game;
  // Each call moves on by a day before it asks, so it gets a fresh draw that looks at what the
  // player owns by then.
  const auto tomorrow = [&] {
    game.MoveClock(24 * 3600);
    return FreeRewardList::Today();
  };
  User().SetUserGold(999);
  const FreeRewardList first = FreeRewardList::Today();
  EXPECT_EQ(first.table, 1);
  User().SetUserGold(1000);
  // The gold has reached 1000, which would lead to another table, but the list of the day is
  // already drawn and stays.
  EXPECT_EQ(FreeRewardList::Today().steps, first.steps);
  EXPECT_EQ(tomorrow().table, 2);
  User().AddUserPropByID(6, 10);
  EXPECT_EQ(tomorrow().table, 3);

  // By now a fresh draw gives table 3, and none of these lists ends in 3, so a 3 shows that the
  // list was thrown away and drawn again. Among the faults are a missing gift, a gift without an
  // amount, the id 9 and the table 4.
  for (const char* damaged : {"", "4|1#5|1#6|1#2", "4|1#5#6|1#8|5#2", "9|1#5|1#6|1#8|5#2", "4|1#5|1#6|1#8|5#4"}) {
    User().SetADSWindowRandmoReward(damaged);
    EXPECT_EQ(FreeRewardList::Today().table, 3) << damaged;
  }
}

TEST(RewardManager, ASignInVideoDoublesEveryGift) {
  for (const int times : {1, 2}) {
    WindowGame game;
    // All seven days get the same row, so the outcome does not depend on which day is due. The
    // blank pair pays nothing, which leaves three gifts.
    game.SetTable("ConfigSign7", {}, 7, "8,100,,,5,1,7,2");
    game.GoToMap();
    game.MarkGoods();
    User().ClearTodySignin();
    const int day = User().GetSigninNum();
    game.Open("SigninWindow");
    times == 1 ? RewardManager::Instance()->SigninReward(false) : game.WatchVideo("ADBtn", EMAdLocaltion::signday);
    game.Wait(6);
    EXPECT_EQ(game.SavedGains(), (Goods{{5, times}, {7, 2 * times}, {8, 100 * times}}));
    // The video doubles the goods but still moves the count on by one day.
    EXPECT_EQ(User().GetSigninNum(), day + 1);
  }
}

// A gift whose claim is killed after any save is paid once, and its claim can no longer be made: on the next start the
// map pays what the kill left owed before it offers the sign-in again, though the clock has been set back a day or a
// year meanwhile.
TEST(RewardManager, AKillAtAnySaveOfAGiftPaysItOnce) {
  constexpr double kDay = 24 * 3600;
  // The kinds of gift to be killed: whether today's sign-in is already done beforehand, how the
  // gift is claimed, what it pays, and how its claim is seen to be spent.
  const struct {
    const char* name;
    bool signedIn;
    void (*claim)();
    Goods gifts;
    bool (*claimed)();
  } gifts[] = {
      {"a sign-in",
       false,
       [] { RewardManager::Instance()->SigninReward(false); },
       {{5, 1}, {7, 2}, {8, 100}},
       [] { return User().GetTodaySinin() && User().GetSigninNum() == 2; }},
      {"a step of the free rewards",
       true,
       [] { RewardManager::Instance()->ADSReward(); },
       {{8, 100}},
       [] { return User().GetPlayVideoCountByADSWindow() == 1 && !User().GetCanPlayVideo(); }},
  };
  // Used for the run that is killed and for the one after it, so both read the same sign-in table
  // and reach the map in the same way.
  const auto enterMap = [](WindowGame& game) {
    game.SetTable("ConfigSign7", {}, 7, "8,100,,,5,1,7,2");
    User().SetUserLevel(WindowGame::kLevel - 1);
    User().initGame = true;
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
    game.WaitForMap();
  };
  for (const double back : {0.0, kDay, 365 * kDay}) {
    for (const auto& gift : gifts) {
      // Has no upper bound of its own. It ends with the first run that finishes before its number
      // of saves is reached, and by then a kill after each earlier save has been tried.
      for (int saves = 1;; ++saves) {
        SCOPED_TRACE(testing::Message() << gift.name << ", killed after " << saves << " saves, set back " << back / kDay
                                        << " days");
        // A fresh folder for each number of saves, so no kill starts from what an earlier one left
        // behind.
        const TemporaryFolder data;
        Goods before;
        {
          // A step taken days ago, whose wait has long ended.
          WindowGame game({.dataFolder = data.Path(), .now = RunOptions{}.now - 2 * kDay});
          User().AddPlayVideoCountByADSWindow();
          game.MoveClock(3600);
          game.Step();
        }
        {
          WindowGame game({.dataFolder = data.Path()});
          User().SetADSWindowRandmoReward("8|100#7|2#8|30#8|40#1");
          if (gift.signedIn) User().SetTodySignin();
          User().SetUserLevel(WindowGame::kLevel - 1);
          before = WindowGame::Owned();
        }
        const bool killed = KilledDuring([&] {
          WindowGame game({.dataFolder = data.Path()});
          enterMap(game);
          // Set after the map is entered, so that the saves are counted from the claim on.
          savesBeforeKill = saves;
          gift.claim();
          game.Wait(6);
          game.GetGame().Quit();
        });

        // The same data is opened again, with the clock set back for the second and third values
        // of the loop.
        WindowGame game({.dataFolder = data.Path(), .now = RunOptions{}.now - back});
        enterMap(game);
        EXPECT_THAT(game.Windows(), testing::Not(testing::Contains("SigninWindow")));
        EXPECT_TRUE(gift.claimed());
        Goods gained;
        for (const auto& [id, amount] : WindowGame::Owned()) {
          // Rewards that did not change are left out, because the maps are compared whole and an
          // entry of 0 would count as a difference.
          if (amount != before.at(id)) gained[id] = amount - before.at(id);
        }
        // The amount is the same whether the kill came before, during or after the payment, or not
        // at all.
        EXPECT_EQ(gained, gift.gifts);
        if (!killed) break;
      }
    }
  }
}

// What a win moves on.
struct Progress {
  // Compared as a whole, so a win that was recorded in part matches neither of the two expected
  // states. The defaulted operator also supplies the equality that the matchers use, and PrintTo
  // makes a failure readable.
  int level, stage, challenge, lives, stars, piggyBank;
  auto operator<=>(const Progress&) const = default;
  friend void PrintTo(const Progress& p, std::ostream* out) {
    *out << fmt::format("level {} stage {} challenge {} lives {} stars {} piggy bank {}", p.level, p.stage, p.challenge,
                        p.lives, p.stars, p.piggyBank);
  }
};

// A win killed after any save, from its last move to the map, is recorded whole or not at all: the level moves on once,
// and with it come the life that its start took and its stars, each once.
TEST(WinWindow, AKillAtAnySaveOfAWinRecordsItWholeOrNotAtAll) {
  const struct {
    const char* name;
    int completed;
    bool challenge;
  } wins[] = {{"a level", WindowGame::kLevel - 1, false},
              {"the last level", UserData::GetMaxLevel() - 1, false},
              {"a champion stage", UserData::GetMaxLevel(), false},
              {"a challenge level", WindowGame::kLevel - 1, true}};
  const auto progress = [] {
    return Progress{User().GetUserLevel(), User().GetUserStageLevel(), Challenges().GetUserLevel(),
                    User().GetUserLife(),  User().GetUserStarBox(),    User().GetJinzhuGold()};
  };
  for (const auto& win : wins) {
    Progress before;
    for (int saves = 1;; ++saves) {
      SCOPED_TRACE(testing::Message() << win.name << ", killed after " << saves << " saves");
      const TemporaryFolder data;
      {
        WindowGame game({.dataFolder = data.Path()});
        User().SetUserLevel(win.completed);
        User().SetTodySignin();
        // With two of five lives gone, a returned life can be seen: 3 fall to 2 at the start, and
        // a recorded win brings back 3.
        User().DelUserLife(2);
        before = progress();
      }
      const bool killed = KilledDuring([&] {
        WindowGame game({.dataFolder = data.Path()});
        // A player who has completed the highest level has no next one, so the number stops at the
        // maximum.
        game.StartShortLevel(true, std::min(win.completed + 1, UserData::GetMaxLevel()));
        Challenges().isDifficultLevel = win.challenge;
        // The two stars and the 400 coins expected below go with these values.
        LevelManage::Instance()->levelMasteryScore1 = LevelManage::Instance()->levelMasteryScore2 = 1;
        // Set just before the last move, so the saves of the start are not counted and the life it
        // took is gone in every run.
        savesBeforeKill = saves;
        game.PlayLastMove("WinWindow");
        game.Wait(3);
        game.Tap("WinWindow/BtnClose");
        game.Wait(10);  // for the map and what flies in on it
        game.GetGame().Quit();
      });

      WindowGame game({.dataFolder = data.Path()});
      User().initGame = true;
      GameEntry::ChangeScene(ApplicationManager::LevelScene);
      game.WaitForMap();
      const Progress after = progress();
      // The lives are left as they were, since a win gives back the one that the start took. A
      // challenge moves on its own count and neither the level, the stars nor the bank.
      Progress won = before;
      if (win.challenge) {
        ++won.challenge;
      } else {
        won.level = std::min(won.level + 1, UserData::GetMaxLevel());
        // Reaching the highest level adds a stage, and so does each win after it, where the level
        // itself no longer moves.
        won.stage += won.level == UserData::GetMaxLevel() ? 1 : 0;
        won.stars = 2;
        won.piggyBank = 2 * 200;  // the gold of its two stars
      }
      Progress lost = before;
      --lost.lives;  // the start took it, and the win never came
      EXPECT_THAT(after, testing::AnyOf(lost, won));
      // The run that was not killed has no excuse, and here the win has to be there in full.
      if (!killed) {
        EXPECT_EQ(after, won);
        break;
      }
    }
  }
}

// The first two packs are given and the other three filled with the last row. Table and count are
// set before the map is entered, and the goods are marked before the window opens, so a pack
// opened in it counts as a gain.
void OpenChallenges(WindowGame& game, int cleared) {
  game.SetTable("ConfigDifficulty", {"8,300,1,2", "7,1,4,3"}, 5, "6,1,6,1");
  Challenges().SetUserLevel(cleared);
  game.GoToMap();
  game.MarkGoods();
  game.Open("DifficultLevelWindow");
  game.Wait(0.5f);
}

TEST(DifficultLevelWindow, AWonChallengeComesBackToItsPack) {
  WindowGame game;
  // One move is enough to win. With two challenges cleared, the third is the one played, so its
  // file is written before the window opens.
  const LevelText easy{.layout = "A B A A", .moves = 1, .target = "A", .targetCount = 3};
  game.levelFolder.Write("Data/DifficultLevel/lv3.json", easy.Json().dump());
  OpenChallenges(game, 2);
  EXPECT_EQ(game.Label("nowLevelProgress/Label"), "2/3");
  EXPECT_FALSE(game.CanTap("BtnReward"));
  game.Tap("playBtn");
  game.Tap("PlayWindow/BtnPlay");
  game.WaitForScene("GameScene");
  game.board.WaitUntilSettled();
  game.PlayLastMove("WinWindow");
  EXPECT_EQ(game.Label("hardImage/Title"), "第3关");
  game.Wait(3);
  game.Tap("WinWindow/BtnPlay");
  game.WaitForMap();

  ASSERT_EQ(game.Top(), "DifficultLevelWindow");
  // The first pack is due at three challenges and the next one at seven.
  EXPECT_EQ(game.Label("nowLevelProgress/Label"), "3/7");
  game.Tap("BtnReward");
  // This tap comes while the pack is still opening and has no effect. The same tap three seconds
  // later closes it.
  game.Tap("rewardMask");
  game.Wait(3);
  EXPECT_TRUE(game.Shows("rewardText")) << "a tap while it opens is ignored";
  game.Tap("rewardMask");
  game.Wait(3);
  EXPECT_TRUE(game.CanTap("playBtn"));
  EXPECT_TRUE(game.Shows("norewardObj"));

  // The first row alone, 300 gold and two of reward 1. No life is missing, because the win
  // returned the one spent on the start.
  EXPECT_EQ(game.SavedGains(), (Goods{{1, 2}, {RewardId::Gold, 300}}));
  EXPECT_EQ(Challenges().GetUserLevel(), 3);
  // A won challenge leaves the ordinary level where it was.
  EXPECT_EQ(User().GetUserLevel(), WindowGame::kLevel - 1);
}

TEST(DifficultLevelWindow, APackIsGrantedOnceWheneverTheWindowCloses) {
  // The times at which the tapping stops fall at different points of the opening, from right after
  // the first tap to long after its end.
  for (const float seconds : {0.f, 1.3f, 2.2f, 2.5f, 3.f, 4.f, 8.f}) {
    WindowGame game;
    OpenChallenges(game, 7);
    // Seven cleared earn two packs. This marks the first as taken, so only the second, a life and
    // three of reward 4, is waiting.
    Challenges().SetRewardCount();
    // The place on the screen is kept, because later taps have to land there even when something
    // else covers the button.
    const Vec2 pack = Camera::WorldToScreen(game.Part("BtnReward")->WorldPosition());
    game.Tap(pack);
    for (const double end = Time::Now() + seconds; Time::Now() < end;) game.Tap(pack);
    while (!game.Windows().empty()) game.Back();
    game.Wait(3);

    game.Open("DifficultLevelWindow");
    game.Wait(0.5f);
    // Play is offered again once no pack is waiting.
    EXPECT_TRUE(game.CanTap("playBtn")) << seconds;
    EXPECT_EQ(game.SavedGains(), (Goods{{4, 3}, {RewardId::Life, 1}})) << seconds;
    EXPECT_EQ(Challenges().GetRewardCount(), 2);
  }
}

// Packs that wait are opened in the order that they were earned.
TEST(DifficultLevelWindow, PacksWaitingOpenInTheirOrder) {
  WindowGame game;
  OpenChallenges(game, 7);
  EXPECT_EQ(game.Label("rewardNumText/Label"), "2");
  game.Tap("BtnReward");
  game.Wait(3);
  // The second total below includes this first pack, since both are measured from the same mark.
  EXPECT_EQ(game.Gained(), (Goods{{1, 2}, {RewardId::Gold, 300}}));
  game.Tap("rewardMask");
  game.Wait(3);
  game.Tap("BtnReward");
  game.Wait(3);
  EXPECT_EQ(game.Gained(), (Goods{{1, 2}, {4, 3}, {RewardId::Life, 1}, {RewardId::Gold, 300}}));
}

TEST(DifficultLevelWindow, WithoutALifePlayOffersOne) {
  WindowGame game;
  User().DelUserLife(5);
  OpenChallenges(game, 2);
  game.Tap("playBtn");
  EXPECT_EQ(game.Top(), "BuyLivesWindow");
  // If the refused start left this set, the next ordinary level would be taken for a challenge.
  EXPECT_FALSE(Challenges().isDifficultLevel);
}

TEST(JinzhuWindow, OffersTheBankFrom4500ButSellsNothing) {
  WindowGame game;
  game.MarkGoods();
  for (const int saved : {4499, 4500, 6000}) {
    // Adds up to the wanted sum: 4499 at first, then 1, then 1500.
    User().AddJinzhuGoldCDK(saved - User().GetJinzhuGold());
    game.Open("JinzhuWindow");
    game.Wait(1);
    EXPECT_EQ(game.Label("Savings/Label"), fmt::format("{}/6000", saved));
    EXPECT_EQ(game.CanTap("jinzhuBuyBtn"), saved >= 4500);
    if (saved >= 4500) game.Tap("jinzhuBuyBtn");
    game.Tap("BtnClose");
  }
  EXPECT_EQ(game.SavedGains(), Goods{});
  // The button was tapped at 4500 and at 6000, and the bank is still full.
  EXPECT_EQ(User().GetJinzhuGold(), 6000);
}

TEST(JinzhuEndWindow, PaysOutEmptiesAndLocksTheBank) {
  WindowGame game;
  User().AddJinzhuGoldCDK(5200);
  game.GoToMap();
  game.MarkGoods();
  game.Open("JinzhuEndWindow");
  // Both ways of closing are hammered together, and the bank is still paid out once: 5200, not a
  // multiple of it.
  game.Hammer("JinzhuEndWindow", {"Mask", WindowGame::kBackKey});
  game.Wait(6);
  EXPECT_EQ(game.Top(), "");
  EXPECT_EQ(game.SavedGains(), (Goods{{RewardId::Gold, 5200}}));
  EXPECT_EQ(User().GetJinzhuGold(), 0);
  EXPECT_TRUE(User().GetJinzhuLock());
}

}  // namespace
}  // namespace qm
