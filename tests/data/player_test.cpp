#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <limits>

#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "data/player/user_purchase_data.h"
#include "data/records/record_manager.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "framework/core/global_event.h"
#include "playtest/game_driver.h"
#include "support/daily_values.h"

namespace qm {
namespace {

using RecordManager::GetIntRecord;
using RecordManager::SaveRecord;
using testing::ElementsAre;

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

class PlayerTest : public testing::Test {
 protected:
  void SetUp() override { game.HoldBoot(); }

  static UserData& User() { return *UserData::Instance(); }
  static UserPurchaseData& Purchases() { return *UserPurchaseData::Instance(); }
  void ComeBackAfter(double seconds) {
    game.MoveClock(seconds);
    game.Restart();
    game.HoldBoot();
  }

  GameDriver game;
};

TEST_F(PlayerTest, FirstRunStoresFiveLivesAndThenItsFlag) {
  EXPECT_EQ(ReadFile(game.DataFolder() + "/Record/UserData.json"),
            R"({"UserLife":"{\"m_type\":2,\"m_content\":\"5\",\"m_enumType\":\"\"}",)"
            R"("UserGold":"{\"m_type\":2,\"m_content\":\"0\",\"m_enumType\":\"\"}",)"
            R"("UserLevel":"{\"m_type\":2,\"m_content\":\"0\",\"m_enumType\":\"\"}",)"
            R"("InitUserData":"{\"m_type\":1,\"m_content\":\"True\",\"m_enumType\":\"\"}"})");
  User().AddUserGold(30);
  ComeBackAfter(0);
  EXPECT_EQ(User().GetUserGold(), 30);
}

TEST_F(PlayerTest, DamagedFirstRunFlagCostsNoProgress) {
  for (const std::string flag : {"null", R"("{\"m_content\":\"Tr\"}")"}) {
    ReplaceFile(game.DataFolder() + "/Record/UserData.json",
                R"({"UserLevel":"{\"m_content\":\"70\"}","InitUserData":)" + flag + "}");
    ComeBackAfter(0);
    EXPECT_EQ(User().GetUserLevel(), 70) << flag;
  }
}

TEST_F(PlayerTest, LivesReturnAcrossARestartInAnyCentury) {
  for (const double leap : {0.0, 80 * 365.0 * kDay}) {
    game.MoveClock(leap);
    User().DelUserLife(1);
    game.MoveClock(2 * kMinute);
    User().DelUserLife(3);  // the wait runs on
    EXPECT_EQ(User().GetLifeCountDown()->GetCurrentTimeMS(), "03:00");

    ComeBackAfter(10 * kMinute);
    User().UpdataUserLife();
    EXPECT_EQ(User().GetUserLife(), 3);
    EXPECT_EQ(User().GetLifeCountDown()->GetCurrentTime(), 300);

    ComeBackAfter(-kHour);  // the clock set back: the wait starts again, and is no longer than a life's
    User().UpdataUserLife();
    EXPECT_EQ(User().GetUserLife(), 3);
    EXPECT_EQ(User().GetLifeCountDown()->GetCurrentTime(), 300);
    ComeBackAfter(5 * kMinute);
    User().UpdataUserLife();
    EXPECT_EQ(User().GetUserLife(), 4);

    ComeBackAfter(kDay);
    User().UpdataUserLife();
    EXPECT_EQ(User().GetUserLife(), 5);
    EXPECT_THAT(User().GetUserBoxLife(), testing::IsEmpty());
  }
}

// A clock set back a day, while the game runs or while it is closed, counts as no time passing: each countdown keeps
// what it had left when the game last read the clock, and one that has ended stays ended.
TEST_F(PlayerTest, EveryCountDownKeepsWhatItHadLeftThroughAClockSetBack) {
  const struct {
    const char* name;
    int length;
    int read;  // seconds after the start at which the game reads the clock, before it is set back
    void (*start)();
    bool (*running)();
  } countDowns[] = {
      {"lives", 5 * kMinute, 100, [] { User().DelUserLife(1); },
       [] {
         User().UpdataUserLife();
         return User().GetUserLife() < UserData::kMaxLives;
       }},
      // As on the save in which they came back whole: 29295 s, with 20 minutes of them left.
      {"infinite lives", 29295, 29295 - 20 * kMinute, [] { User().AddInfiniteLifeTime(29295 / 60.f); },
       [] { return User().GetInfiniteLife(); }},
      {"piggy bank's lock", 2 * kDay, kHour, [] { User().SetJinzhuLock(); }, [] { return User().GetJinzhuLock(); }},
      {"timed chest", 3 * kDay, kHour,
       [] {
         User().SetUserLevel(User().GetNextXinshibaoxiang() - 1);
         User().UpXianshibaoxiang();
       },
       [] {
         User().UpXianshibaoxiang();
         return User().GetXianshibaoxiangOpen();
       }},
  };
  for (const bool closed : {false, true}) {
    for (const auto& countDown : countDowns) {
      for (const int read : {0, countDown.read}) {
        SCOPED_TRACE(testing::Message() << countDown.name << (closed ? ", closed" : ", running") << ", read after "
                                        << read);
        const auto wait = [&](int seconds) { closed ? ComeBackAfter(seconds) : game.MoveClock(seconds); };
        countDown.start();
        wait(read);
        EXPECT_TRUE(countDown.running());
        wait(-kDay);
        EXPECT_TRUE(countDown.running());
        wait(countDown.length - read - 1);
        EXPECT_TRUE(countDown.running());
        wait(1);
        EXPECT_FALSE(countDown.running());
        wait(-kDay);
        EXPECT_FALSE(countDown.running());
      }
    }
  }
}

// The clock is read every frame and that reading is kept when the game quits, so no time that it has run through comes
// back with a clock set back, though nothing looked at a countdown meanwhile.
TEST_F(PlayerTest, AClockSetBackAfterFramesOrAQuitGainsNothing) {
  User().AddInfiniteLifeTime(30);
  game.MoveClock(10 * kMinute);
  game.Step();
  game.MoveClock(-5 * kMinute);  // back, but not to the start
  EXPECT_EQ(User().GetInfiniteLifeTime(), "00:20:00");
  game.MoveClock(30);
  game.Step();
  game.GetGame().Quit();
  ComeBackAfter(-kDay);
  EXPECT_EQ(User().GetInfiniteLifeTime(), "00:19:30");
}

// A save from before the game kept its reading of the clock has only the starts to go by.
TEST_F(PlayerTest, ASaveWithNoReadingOfTheClockTakesAStartAfterItAsNow) {
  User().DelUserLife(2);
  const std::int64_t tomorrow = std::llrint(WallClock::Seconds()) + kDay;
  RecordManager::CleanRecord("CountDownTimer");
  for (const auto& [name, length] : {std::pair{"Life", 5 * kMinute}, {"InfiniteLife", 30 * kMinute}}) {
    SaveRecord("CountDownTimer", std::string("StartTime_") + name, tomorrow);
    SaveRecord("CountDownTimer", std::string("CoolDownTime_") + name, length);
  }
  ComeBackAfter(0);
  EXPECT_EQ(User().GetInfiniteLifeTime(), "00:30:00");
  EXPECT_EQ(User().GetLifeCountDown()->GetCurrentTime(), 5 * kMinute);
  ComeBackAfter(5 * kMinute);
  User().UpdataUserLife();
  EXPECT_EQ(User().GetUserLife(), 4);
}

// Whatever the countdowns' record holds, no reading, start or day overflows a sum, with the clock set back or not, and
// one that names no moment or no date is held within bounds or taken as none: lives still come back and days still
// turn.
TEST(CountDownRecord, ExtremeValuesOverflowNothing) {
  using Limits = std::numeric_limits<std::int64_t>;
  const std::string values[] = {std::to_string(Limits::min()),
                                std::to_string(Limits::max()),
                                std::to_string(Limits::min() / 2),
                                std::to_string(Limits::max() / 2),
                                "-1",
                                "20261341",
                                "9e99",
                                "junk"};
  for (const char* key : {"LastClockReading", "StartTime_Life", "GameDay"}) {
    for (const std::string& value : values) {
      for (const int back : {0, -kHour}) {
        SCOPED_TRACE(testing::Message() << key << " " << value << ", clock moved " << back);
        GameDriver game;
        game.HoldBoot();
        const auto user = []() -> UserData& { return *UserData::Instance(); };
        user().DelUserLife(2);
        SaveRecord("CountDownTimer", key, value);
        game.MoveClock(back);
        game.Restart();
        game.HoldBoot();
        game.Step(3);
        user().UpdataUserLife();
        EXPECT_THAT(user().GetUserLife(), testing::AllOf(testing::Ge(3), testing::Le(UserData::kMaxLives)));
        EXPECT_THAT(user().GetLifeCountDown()->GetCurrentTime(), testing::AllOf(testing::Ge(0), testing::Le(300)));
        EXPECT_EQ(UserData::GetTimeStr(), "_5_7");
        game.MoveClock(kDay - back);
        game.Step();
        user().UpdataUserLife();
        EXPECT_EQ(user().GetUserLife(), UserData::kMaxLives);
        EXPECT_EQ(UserData::GetTimeStr(), "_5_8");
      }
    }
  }
}

TEST_F(PlayerTest, CountDownTurnsOverOnTheSecond) {
  const auto countDown = CountDownTimerManager::Instance()->GetOrAddCountDownTimer("T", 3726);
  game.MoveClock(1);
  EXPECT_EQ(countDown->GetCurrentTimeMS(), "62:05");
  EXPECT_EQ(countDown->GetCurrentTimeHMS(), "01:02:05");
  game.MoveClock(3724);
  EXPECT_FALSE(countDown->IsTimeUp());
  EXPECT_EQ(countDown->GetCurrentTime(), 1);
  game.MoveClock(1);
  EXPECT_TRUE(countDown->IsTimeUp());
  EXPECT_EQ(countDown->GetCoolDownCount(), 1);
  EXPECT_EQ(countDown->GetCurrentTime(), 3726);
}

TEST_F(PlayerTest, LifeCountDownWithoutALengthStartsAgain) {
  User().DelUserLife(2);
  SaveRecord("CountDownTimer", "CoolDownTime_Life", 0);
  ComeBackAfter(kHour);
  EXPECT_EQ(CountDownTimerManager::Instance()->GetCountDownTimer("Life")->GetCurrentTimeMS(), "00:00");
  User().UpdataUserLife();
  game.MoveClock(5 * kMinute);
  User().UpdataUserLife();
  EXPECT_EQ(User().GetUserLife(), 4);
}

TEST_F(PlayerTest, SpareLivesGoToAnInboxOfTwenty) {
  User().DelUserLife(1);
  int events = 0;
  GlobalEvent::AddEvent(GameEventEnum::LifeChange, &User(), [&] { ++events; });
  User().AddUserLife(3, "签到获得");
  EXPECT_EQ(User().GetUserLife(), 5);
  EXPECT_EQ(events, 3);
  EXPECT_EQ(RecordManager::GetStringRecord("UserData", "UserBoxLifeStr", ""), "0#签到获得|1#签到获得|");

  User().DelUserBoxLife(0);
  User().AddUserLife(1, "CDK");
  EXPECT_THAT(User().GetUserBoxLife(), ElementsAre(BoxLife{1, "签到获得"}, BoxLife{2, "CDK"}));
  User().AddUserLife(INT_MAX, "CDK");
  EXPECT_EQ(User().GetUserBoxLife().size(), 20u);
}

TEST_F(PlayerTest, InfiniteLivesAddUpAndRunOut) {
  User().AddInfiniteLifeTime(30);
  game.MoveClock(20 * kMinute);
  User().AddInfiniteLifeTime(30);
  EXPECT_EQ(User().GetInfiniteLifeTime(), "00:40:00");
  ComeBackAfter(40 * kMinute);
  EXPECT_FALSE(User().GetInfiniteLife());
  EXPECT_EQ(User().GetInfiniteLifeTime(), "00:00:00");
  User().AddInfiniteLifeTime(1);
  EXPECT_EQ(User().GetInfiniteLifeTime(), "00:01:00");
}

TEST_F(PlayerTest, GoldAndCountsStayInRange) {
  for (int twice = 0; twice < 2; ++twice) {
    User().AddUserGold(INT_MAX);
    User().AddUserPropByID(1, INT_MAX);
  }
  EXPECT_EQ(User().GetUserGold(), INT_MAX);
  EXPECT_EQ(User().GetUserPropByID(1), INT_MAX);

  User().SetUserGold(5);
  User().DelUserGold(6);
  User().DelUsePropByID(4);
  User().SetUserLevel(2000);
  EXPECT_EQ(User().GetUserGold(), 0);
  EXPECT_EQ(User().GetUserPropByID(4), 0);
  EXPECT_EQ(User().GetTaskNumByKey(PetTask::Boosters), 0);
  EXPECT_EQ(GetIntRecord("UserData", "UserLevel", 0), 1500);
  EXPECT_EQ(User().GetUserSelectLevel(), 1500);
  // The last challenge level stays the one to play once it is won, as the last level does.
  UserDataDifficult::Instance()->SetUserLevel(25);
  EXPECT_EQ(GetIntRecord("UserDataDifficult", "UserLevel", 0), 20);
  EXPECT_EQ(UserDataDifficult::Instance()->GetUserSelectLevel(), 20);
}

TEST_F(PlayerTest, OnlyALossOnANormalLevelEndsTheStreak) {
  User().SetUserLevel(49);
  User().AddWinningStreak();
  User().AddUserLevel();
  User().AddWinningStreak();
  User().GameWin(2);

  UserDataDifficult::Instance()->isDifficultLevel = true;
  User().GameWin(3);
  User().GameLose();
  EXPECT_EQ(User().GetNowWinningStreak(), 1);
  EXPECT_TRUE(User().gameWin);
  EXPECT_EQ(GetIntRecord("PetTask_5_7", "TaskNum_6", 0), 2);
  EXPECT_EQ(GetIntRecord("UserPurchaseData", "TodayWinNum_5_7", 0), 1);
  EXPECT_EQ(GetIntRecord("UserData", "DifficultLoseNumByLevel_51", 0), 1);

  UserDataDifficult::Instance()->isDifficultLevel = false;
  User().GameLose();
  EXPECT_EQ(User().GetNowWinningStreak(), 0);
  EXPECT_FALSE(User().gameWin);
  EXPECT_EQ(GetIntRecord("UserData", "LoseNumByLevel_51", 0), 1);
  EXPECT_EQ(GetIntRecord("GameWinNum", "Lose_5_7", 0), 2);
}

TEST_F(PlayerTest, DailyKeysHaveTheMonthAndDayAndOnlyTheSigninTheYear) {
  User().AddGameWinNum();
  User().SetTodySignin();
  EXPECT_TRUE(RecordManager::GetBoolRecord("UserData", "SigninDay2026_5_7", false));
  EXPECT_EQ(User().GetNextSigninTime(), "12:00:00");

  for (int day = 2; day <= 7; ++day) {
    game.MoveClock(kDay);
    EXPECT_EQ(User().GetGameWinNum(), 0);
    EXPECT_EQ(User().GetSigninNum(), day);
    User().SetTodySignin();
  }
  EXPECT_EQ(User().GetSigninNum(), 1);

  game.MoveClock(359 * kDay);
  EXPECT_EQ(User().GetGameWinNum(), 0);
  EXPECT_FALSE(User().GetTodaySinin());
  User().AddGameWinNum();
  EXPECT_EQ(GetIntRecord("GameWinNum", "Win_5_7", 0), 1);
}

// A date that the game's day reaches again, a year or two on, finds nothing of what was counted on it then, whether
// the game runs across its midnight or starts on it; and what is counted on a day stays through a restart that day.
TEST(DailyValues, StartAfreshOnTheSameDateAYearOrTwoOn) {
  for (const int years : {1, 2}) {
    for (const bool closed : {false, true}) {
      SCOPED_TRACE(testing::Message() << years << (years == 1 ? " year" : " years") << " on, "
                                      << (closed ? "closed" : "running"));
      const TemporaryFolder data;
      GameDriver game({.dataFolder = data.Path()});
      const auto comeBackAfter = [&](double seconds) {
        game.MoveClock(seconds);
        game.Restart();
        game.HoldBoot();
      };
      const auto expectTaken = [](int times) {
        for (const DailyValue& value : kDailyValues) EXPECT_EQ(value.count(), times) << value.name;
      };
      const auto takeAll = [] {
        for (const DailyValue& value : kDailyValues) value.take();
      };
      game.HoldBoot();
      HaveNoAds();
      takeAll();
      comeBackAfter(kHour);
      expectTaken(1);

      const double toMidnight = static_cast<double>(DateTime{2026 + years, 5, 7}.ToSeconds()) - WallClock::Seconds();
      if (closed) {
        comeBackAfter(toMidnight + kMinute);
      } else {
        game.MoveClock(toMidnight - kMinute);
        expectTaken(0);  // the day before
        game.MoveClock(2 * kMinute);
      }
      expectTaken(0);
      takeAll();
      comeBackAfter(kHour);
      expectTaken(1);
    }
  }
}

// Every allowance of a day is counted by the game's day, the latest that it has read from the clock: a clock set back a
// day or a year, while the game runs or while it is closed, brings none of them again, and the next sign-in waits for
// the end of that day, which brings them all.
TEST_F(PlayerTest, AClockSetBackBringsNoDaysAllowanceAgainUntilTheNextDay) {
  constexpr int kYear = 365 * kDay;
  const struct {
    const char* name;
    void (*take)();
    bool (*taken)();
  } allowances[] = {
      {"the sign-in", [] { User().SetTodySignin(); }, [] { return User().GetTodaySinin(); }},
      {"the free rewards",
       [] {
         User().SetADSWindowRandmoReward("8|100#7|2#8|30#8|40#1");
         for (int step = 0; step < 3; ++step) User().AddPlayVideoCountByADSWindow();
       },
       [] { return User().GetADSWindowRandmoReward() && User().GetPlayVideoCountByADSWindow() == 3; }},
      {"the win window's stars", [] { User().AddWinADStar(); }, [] { return User().GetWinADStarNum() == 1; }},
      {"the offer's shows",
       [] {
         User().AddLimitedOfferNum();
         User().AddLimitedOfferNum();
       },
       [] { return !User().GetLimitedOfferOpen(); }},
      {"the gift bag", [] { Purchases().SetBuyGiftBagByID(1); }, [] { return Purchases().GetTodayBuyGiftBag(); }},
  };
  for (const bool closed : {false, true}) {
    for (const int back : {kDay, kYear}) {
      SCOPED_TRACE(testing::Message() << (closed ? "closed" : "running") << ", set back " << back / kDay << " days");
      const auto wait = [&](int seconds) { closed ? ComeBackAfter(seconds) : game.MoveClock(seconds); };
      const auto expectTaken = [&](bool taken) {
        for (const auto& allowance : allowances) EXPECT_EQ(allowance.taken(), taken) << allowance.name;
      };
      for (const auto& allowance : allowances) allowance.take();
      wait(-back);
      expectTaken(true);
      EXPECT_EQ(User().GetNextSigninTime(), FormatHMS(back + 12 * kHour));
      wait(back);
      expectTaken(true);
      wait(12 * kHour);
      expectTaken(false);
      EXPECT_EQ(User().GetNextSigninTime(), "24:00:00");
      wait(12 * kHour);
    }
  }
}

// A save from before the game kept its day has the day of its last reading of the clock.
TEST_F(PlayerTest, ASaveWithNoDayTakesTheDayOfItsLastReading) {
  User().SetTodySignin();
  RecordManager::CleanRecord("CountDownTimer");
  SaveRecord("CountDownTimer", "LastClockReading", static_cast<std::int64_t>(std::llrint(WallClock::Seconds())));
  ComeBackAfter(-kDay);
  EXPECT_TRUE(User().GetTodaySinin());
  EXPECT_EQ(UserData::GetTimeStr(), "_5_7");
}

// The game's day is the local date, and a time zone further west does not bring it back.
TEST(GameDay, IsTheLocalDateWhichATimeZoneFurtherWestDoesNotBringBack) {
  const TemporaryFolder data;
  {
    GameDriver game({.dataFolder = data.Path(), .utcOffset = 14 * kHour});
    game.HoldBoot();
    UserData::Instance()->SetTodySignin();
    EXPECT_TRUE(RecordManager::GetBoolRecord("UserData", "SigninDay2026_5_8", false));
  }
  GameDriver game({.dataFolder = data.Path(), .utcOffset = -10 * kHour});
  game.HoldBoot();
  EXPECT_TRUE(UserData::Instance()->GetTodaySinin());
  EXPECT_EQ(UserData::Instance()->GetNextSigninTime(), "46:00:00");
}

TEST_F(PlayerTest, TimedChestEndsByTimeOnlyWhileKeysAreMissing) {
  User().SetUserLevel(24);
  User().UpXianshibaoxiang();
  EXPECT_EQ(User().GetXianshibaoxiangTime(), "72:00:00");
  game.MoveClock(3 * kDay);
  User().UpXianshibaoxiang();
  EXPECT_EQ(User().GetNextXinshibaoxiang(), 50);
  EXPECT_FALSE(User().GetXianshibaoxiangOpen());

  User().SetUserLevel(49);
  User().UpXianshibaoxiang();
  for (int key = 0; key < 10; ++key) User().AddXianshibaoxiangYaoshiNum();
  game.MoveClock(4 * kDay);
  User().UpXianshibaoxiang();
  EXPECT_TRUE(User().GetXianshibaoxiangOpen());
}

TEST_F(PlayerTest, PiggyBankFillsFromLevel35UnlessLocked) {
  User().SetUserLevel(34);
  User().AddJinzhuGold(3);
  User().AddUserLevel();
  User().AddJinzhuGold(1);
  User().SetJinzhuLock();
  User().AddJinzhuGold(3);
  EXPECT_EQ(User().GetJinzhuGold(), 200);

  game.MoveClock(2 * kDay);
  User().AddJinzhuGoldCDK(5700);
  User().AddJinzhuGold(3);
  EXPECT_EQ(User().GetJinzhuGold(), 6000);
}

TEST_F(PlayerTest, EveryFreeRewardVideoHasItsWaitEveryDay) {
  EXPECT_FALSE(User().GetCanPlayVideo());
  EXPECT_EQ(User().GetPlayVideoTimeByADSWindow(), "02:00");
  game.MoveClock(2 * kMinute);
  for (int day = 0; day < 2; ++day) {
    EXPECT_TRUE(User().GetCanPlayVideo());
    User().AddPlayVideoCountByADSWindow();
    EXPECT_FALSE(User().GetCanPlayVideo());
    game.MoveClock(kDay);
  }
}

TEST_F(PlayerTest, PetEatsAndLevelsUp) {
  User().AddPetFoodNum(2);
  User().AddPetExp();
  User().AddPetLevel();
  User().AddPetLevel();  // 10 left, and the next costs 20
  EXPECT_EQ(User().GetPetLevel(), 2);
  EXPECT_EQ(User().GetPetExp(), 10);
  EXPECT_EQ(User().GetPetFoodNum(), 0);
  SaveRecord("Pet", "PetLevel", 17);
  EXPECT_EQ(User().GetAddPetLevelExp(), 400);
}

TEST_F(PlayerTest, GiftBagIsPickedOnceADayAndNeverTwiceRunning) {
  User().SetUserLevel(10);
  EXPECT_FALSE(Purchases().GetTodyGiftBagOpen());
  EXPECT_EQ(Purchases().GetTodayGiftBagID(), 0);

  User().AddUserLevel();
  Purchases().SetNowGiftBagID(1);
  for (const int bag : {2, 1, 2}) {
    EXPECT_TRUE(Purchases().GetTodyGiftBagOpen());
    EXPECT_EQ(Purchases().GetGiftBagID(), bag);
    game.MoveClock(kDay);
  }

  Purchases().AddPurchaseNum(4.5f);
  Purchases().SetBuyGiftBagByID(3);
  EXPECT_EQ(Purchases().GetGiftBagID(), 4);
  EXPECT_FALSE(Purchases().GetTodyGiftBagOpen());
  Purchases().SetBuyGiftBagByID(4);
  game.MoveClock(kDay);
  EXPECT_EQ(Purchases().GetGiftBagID(), 0);
  EXPECT_EQ(Purchases().GetGiftBagID(), -1);
}

// Each of the day's video counts is its own, and the next day starts them all again.
TEST_F(PlayerTest, EachDailyVideoCountIsItsOwnForADay) {
  User().SetNoADS();
  const struct {
    const char* name;
    void (*add)();
    int (*get)();
  } counts[] = {
      {"play", [] { User().AddPlayADNum(); }, [] { return User().GetPlayADNum(); }},
      {"replay", [] { User().AddRePlayADNum(); }, [] { return User().GetRePlayADNum(); }},
      {"lives", [] { User().AddBuyLivesADNum(); }, [] { return User().GetBuyLivesADNum(); }},
      {"moves", [] { User().AddBuyMoveADNum(); }, [] { return User().GetBuyMoveADNum(); }},
      {"win stars", [] { User().AddWinADStar(); }, [] { return User().GetWinADStarNum(); }},
      {"free rewards", [] { User().AddPlayVideoCountByADSWindow(); },
       [] { return User().GetPlayVideoCountByADSWindow(); }},
  };
  for (size_t i = 0; i < std::size(counts); ++i) {
    for (size_t twice = 0; twice <= i; ++twice) counts[i].add();
  }
  for (size_t i = 0; i < std::size(counts); ++i) EXPECT_EQ(counts[i].get(), static_cast<int>(i) + 1) << counts[i].name;
  game.MoveClock(kDay);
  for (const auto& count : counts) EXPECT_EQ(count.get(), 0) << count.name;
}

}  // namespace
}  // namespace qm
