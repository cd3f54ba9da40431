// Rewards in flight: each is paid exactly once, and the input mask always goes.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/debug.h"
#include "engine/core/files.h"
#include "framework/ui/ui_manager.h"
#include "map/fly_in/level_scene_fx.h"
#include "map/fly_in/reward_ledger.h"
#include "playtest/trials/child_process.h"
#include "support/map_game.h"
#include "windows/rewards/reward_obj.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FlyIns, ShareGoldAmongCoins) {
  const std::array<int, 4> cases[] = {{0, 5, 0, 0},      {1, 1, 1, 1},     {7, 5, 1, 3},      {100, 10, 10, 10},
                                      {250, 15, 16, 26}, {300, 5, 60, 60}, {1500, 20, 75, 75}};
  for (const auto& row : cases) {
    const CoinSplit split(row[0]);
    EXPECT_EQ((std::array{row[0], split.count, split.addNum, split.endNum}), row);
  }
}

TEST(FlyIns, AddGoldCoinByCoinAndThenAskForARating) {
  MapGame game(3);
  game.EnterReady();
  const int before = game.User().GetUserGold();
  LevelSceneFX::Instance()->AddGold(250, true);
  LevelSceneFX::Instance()->AddGold(7, false);
  EXPECT_FALSE(game.CanTap("BtnPlay"));
  game.WaitUntil("the first coin", [&] { return game.User().GetUserGold() > before; });
  EXPECT_LT(game.User().GetUserGold(), before + 50);
  game.Wait(4);
  EXPECT_EQ(game.Says("GoldCounter/Label"), std::to_string(before + 257));
  EXPECT_THAT(game.Windows(), ElementsAre("RateUsWindow"));
}

TEST(FlyIns, ShowFourBoostersAtMostAndGrantNone) {
  MapGame game(3);
  game.EnterReady();
  const int before = game.User().GetUserPropByID(1);
  LevelSceneFX::Instance()->GiveProps({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}, LevelSceneFX::kToPlayButton);
  const auto icons = [] {
    return std::ranges::count(Scenes::Find("FlyIns")->Children(), "GiveProps", &SceneObject::Name);
  };
  game.Wait(0.8f);
  EXPECT_EQ(icons(), 4);
  game.Wait(2);
  EXPECT_EQ(icons(), 0);
  EXPECT_EQ(game.User().GetUserPropByID(1), before);
  EXPECT_THAT(game.Windows(), IsEmpty());
}

TEST(FlyIns, CloseTheirMaskUnderAnotherWindow) {
  MapGame game(40);
  game.EnterReady();
  game.Open("JinzhuWindow");
  LevelSceneFX::Instance()->AddGold(10, false);
  game.Open("LevelSceneExitGameWindow");
  game.Wait(2);
  EXPECT_THAT(game.Windows(), ElementsAre("JinzhuWindow", "LevelSceneExitGameWindow"));
  for (int i = 0; i < 2; ++i) {
    game.Tap("BtnClose");
    game.Wait(0.5f);
  }
  EXPECT_TRUE(game.CanTap("BtnPlay"));
}

enum class Exit { Leave, Quit, Kill };

// Cuts the map short, and checks the player's holdings at once where that is promised, and again on the next map.
void ExpectPaidOnce(MapGame& game, Exit exit, const std::function<void()>& check) {
  TemporaryFolder copy;
  if (exit == Exit::Leave) {
    UIManager::CloseAllUI();
    game.EnterReady();
  } else if (exit == Exit::Quit) {
    game.GetGame().Quit();
    check();
    game.Restart();
  } else {
    // A killed process takes nothing down: only what was on the disk at that moment is left.
    namespace fs = std::filesystem;
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(game.DataFolder(), copy.Path(), options);
    game.Restart();
    fs::copy(copy.Path(), game.DataFolder(), options);
    RecordManager::CleanCache();
  }
  game.WaitUntilReady();
  game.Wait(6);
  check();
}

TEST(FlyIns, PayAWinExactlyOnceWhereverItIsCutShort) {
  for (const Exit exit : {Exit::Leave, Exit::Quit, Exit::Kill}) {
    for (const float moment : {0.f, 0.5f, 1.45f, 2.5f, 3.55f, 5.f}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(exit) << " at " << moment);
      MapGame game(55);
      game.SpendOldChests();
      game.EnterAfterWin(3);
      game.Wait(moment);
      ExpectPaidOnce(game, exit, [&] {
        EXPECT_EQ(game.User().GetUserStarBox(), 3);
        EXPECT_EQ(game.User().GetXianshibaoxiangYaoshiNum(), 1);
        EXPECT_EQ(game.User().GetJinzhuGold(), 600);
        EXPECT_EQ(game.User().GetNowWinningStreak(), 1);
      });
    }
  }
}

