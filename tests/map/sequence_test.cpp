// What the map shows when it opens, and its guides.
#include <gmock/gmock.h>

#include "data/player/user_data_difficult.h"
#include "data/tables.h"
#include "engine/motion/skeleton.h"
#include "engine/sound/audio_source.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/ui/ui_manager.h"
#include "map/hub/level_scene_guid.h"
#include "map/hub/level_scroll_view.h"
#include "support/map_game.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Animation(const std::string& rig) { return Scenes::Find(rig)->Get<Skeleton>()->CurrentAnimation(); }
std::string PlayFace() { return Animation("BtnPlay/Face"); }

bool Sounds(AudioKey key) {
  return std::ranges::any_of(Audio::Sources(), [&](const Ref<AudioSource>& source) {
    return source && source->IsPlaying() && source->GetClip()->path == "Audio/" + AudioPlayManager::ClipName(key);
  });
}

TEST(PostLevel, PaysStarsKeyPiggyBankAndStreakInThatOrderWhileTheButtonsWait) {
  MapGame game(55);
  UserData& user = game.User();
  game.SpendOldChests();
  game.EnterAfterWin(3);
  EXPECT_FALSE(game.CanTap("BtnPlay"));

  const auto paid = [&] {
    return std::vector{user.GetUserStarBox(), user.GetXianshibaoxiangYaoshiNum(), user.GetJinzhuGold(),
                       user.GetNowWinningStreak()};
  };
  game.WaitUntil("three stars", [&] { return user.GetUserStarBox() == 3; });
  EXPECT_THAT(paid(), ElementsAre(3, 0, 0, 0));
  EXPECT_EQ(game.Says("StarBox/Nomal/Label"), "3/20");
  EXPECT_TRUE(game.Shows("fx_ui_yaoshi"));
  game.WaitUntil("the piggy bank", [&] { return user.GetJinzhuGold() > 0; });
  EXPECT_EQ(user.GetNowWinningStreak(), 0);
  game.WaitUntil("the streak", [&] { return user.GetNowWinningStreak() > 0; });
  EXPECT_EQ(PlayFace(), "huangguan01");
  EXPECT_EQ(game.Says("BtnPlay/Label"), "关卡55");

  game.WaitUntilReady();
  EXPECT_THAT(paid(), ElementsAre(3, 1, 600, 1));
  EXPECT_EQ(game.Says("BtnPlay/Label"), "关卡56");
  EXPECT_THAT(game.Windows(), ElementsAre("LianshengWindow"));
}

// The first level leads straight to the second, so the map that follows owes the stars of both.
TEST(PostLevel, StarsOfAWinWithNoMapBetweenAreInTheChestBeforeTheNewOnesFly) {
  MapGame game(2);
  game.SpendOldChests();
  LevelSceneEvent::OweMoreStars(1);
  game.EnterAfterWin(2);
  game.Wait(0.1f);
  EXPECT_EQ(game.User().GetUserStarBox(), 1);
  EXPECT_EQ(game.Says("StarBox/Nomal/Label"), "1/20");
  game.WaitUntilReady();
  EXPECT_EQ(game.User().GetUserStarBox(), 3);
  EXPECT_EQ(game.Says("StarBox/Nomal/Label"), "3/20");
}

TEST(PostLevel, ShowsAtMostOnePopUp) {
  const struct {
    int completed;
    int piggyBank;
    int stage;
    std::vector<std::string> windows;
  } cases[] = {
      {4, 0, 0, {}},
      {5, 0, 0, {"SigninWindow"}},
      {6, 0, 0, {}},
      {7, 0, 0, {"PropUnlockWindow"}},
      {11, 0, 0, {}},
      {12, 0, 0, {"PropUnlockWindow"}},
      {16, 0, 0, {}},
      {17, 0, 0, {"PropUnlockWindow"}},
      {58, 5800, 0, {"JinzhuWindow"}},
      {60, 5800, 0, {}},
      {98, 0, 0, {"LianshengWindow"}},
      {99, 0, 0, {}},
      {101, 0, 0, {}},
      {120, 5800, 0, {"JinzhuWindow"}},
      {140, 5800, 0, {}},
      {360, 5800, 0, {"JinzhuWindow"}},
      {400, 5800, 0, {}},
      {1500, 5800, 1, {"ChampionLevelTipWindow"}},
      {1500, 0, 2, {}},
  };
  for (const auto& [completed, piggyBank, stage, windows] : cases) {
    SCOPED_TRACE(completed);
    MapGame game(completed);
    game.SpendOldChests();
    game.User().AddJinzhuGoldCDK(piggyBank);
    game.User().SetUserStageLevel(stage);
    game.EnterAfterWin(2);
    game.WaitUntilReady();
    EXPECT_EQ(game.Windows(), windows);
    EXPECT_EQ(game.Shows("JinzhuFull"), piggyBank > 0);
  }
}

