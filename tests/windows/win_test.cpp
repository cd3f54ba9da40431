#include "board/rules/level_manage.h"
#include "board/scene/flow/game_scene.h"
#include "engine/motion/skeleton.h"
#include "windows/win/win_offer.h"
#include "windows/win/win_window.h"
#include "windows/window_game.h"

namespace qm {
namespace {

// Wins a level when the day's star offers are used up and the table holds only this reward.
void WinWithOffer(WindowGame& game, const RewardObj& reward) {
  game.SetTable("ConfigWinAD", {}, 10, fmt::format("1,1,{},{}", reward.rewardID, reward.rewardNum));
  for (int offer = 0; offer < 3; ++offer) User().AddWinADStar();
  game.StartShortLevel(true);
  game.PlayLastMove("WinWindow");
  game.MarkGoods();
}

// What the star rigs on the window play: the sockets, then one for each star shown.
std::vector<std::string> StarAnimations(const WindowGame& game) {
  std::vector<std::string> playing;
  for (const auto& rig : game.Part("Stage")->Children()) playing.push_back(rig->Get<Skeleton>()->CurrentAnimation());
  return playing;
}

TEST(WinWindow, RecordsTheWinReturnsTheLifeAndWaitsForTheStars) {
  WindowGame game;
  User().AddGameLoseNum();
  game.MarkGoods();
  game.StartShortLevel(true);
  game.PlayLastMove("WinWindow");
  EXPECT_EQ(game.Label("nomalImage/Title"), "第997关");
  EXPECT_EQ(game.Label("scoreText"), std::to_string(game.Score()));

  game.Tap("WinWindow/BtnPlay");
  game.Back();
  EXPECT_EQ(game.Top(), "WinWindow");
  game.Wait(2);
  game.Tap("WinWindow/BtnPlay");
  game.WaitForScene("LevelScene");

  EXPECT_EQ(game.SavedGains(), Goods{});
  EXPECT_EQ(User().GetUserLevel(), 997);
  EXPECT_EQ(User().GetGameWinNum(), 1);
  EXPECT_EQ(User().GetGameLoseNum(), 0);
}

// The win gives back the life that the level's start took, whatever infinite lives have done since.
TEST(WinWindow, GivesBackOnlyTheLifeThatTheLevelTook) {
  const struct {
    bool atStart;
    bool atWin;
  } cases[] = {{false, false}, {true, true}, {true, false}, {false, true}};
  for (const auto& [atStart, atWin] : cases) {
    SCOPED_TRACE(testing::Message() << "infinite lives at the start " << atStart << ", at the win " << atWin);
    WindowGame game;
    User().DelUserLife(2);
    if (atStart) User().AddInfiniteLifeTime(1);
    game.MarkGoods();
    game.StartShortLevel(true);
    if (atStart && !atWin) game.MoveClock(61);
    if (atWin && !atStart) User().AddInfiniteLifeTime(1);
    ASSERT_EQ(User().GetInfiniteLife(), atWin);
    game.PlayLastMove("WinWindow");
    game.Wait(3);
    game.Tap("WinWindow/BtnPlay");
    game.WaitForScene("LevelScene");
    EXPECT_EQ(game.SavedGains(), Goods{});
  }
}

// The first three wins of a day short of three stars offer the missing ones, watched or not; later wins a reward.
TEST(WinWindow, OffersTheMissingStarsOnTheFirstThreeWinsOfADay) {
  for (const int offered : {2, 3}) {
    WindowGame game;
    game.SetTable("ConfigWinAD", {}, 10, "1,1,4,1");
    for (int offer = 0; offer < offered; ++offer) User().AddWinADStar();
    game.StartShortLevel(true);
    game.PlayLastMove("WinWindow");
    ASSERT_LT(User().nowStar, 3);
    game.Tap("BtnAD");
    EXPECT_EQ(AdsSdkMgr::Instance()->ADLocaltion,
              offered < 3 ? EMAdLocaltion::winfreestars : EMAdLocaltion::winpropprop4);
    game.Reload();
    EXPECT_EQ(User().GetWinADStarNum(), 3);
  }
}

TEST(WinWindow, AVideoDuringOrAfterTheRevealRaisesTheLevelToThreeStars) {
  for (const bool during : {true, false}) {
    WindowGame game;
    game.StartShortLevel(true);
    game.PlayLastMove("WinWindow");
    ASSERT_LT(User().nowStar, 3);
    EXPECT_EQ(game.Label("adNumText"), fmt::format("+{}", 3 - User().nowStar));
    during ? game.Tap("BtnAD") : game.WatchVideo("BtnAD", EMAdLocaltion::winfreestars);
    game.Tap("WinWindow/BtnPlay");
    ASSERT_EQ(game.Top(), "WinWindow");
    game.Wait(3);

    EXPECT_THAT(StarAnimations(game),
                testing::ElementsAre("sockets", "daxing_glow01", "daxing_glow02", "daxing_glow03"));
    EXPECT_FALSE(game.CanTap("BtnAD"));

    game.Tap("WinWindow/BtnClose");
    game.WaitForMap();
    game.Reload();
    EXPECT_EQ(User().GetUserStarBox(), 3);
    EXPECT_EQ(User().GetWinADStarNum(), 1);
  }
}

// Stars come from the score at the win, a video, or blasts that still raise the score under the window.
TEST(WinWindow, TheStarsOfAWinSurviveAKillBeforeTheMap) {
  enum class More { None, Video, Score };
  for (const More more : {More::None, More::Video, More::Score}) {
    WindowGame game;
    game.StartShortLevel(true);
    game.PlayLastMove("WinWindow");
    if (more == More::Video) game.Tap("BtnAD");
    if (more == More::Score) {
      GameScene::Instance()->toScore = LevelManage::Instance()->levelMasteryScore3 + 1;
      game.Wait(3);
      ASSERT_EQ(User().nowStar, 3);
    }
    const int stars = User().nowStar;
    game.Reload();
    game.GoToMap(WindowGame::kLevel);
    EXPECT_EQ(User().GetUserStarBox(), stars) << static_cast<int>(more);
  }
}

// A skipped sweep can leave blasts scoring under the window. Each star they earn is shown, and the offer of stars
// shrinks with what is missing, until nothing is and no video can be spent on it.
TEST(WinWindow, StarsEarnedUnderTheOfferAreShownAndLeaveItNothingToSell) {
  WindowGame game;
  game.StartShortLevel(true);
  game.PlayLastMove("WinWindow");
  ASSERT_LT(User().nowStar, 2);
  game.Wait(3);  // the reveal is over
  const LevelData& level = *LevelManage::Instance();
  GameScene::Instance()->toScore = level.levelMasteryScore2 + 1;
  game.Wait(1);
  EXPECT_EQ(game.Label("adNumText"), "+1");

  GameScene::Instance()->toScore = level.levelMasteryScore3 + 1;
  game.Wait(3);
  EXPECT_FALSE(game.CanTap("BtnAD"));
  WinWindow::Instance()->OnClickAD();  // as a tap that lands in the frame the last star is earned
  EXPECT_NE(AdsSdkMgr::Instance()->ADLocaltion, EMAdLocaltion::winfreestars);
  EXPECT_THAT(StarAnimations(game), testing::ElementsAre("sockets", "daxing_glow01", "daxing_glow02", "daxing_glow03"));
}

TEST(WinWindow, EachRewardHasItsVideoAndSurvivesPlayInMidFlight) {
  using enum EMAdLocaltion;
  const std::pair<RewardObj, EMAdLocaltion> offers[] = {
      {{1, 1}, winpropprop1},       {{2, 1}, winpropprop2},       {{3, 1}, winpropprop3},
      {{4, 2}, winpropprop4},       {{5, 1}, winpropprop5},       {{6, 1}, winpropprop6},
      {{7, 2}, winpropproplife},    {{8, 20}, winproppropcoins1}, {{8, 21}, winproppropcoins2},
      {{8, 50}, winproppropcoins3}, {{8, 51}, winproppropcoins4}};
  for (const auto& [reward, location] : offers) {
    WindowGame game;
    WinWithOffer(game, reward);
    game.WatchVideo("BtnAD", location);
    game.Back();
    EXPECT_EQ(game.Top(), "WinWindow") << "only Play leaves during the flight";
    game.Tap("WinWindow/BtnPlay");
    game.WaitForScene("LevelScene");
    EXPECT_EQ(game.SavedGains(), (Goods{{reward.rewardID, reward.rewardNum}}));
  }
}

TEST(WinWindow, HammeringPaysAndAdvancesOnce) {
  for (const std::uint64_t seed : {1, 2, 3, 4}) {
    WindowGame game({.seed = seed});
    WinWithOffer(game, {4, 1});
    game.Tap("BtnAD");
    if (seed % 2 == 0) game.Wait(3);  // it has landed
    game.Hammer("WinWindow", {"BtnAD", "BtnPlay", "BtnClose", WindowGame::kBackKey});
    game.WaitForScene("LevelScene");
    EXPECT_EQ(game.SavedGains(), (Goods{{4, 1}}));
    EXPECT_EQ(User().GetUserLevel(), 997);
  }
}

// The offer is one video: neither a tap that lands as its button hides nor an answer that comes twice pays again.
TEST(WinWindow, ItsVideoPaysOnce) {
  WindowGame game;
  WinWithOffer(game, {4, 1});
  game.Tap("BtnAD");
  WinWindow::Instance()->OnClickAD();
  WinWindow::Instance()->ADCallBack();
  game.Wait(3);
  game.Tap("WinWindow/BtnPlay");
  game.WaitForScene("LevelScene");
  EXPECT_EQ(game.SavedGains(), (Goods{{4, 1}}));
}

TEST(WinWindow, TheFirstLevelLeadsStraightToTheSecond) {
  WindowGame game;
  game.Open("WinWindow");
  game.Wait(1);
  game.Tap("WinWindow/BtnPlay");
  game.WaitForScene("GameScene");
  EXPECT_EQ(User().GetUserSelectLevel(), 2);
}

TEST(WinWindow, TheLastLevelStartsTheChampionStages) {
  WindowGame game;
  User().SetUserLevel(1499);
  for (const int stage : {1, 2}) {
    game.Open("WinWindow");
    EXPECT_EQ(game.Shows("stagelImage"), stage == 2);
    EXPECT_EQ(User().GetUserLevel(), 1500);
    EXPECT_EQ(User().GetUserStageLevel(), stage);
    UIManager::CloseAllUI();
  }
}

// Stars count only a score above the three-star mark, but a score on it is offered a reward and not the last star.
TEST(WinOffer, OffersStarsOnlyBelowTheThreeStarScore) {
  WindowGame game;
  game.SetTable("ConfigWinAD", {}, 10, "1,1,4,1");
  User().score3Star = 40000;
  for (const auto& [stars, score, offersStars] : {std::tuple{2, 39999, true}, {2, 40000, false}, {3, 40001, false}}) {
    User().nowStar = stars;
    User().toScore = score;
    EXPECT_EQ(!WinOffer::Choose().reward, offersStars) << stars << " stars, " << score;
  }
}

TEST(WinOffer, GroupsAreDrawnByWeightAndLossesRuleOutTheLowerOnes) {
  WindowGame game;
  game.SetTable("ConfigWinAD", {"1,2,1,1", "2,1,2,1", "3,1,3,1"}, 10, "0,9,8,1");
  const std::array<double, 3> shares[] = {{0.5, 0.25, 0.25}, {0.5, 0.25, 0.25}, {0, 0.5, 0.5}, {0, 0, 1}};
  for (int losses = 0; losses < 4; ++losses) {
    std::array<double, 3> drawn{};
    for (int draw = 0; draw < 4000; ++draw) drawn.at(WinOffer::DrawReward(losses).rewardID - 1) += 1. / 4000;
    EXPECT_THAT(drawn, testing::Pointwise(testing::DoubleNear(0.03), shares[losses])) << losses << " losses";
  }
}

}  // namespace
}  // namespace qm