// The last second of a time-limited chest passes between the win and the map: the key is no one's.
TEST(FlyIns, GiveAKeyWonAsItsChestRunsOutToNoChest) {
  MapGame game(55);
  game.SpendOldChests();
  const int chest = game.User().GetNextXinshibaoxiang();
  game.User().UpXianshibaoxiang();
  game.MoveClock(3 * 24 * 3600 - 1);
  game.User().GameWin(3);
  game.User().nowStar = 3;
  game.User().isFromWin = true;
  LevelSceneEvent::OweResults();
  ASSERT_EQ(RewardLedger::Owing(Owed::Keys), 1);
  game.MoveClock(1);
  game.EnterReady();
  EXPECT_EQ(game.User().GetNextXinshibaoxiang(), chest + UserData::GetXinshibaoxiangNum());
  EXPECT_EQ(game.User().GetXianshibaoxiangYaoshiNum(), 0);
  EXPECT_EQ(RewardLedger::Owing(Owed::Keys), 0);
  EXPECT_EQ(game.User().GetUserStarBox(), 3);
}

TEST(FlyIns, PayGoldAndLivesExactlyOnceWhenCutShort) {
  for (const Exit exit : {Exit::Leave, Exit::Quit, Exit::Kill}) {
    MapGame game(3);
    game.User().SetUserGold(0);
    game.User().AddUserLife(1, "签到获得");
    game.User().DelUserLife(3);
    game.EnterReady();
    game.Tap("TabLives");
    LevelSceneFX::Instance()->AddGold(1500, false);
    game.WaitUntil("the first coin", [&] { return game.User().GetUserGold() > 0; });
    game.Tap("Life1/BtnGetLife");
    ASSERT_LT(game.User().GetUserGold(), 1500);
    ASSERT_EQ(game.User().GetUserLife(), 2);
    ExpectPaidOnce(game, exit, [&] {
      EXPECT_EQ(game.User().GetUserGold(), 1500);
      EXPECT_EQ(game.User().GetUserLife(), 3);
      EXPECT_THAT(game.User().GetUserBoxLife(), IsEmpty());
    });
  }
}

int LivesHeld() { return MapGame::User().GetUserLife() + static_cast<int>(MapGame::User().GetUserBoxLife().size()); }

// Lives and streak wins are granted one at a time, each in a save of its own, but a payment hands over all of them.
TEST(RewardLedger, PaysSeveralLivesOrWinsAtOnce) {
  MapGame game(55);
  game.User().DelUserLife(3);  // so that four lives fill the hand and reach the inbox
  const struct {
    Owed kind;
    int amount;
    int (*held)();
  } cases[] = {
      {Owed::Lives, 4, LivesHeld},
      {Owed::StarChestLives, 2, LivesHeld},
      {Owed::LevelChestLives, 3, LivesHeld},
      {Owed::TimedChestLives, 2, LivesHeld},
      {Owed::StreakWins, 3, [] { return MapGame::User().GetNowWinningStreak(); }},
  };
  for (const auto& pay : cases) {
    SCOPED_TRACE(testing::Message() << "account " << static_cast<int>(pay.kind));
    const int before = pay.held();
    RewardLedger::Owe(pay.kind, pay.amount);
    EXPECT_EQ(RewardLedger::Pay(pay.kind, pay.amount), pay.amount);
    EXPECT_EQ(pay.held(), before + pay.amount);
    EXPECT_EQ(RewardLedger::Owing(pay.kind), 0);
  }
  EXPECT_EQ(game.User().GetUserLife(), UserData::kMaxLives);
}