// The streak window shows the first three wins in a row, up to level 99; the crown keeps its last face beyond them.
TEST(PostLevel, ShowsTheStreakWindowForTheFirstThreeWinsInARow) {
  const struct {
    int streak;  // after the win
    std::vector<std::string> windows;
    const char* face;
  } cases[] = {
      {1, {"LianshengWindow"}, "huangguan01"},
      {3, {"LianshengWindow"}, "huangguan03"},
      {4, {}, "huangguan033"},
  };
  for (const auto& [streak, windows, face] : cases) {
    SCOPED_TRACE(streak);
    MapGame game(79);
    game.SpendOldChests();
    for (int win = 1; win < streak; ++win) game.User().AddWinningStreak();
    game.EnterAfterWin(2);
    game.WaitUntilReady();
    EXPECT_EQ(game.User().GetNowWinningStreak(), streak);
    EXPECT_EQ(game.Windows(), windows);
    EXPECT_EQ(PlayFace(), face);
  }
}

// A win earns a key from the level at which the chest appears, until the chest holds the ten that open it.
TEST(PostLevel, EarnsAKeyFromTheTimeLimitedChestsLevelUntilItHoldsTen) {
  const struct {
    int keys;
    int after;
  } cases[] = {{0, 1}, {9, 10}, {10, 10}};
  for (const auto& [keys, after] : cases) {
    SCOPED_TRACE(keys);
    MapGame game(0);
    game.User().SetUserLevel(game.User().GetNextXinshibaoxiang());
    game.SetStoryTold(true);
    game.User().AddXianshibaoxiangYaoshiNum(keys);
    game.EnterAfterWin(1);
    game.WaitUntilReady();
    EXPECT_EQ(game.User().GetXianshibaoxiangYaoshiNum(), after);
  }
}

// The star chest is full from twenty stars; the level chest bursts open on the map of the win that reaches its level.
TEST(ChestIcons, TurnFullAtTwentyStarsAndBurstAtTheLevelChestsLevel) {
  for (const int stars : {19, 20}) {
    SCOPED_TRACE(stars);
    MapGame game(3);
    game.User().AddUserStarBox(stars);
    game.EnterReady();
    const bool full = game.Shows("StarBox/Full");
    EXPECT_EQ(full ? "full" : game.Says("StarBox/Nomal/Label"), stars < 20 ? "19/20" : "full");
    EXPECT_NE(full, game.Shows("StarBox/Nomal"));
  }
  for (const int toChest : {2, 1}) {  // levels to play until the level chest's
    SCOPED_TRACE(toChest);
    MapGame game(0);
    game.User().SetUserLevel(game.User().GetNexMagicBoxLevel() - toChest);
    game.SetStoryTold(true);
    game.EnterAfterWin(1);
    game.WaitUntil("the stars", [&] { return game.User().GetUserStarBox() == 1; });
    EXPECT_EQ(game.Shows("LevelBox/fx_ui_xianshibaoxiang_boomlizi"), toChest == 1);
    EXPECT_EQ(game.Shows("LevelBox/Full"), toChest == 1);
    game.WaitUntilReady();
  }
}

// The star that makes twenty opens the star chest with its sound, and the win that fills the piggy bank gulps into the
// full one; the star and the gold short of them do neither.
TEST(PostLevel, OpensTheStarChestAndThePiggyBankAsTheyFill) {
  for (const bool fills : {false, true}) {
    SCOPED_TRACE(fills);
    MapGame game(55);
    UserData& user = game.User();
    game.SpendOldChests();
    user.AddUserStarBox(fills ? 17 : 16);
    user.AddJinzhuGoldCDK(fills ? 5400 : 5399);  // and a three-star win brings 600
    const int gold = user.GetJinzhuGold();
    game.EnterAfterWin(3);
    game.WaitUntil("the last star", [&] { return user.GetUserStarBox() == (fills ? 20 : 19); });
    EXPECT_EQ(Sounds(AudioKey::ui_chest_open), fills);
    EXPECT_EQ(Animation("StarBox/Rig"), fills ? "open" : "stand");
    game.WaitUntil("the piggy bank", [&] { return user.GetJinzhuGold() > gold; });
    const std::string pig = fills ? "JinzhuFull/Rig" : "Jinzhu/Rig";
    ASSERT_TRUE(game.Shows(pig));
    EXPECT_EQ(Animation(pig), "shouji");
    game.WaitUntilReady();
  }
}

