#include "engine/core/time.h"
#include "platform/bridge/vor_receive.h"
#include "windows/chest/chest_table.h"
#include "windows/window_game.h"

namespace qm {
namespace {

// Every draw of every chest is then 100 gold, two hammers and a life.
Goods Draws(int count) { return {{RewardId::Gold, 100 * count}, {4, 2 * count}, {RewardId::Life, count}}; }

void OpenChest(WindowGame& game, ChestType type) {
  const std::vector<std::string> rows{"1,gold,8,100,1", "2,hammer,4,2,1", "3,life,7,1,1"};
  game.SetTable("ConfigStarChest", rows, 10, "1,never,1,1,0");
  game.SetTable("ConfigLevelChest", rows, 10, "4,never,1,1,5");
  game.SetTable("ConfigTreasureChest", rows, 3, "");
  for (int star = 0; star < 47; ++star) User().AddUserStarBox();
  game.GoToMap();
  game.MarkGoods();
  if (type == ChestType::Timed) {
    UIManager::OpenTreasureChest(static_cast<int>(type));
  } else {
    game.Tap(type == ChestType::Star ? "StarBox" : "LevelBox");
  }
  game.WaitForWindow("TreasureChestWindow");
}

void TapWhenShown(WindowGame& game, const char* button) {
  game.WaitUntil(button, [&] { return game.CanTap(button); });
  game.Tap(button);
}

void OpenAndClaim(WindowGame& game) {
  TapWhenShown(game, "clickBtn");
  TapWhenShown(game, "clickBtn");
  game.Wait(1.5f);
}

TEST(TreasureChestWindow, PaysOneDrawOrWithTheVideoTwoAndSpendsTheChestOnce) {
  for (const ChestType type : {ChestType::Star, ChestType::Level}) {
    for (const bool video : {false, true}) {
      WindowGame game;
      OpenChest(game, type);
      const bool star = type == ChestType::Star;
      const int nextLevelChest = User().GetNexMagicBoxLevel();
      OpenAndClaim(game);
      EXPECT_EQ(game.Gained(), Goods{});
      if (video) game.WatchVideo("clickADBtn", star ? EMAdLocaltion::chest1 : EMAdLocaltion::chest2);
      TapWhenShown(game, video ? "clickBtn" : "topCloseBtn");
      game.Wait(6);
      EXPECT_EQ(game.Top(), "");

      EXPECT_EQ(game.SavedGains(), Draws(video ? 2 : 1));
      EXPECT_EQ(User().GetUserStarBox(), star ? 27 : 47);
      EXPECT_EQ(User().GetNexMagicBoxLevel(), nextLevelChest + (star ? 0 : 10));
      EXPECT_EQ(User().GetUserBoxLife().back().name, star ? "开星星宝箱获得" : "开关卡宝箱获得");
    }
  }
}

TEST(TreasureChestWindow, TheTimedChestHasNoVideoAndAsksForARating) {
  WindowGame game;
  OpenChest(game, ChestType::Timed);
  const int due = User().GetNextXinshibaoxiang();
  OpenAndClaim(game);
  game.Wait(5);
  EXPECT_EQ(game.Top(), "RateUsWindow");
  EXPECT_EQ(game.SavedGains(), Draws(1));
  EXPECT_GT(User().GetNextXinshibaoxiang(), due);
}

TEST(TreasureChestWindow, HammeringSpendsItOnceAndLeavesTimeAtItsPace) {
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    WindowGame game({.seed = seed});
    OpenChest(game, ChestType::Star);
    game.Hammer("TreasureChestWindow", {"clickBtn", "clickADBtn", "topCloseBtn", "Mask", WindowGame::kBackKey});
    game.Wait(6);
    EXPECT_EQ(Time::Scale(), 1);
    const int videos = game.Host().SentCount(VorReceive::SendAndroid::ShowRewardedVideo);
    EXPECT_LE(videos, 1);
    EXPECT_EQ(game.SavedGains(), Draws(1 + videos)) << "seed " << seed;
    EXPECT_EQ(User().GetUserStarBox(), 27);
  }
}

TEST(TreasureChestWindow, QuittingTheGameKeepsEitherTheChestOrItsCards) {
  for (const bool spent : {false, true}) {
    WindowGame game;
    OpenChest(game, ChestType::Star);
    OpenAndClaim(game);
    if (spent) game.Tap("clickADBtn");
    game.GetGame().Quit();
    EXPECT_EQ(game.SavedGains(), spent ? Draws(2) : Goods{});
    EXPECT_EQ(User().GetUserStarBox(), spent ? 27 : 47);
  }
}

TEST(ChestTable, RowsAreDrawnInProportionToTheirWeights) {
  WindowGame game;
  game.SetTable("ConfigStarChest", {"1,none,1,1,0", "1,most,1,1,3", "1,last,1,1,1", "2,b,1,1,1"}, 10, "3,c,1,1,1");
  std::map<std::string, int> drawn;
  for (int draw = 0; draw < 4000; ++draw) ++drawn[DrawChestCards(ChestType::Star).front().name];
  EXPECT_EQ(drawn["none"], 0);
  EXPECT_NEAR(drawn["last"], 1000, 100);
}

}  // namespace
}  // namespace qm
