#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "engine/core/time.h"
#include "platform/bridge/vor_receive.h"
#include "playtest/trials/child_process.h"
#include "windows/chest/chest_table.h"
#include "windows/chest/treasure_chest_window.h"
#include "windows/window_game.h"

namespace qm {
namespace {

// Every draw of every chest is then 100 gold, two hammers and a life.
Goods Draws(int count) {
  if (count == 0) return {};
  return {{RewardId::Gold, 100 * count}, {4, 2 * count}, {RewardId::Life, count}};
}

constexpr int kStars = 47;

void SetChestTables(WindowGame& game) {
  const std::vector<std::string> rows{"1,gold,8,100,1", "2,hammer,4,2,1", "3,life,7,1,1"};
  game.SetTable("ConfigStarChest", rows, 10, "1,never,1,1,0");
  game.SetTable("ConfigLevelChest", rows, 10, "4,never,1,1,5");
  game.SetTable("ConfigTreasureChest", rows, 3, "");
}

// On the map, with a chest window that has just opened.
void TapChest(WindowGame& game, ChestType type) {
  game.MarkGoods();
  if (type == ChestType::Timed) {
    UIManager::OpenTreasureChest(static_cast<int>(type));
  } else {
    game.Tap(type == ChestType::Star ? "StarBox" : "LevelBox");
  }
  game.WaitForWindow("TreasureChestWindow");
}

void OpenChest(WindowGame& game, ChestType type) {
  SetChestTables(game);
  User().AddUserStarBox(kStars);
  game.GoToMap();
  TapChest(game, type);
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
      EXPECT_EQ(game.Gained(), Draws(video ? 2 : 1)) << "before the game starts again";

      EXPECT_EQ(game.SavedGains(), Draws(video ? 2 : 1));
      EXPECT_EQ(User().GetUserStarBox(), star ? 27 : 47);
      EXPECT_EQ(User().GetNexMagicBoxLevel(), nextLevelChest + (star ? 0 : 10));
      EXPECT_EQ(User().GetUserBoxLife().back().name, star ? "开星星宝箱获得" : "开关卡宝箱获得");
    }
  }
}

// Each card shows the name of its row and what it gives.
TEST(TreasureChestWindow, EachCardShowsItsRow) {
  WindowGame game;
  OpenChest(game, ChestType::Star);
  TapWhenShown(game, "clickBtn");
  game.WaitUntil("the cards", [&] { return game.CanTap("clickBtn"); });
  std::vector<std::string> cards;
  for (const Ref<SceneObject>& rig : game.Part("bgImg")->Children()) {
    for (const Ref<SceneObject>& card : rig->Children()) {
      if (const Ref<SceneObject> title = card->Find("Title")) {
        cards.push_back(title->Get<Text>()->GetText() + " " + card->Child<Text>("Amount")->GetText());
      }
    }
  }
  EXPECT_THAT(cards, testing::ElementsAre("gold +100", "hammer +2", "life +1"));
}