// The win of the last level turns the Play button golden; a champion's later wins leave it yellow.
TEST(PostLevel, TurnsThePlayButtonGoldenOnTheWinThatMakesAChampion) {
  for (const int stage : {0, 1}) {
    SCOPED_TRACE(stage);
    MapGame game(UserData::GetMaxLevel());
    game.SpendOldChests();
    game.User().SetUserStageLevel(stage);
    game.EnterAfterWin(2);
    game.WaitUntil("the streak", [&] { return game.User().GetNowWinningStreak() > 0; });
    EXPECT_EQ(PlayFace(), stage == 0 ? "green_yellow_huangguan01" : "yellow_huangguan01");
    game.WaitUntilReady();
  }
}

TEST(PostLevel, IntroducesTheTimeLimitedChest) {
  MapGame game(0);
  game.User().SetUserLevel(game.User().GetNextXinshibaoxiang() - 1);
  game.SetStoryTold(true);
  game.EnterAfterWin(1);
  game.WaitUntilReady();
  EXPECT_THAT(game.Windows(), ElementsAre("XianshibaoxiangWindow"));
  EXPECT_EQ(game.User().GetXianshibaoxiangYaoshiNum(), 0);
}

TEST(PostLevel, TheDevelopersWinGoesOnIntoTheChampionStages) {
  MapGame game(1500, {.dev = true});
  game.SpendOldChests();
  game.User().SetUserStageLevel(4);
  game.EnterReady();
  EXPECT_EQ(PlayFace(), "yellow_huangguan_anniu");
  game.Tap("BtnWin");
  game.Wait(8);
  EXPECT_EQ(game.Says("BtnPlay/Label"), "冠军关卡5");
  EXPECT_EQ(PlayFace(), "yellow_huangguan01");
  EXPECT_EQ(game.User().GetUserStarBox(), 3);
  EXPECT_THAT(game.Windows(), IsEmpty());
}

TEST(MapEntry, ShowsNoResultsAfterALossAChallengeOrTheSplash) {
  MapGame game(7);
  game.User().nowStar = 2;
  game.EnterReady();
  EXPECT_THAT(game.Windows(), IsEmpty());

  UserDataDifficult::Instance()->isDifficultLevel = true;
  game.EnterReady();
  EXPECT_THAT(game.Windows(), ElementsAre("DifficultLevelWindow"));

  game.Restart();
  game.WaitUntilReady();
  EXPECT_THAT(game.Windows(), ElementsAre("SigninWindow"));
  EXPECT_EQ(game.User().GetUserStarBox(), 0);
}

// The day's sign-in is offered as the game opens from five completed levels.
TEST(MapEntry, OffersTheSigninAsTheGameOpensFromFiveLevels) {
  for (const int completed : {4, 5}) {
    SCOPED_TRACE(completed);
    MapGame game(completed);
    game.Restart();
    game.WaitUntilReady();
    EXPECT_EQ(game.Windows(), completed < 5 ? std::vector<std::string>{} : std::vector<std::string>{"SigninWindow"});
  }
}

TEST(MapGuides, ComeOneAWinOnceEachAndHoldThePageUntilTheChestIsTapped) {
  MapGame game(9);
  for (int i = 0; i < 20; ++i) game.User().AddUserStarBox();
  for (const auto& [guide, chest] : {std::pair{"LevelBoxOpenGuid", "LevelBox"}, {"StarBoxOpenGuid", "StarBox"}}) {
    game.EnterAfterWin(1);
    // The back key lifts the mask, and the player wanders off before the guide begins.
    game.Back();
    game.Drag({200, 500}, {600, 500});
    game.WaitUntilReady();
    ASSERT_TRUE(game.Shows(guide));
    game.Drag({200, 500}, {600, 500});
    EXPECT_EQ(Scenes::FindComponent<LevelScrollView>()->GetPageNum(), LevelScene::kHomePage);
    EXPECT_FALSE(game.CanTap("BtnPlay") || game.CanTap("TabShop"));

    game.Tap(chest);
    game.WaitForWindow("TreasureChestWindow");
    EXPECT_FALSE(game.Shows(guide) || game.Shows("GuidMask"));
    UIManager::CloseAllUI();
  }
  game.EnterAfterWin(1);
  game.WaitUntilReady();
  EXPECT_FALSE(LevelSceneGuid::Instance()->isGuiding());
}

}  // namespace
}  // namespace qm