// What a map that was left or killed owed, in any account, is paid when the next one opens.
TEST(RewardLedger, SettlesEveryAccountWhenTheMapOpens) {
  MapGame game(55);
  game.User().DelUserLife(4);
  std::array<int, UserData::kBoosterCount + 1> boosters{};
  for (int id = 1; id <= UserData::kBoosterCount; ++id) boosters[id] = game.User().GetUserPropByID(id) + 1;
  constexpr int kAccounts = static_cast<int>(Owed::Booster6) + 1;
  for (int kind = 0; kind < kAccounts; ++kind) RewardLedger::Owe(static_cast<Owed>(kind), 1);
  game.EnterReady();
  for (int kind = 0; kind < kAccounts; ++kind) EXPECT_EQ(RewardLedger::Owing(static_cast<Owed>(kind)), 0) << kind;
  for (int id = 1; id <= UserData::kBoosterCount; ++id) EXPECT_EQ(game.User().GetUserPropByID(id), boosters[id]) << id;
  EXPECT_EQ(game.User().GetUserLife(), UserData::kMaxLives);
}

// How far the save that a kill follows has got: a payment saves the ledger, then the record that it grants to.
enum class Cut { BeforeTheGrantSaves, AfterTheGrantSaves };

// Pays from the ledger in another process, which stops dead at the first save of the grant, with that save on the disk
// or not, just as a kill there would leave it. The save is made to fail by a folder where its file is written.
void PayUntilTheGrantSaves(const RunOptions& options, Owed kind, int amount, const std::string& grantRecord, Cut cut) {
  namespace fs = std::filesystem;
  const std::string file = fmt::format("{}/Record/{}.json", options.dataFolder, grantRecord);
  ChildProcess child([&](Tally&) {
    MapGame game(55, options);
    RewardLedger::Owe(kind, amount);
    fs::create_directories(file + ".tmp/in the way");
    Debug::SetEnabled(true);
    Debug::AddReceiver([&](std::string_view message, std::string_view, LogType) {
      if (message.find("could not be saved") == std::string_view::npos) return;
      if (cut == Cut::AfterTheGrantSaves) {
        fs::remove_all(file + ".tmp");
        ReplaceFile(file, RecordTable::Serialize(RecordManager::GetData(grantRecord)));
      }
      _exit(EXIT_SUCCESS);
    });
    RewardLedger::Pay(kind, amount);
    throw std::runtime_error("the grant never saved");
  });
  ASSERT_EQ(child.Wait(), std::nullopt);
  fs::remove_all(file + ".tmp");
}

// After a kill at either side of the grant's save, the next start holds the payment once, and so does the one after.
TEST(RewardLedger, PaysOnceWhereverAKillCutsAPayment) {
  struct Case {
    Owed kind;
    int amount;
    const char* grantRecord;
    std::function<int()> held;
    int gain;
    int livesSpent = 1;  // so that a chest's second life goes to the inbox
  };
  const Case cases[] = {
      {Owed::Gold, 250, "UserData", [] { return MapGame::User().GetUserGold(); }, 250},
      {OwedBooster(4), 2, "UserData", [] { return MapGame::User().GetUserPropByID(4); }, 2},
      {Owed::PiggyBankStars, 3, "Activity", [] { return MapGame::User().GetJinzhuGold(); }, 600},
      {Owed::StreakWins, 2, "UserData", [] { return MapGame::User().GetNowWinningStreak(); }, 2},
      // One life to hand and one to the inbox, each in a save of its own.
      {Owed::StarChestLives, 2, "UserData", LivesHeld, 2},
      // With the lives full, to the inbox alone, which the lives at hand do not show.
      {Owed::LevelChestLives, 1, "UserData", LivesHeld, 1, 0},
      // The chest's end saves twice, and the later cut comes between the two.
      {Owed::TimedChestEnds, 1, "Activity", [] { return MapGame::User().GetNextXinshibaoxiang(); },
       UserData::GetXinshibaoxiangNum()},
  };
  for (const Case& pay : cases) {
    for (const Cut cut : {Cut::BeforeTheGrantSaves, Cut::AfterTheGrantSaves}) {
      SCOPED_TRACE(testing::Message() << "account " << static_cast<int>(pay.kind) << ", cut " << static_cast<int>(cut));
      const TemporaryFolder data;
      const RunOptions options{.dataFolder = data.Path()};
      int before = 0;
      {
        MapGame game(55, options);
        game.User().DelUserLife(pay.livesSpent);
        before = pay.held();
      }
      PayUntilTheGrantSaves(options, pay.kind, pay.amount, pay.grantRecord, cut);

      MapGame game(55, options);
      for (int start = 0; start < 2; ++start) {
        if (start > 0) game.Restart();
        game.EnterReady();
        EXPECT_EQ(pay.held(), before + pay.gain) << "start " << start;
        EXPECT_EQ(RewardLedger::Owing(pay.kind), 0);
      }
    }
  }
}

}  // namespace
}  // namespace qm