// The offer is one video: neither a tap that lands as its button hides nor an answer that comes twice deals again.
TEST(TreasureChestWindow, ItsVideoDealsOnce) {
  WindowGame game;
  OpenChest(game, ChestType::Star);
  OpenAndClaim(game);
  TapWhenShown(game, "clickADBtn");
  TreasureChestWindow::Instance()->OnClickADOpen();
  TreasureChestWindow::Instance()->VideoCallBack();
  TapWhenShown(game, "clickBtn");
  game.Wait(6);
  EXPECT_EQ(game.Top(), "");
  EXPECT_EQ(game.SavedGains(), Draws(2));
  EXPECT_EQ(game.Host().SentCount(VorReceive::SendAndroid::ShowRewardedVideo), 1);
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

TEST(TreasureChestWindow, QuittingTheGameKeepsEitherTheChestOrEveryCardDealt) {
  for (const int deals : {0, 1, 2}) {
    WindowGame game;
    OpenChest(game, ChestType::Star);
    if (deals > 0) OpenAndClaim(game);
    if (deals > 1) game.Tap("clickADBtn");
    game.GetGame().Quit();
    EXPECT_EQ(game.SavedGains(), Draws(deals));
    EXPECT_EQ(User().GetUserStarBox(), deals > 0 ? 27 : 47);
  }
}

// Each save replaces one file, so a deal owed in one save is owed whole or not at all, whenever a kill comes.
TEST(TreasureChestWindow, OwesTheCardsOfADealInOneSave) {
  WindowGame game;
  OpenChest(game, ChestType::Star);
  game.WaitUntil("the open button", [&] { return game.CanTap("clickBtn"); });
  // A save moves its written file into place. The moves from are watched too, since inotify merges an event into an
  // unread one just like it.
  const int saves = inotify_init1(IN_NONBLOCK);
  inotify_add_watch(saves, (game.DataFolder() + "/Record").c_str(), IN_MOVED_FROM | IN_MOVED_TO);
  game.Tap("clickBtn");
  int ledgerSaves = 0;
  alignas(inotify_event) std::array<char, 4096> events;
  for (ssize_t size = 0; (size = read(saves, events.data(), events.size())) > 0;) {
    for (ssize_t at = 0; at < size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
      ledgerSaves += (event->mask & IN_MOVED_TO) && std::string_view(event->name) == "Owed.json";
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  close(saves);
  EXPECT_EQ(ledgerSaves, 1);
  EXPECT_EQ(game.SavedGains(), Draws(1));
}

// Where in the window the game is killed.
enum class Moment { Dropped, FirstDeal, VideoOffer, VideoDeal, ClaimEnd };

struct KillCase {
  ChestType type;
  Moment moment;
  bool video;         // watched before the moment
  double clockShift;  // at the next start
};

// What tells that each chest has been spent.
struct Chests {
  int stars = 0;
  int levelChest = 0;
  int timedChest = 0;

  static Chests Now() {
    return {User().GetUserStarBox(), User().GetNexMagicBoxLevel(), User().GetNextXinshibaoxiang()};
  }

  Chests Spent(ChestType type) const {
    Chests spent = *this;
    if (type == ChestType::Star) spent.stars -= UserData::GetUserStarBoxNeedNum();
    if (type == ChestType::Level) spent.levelChest += UserData::GetUseMagicBox();
    if (type == ChestType::Timed) spent.timedChest += UserData::GetXinshibaoxiangNum();
    return spent;
  }
  bool operator==(const Chests&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Chests& chests) {
    return out << fmt::format("{} stars, level chest at {}, timed chest at {}", chests.stars, chests.levelChest,
                              chests.timedChest);
  }
};

// Brings the window to the moment, and returns how many draws it has shown.
int GoTo(WindowGame& game, const KillCase& kill) {
  if (kill.moment == Moment::Dropped) return 0;
  TapWhenShown(game, "clickBtn");
  game.WaitUntil("the cards", [&] { return game.CanTap("clickBtn"); });
  if (kill.moment == Moment::FirstDeal) return 1;
  if (kill.type != ChestType::Timed) {
    TapWhenShown(game, "clickBtn");
    game.WaitUntil("the video offer", [&] { return game.CanTap("clickADBtn"); });
    if (kill.moment == Moment::VideoOffer) return 1;
  }
  if (kill.video) {
    game.Tap("clickADBtn");
    game.WaitUntil("the second cards", [&] { return game.CanTap("clickBtn"); });
    if (kill.moment == Moment::VideoDeal) return 2;
  }
  game.Tap(kill.type == ChestType::Timed || kill.video ? "clickBtn" : "topCloseBtn");
  game.Wait(0.1f);  // the end has begun
  return kill.video ? 2 : 1;
}

// A kill anywhere in the window leaves either an unopened chest and nothing of it, or a spent chest and every card that
// was shown, once; and so it stays with the clock set either way.
TEST(TreasureChestWindow, AKillLeavesEitherTheChestOrEveryCardShown) {
  constexpr double kDay = 24 * 3600;
  const KillCase cases[] = {
      {ChestType::Star, Moment::Dropped, false, 0},        {ChestType::Star, Moment::FirstDeal, false, kDay},
      {ChestType::Star, Moment::VideoOffer, false, -kDay}, {ChestType::Star, Moment::VideoDeal, true, 0},
      {ChestType::Star, Moment::ClaimEnd, true, kDay},     {ChestType::Star, Moment::ClaimEnd, false, -kDay},
      {ChestType::Level, Moment::VideoDeal, true, -kDay},  {ChestType::Timed, Moment::FirstDeal, false, -kDay},
      {ChestType::Timed, Moment::ClaimEnd, false, kDay},
  };
  for (const KillCase& kill : cases) {
    SCOPED_TRACE(testing::Message() << "chest " << static_cast<int>(kill.type) << " killed at "
                                    << static_cast<int>(kill.moment) << ", clock " << kill.clockShift);
    const TemporaryFolder data;
    RunOptions options{.dataFolder = data.Path()};
    Goods before;
    Chests chests;
    {
      WindowGame game(options);
      User().AddUserStarBox(kStars);
      game.GoToMap();
      before = WindowGame::Owned();
      chests = Chests::Now();
    }

    // The child tells, once at the moment, how many draws it has shown and where its own tables are, and stops there.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ChildProcess child([&](Tally&) {
      close(ends[0]);
      WindowGame game(options);
      SetChestTables(game);
      game.GoToMap();
      TapChest(game, kill.type);
      const std::string report = fmt::format("{} {}\n", GoTo(game, kill), game.levelFolder.Path());
      if (write(ends[1], report.data(), report.size()) < 0) _exit(EXIT_FAILURE);
      for (;;) pause();
    });
    close(ends[1]);
    std::string report;
    for (char c = 0; read(ends[0], &c, 1) == 1 && c != '\n';) report += c;
    close(ends[0]);
    child.Kill();
    ASSERT_EQ(child.Wait(), std::nullopt);
    ASSERT_FALSE(report.empty()) << "the child never came to its moment";
    std::istringstream fields(report);
    int shown = 0;
    std::string tables;
    fields >> shown >> tables;
    std::filesystem::remove_all(tables);

    options.now += kill.clockShift;
    WindowGame game(options);
    game.GoToMap();
    game.Wait(3);
    EXPECT_EQ(WindowGame::Owned(), [&] {
      Goods expected = before;
      for (const auto& [id, amount] : Draws(shown)) expected[id] += amount;
      return expected;
    }());
    EXPECT_EQ(Chests::Now(), shown > 0 ? chests.Spent(kill.type) : chests);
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
