/*
 * Tests the small windows that open on the map: booster unlocks, chest tips, the loading spinner
 * and the timed chest. Each test sets up levels, stars or keys, opens a window and checks its
 * text, the list of open windows and what the player receives. Time is advanced with Wait for
 * animations and with MoveClock for hours.
 */
#include "features/feature_game.h"

namespace qm {
namespace {

using testing::HasSubstr;

constexpr auto User = MapGame::User;

TEST(PropUnlock, TheWinThatUnlocksABoosterGivesThreeOfIt) {
  for (const auto& [completed, booster] : {std::pair{7, 4}, {12, 5}, {17, 6}}) {
    // MapGame is used directly because FeatureGame enters the map in its constructor, while this
    // window has to come from an entry after a win. With 7 levels completed, the title names level
    // 8.
    MapGame game(completed);
    game.SpendOldChests();
    game.EnterAfterWin(1);
    game.WaitForWindow("PropUnlockWindow");
    EXPECT_THAT(game.Says("PropUnlockWindow/Title"), HasSubstr(fmt::format("第{}关", completed + 1)));
    EXPECT_EQ(FeatureGame::Pictures("PropUnlockWindow/Picture"), fmt::format("Prop/target_icon_{}c", booster));
    game.Tap("BtnOk");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shows("PropUnlockWindow"));
    EXPECT_EQ(User().GetUserPropByID(booster), 3);
  }
}

// Eight completed levels match none of the unlock points 7, 12 and 17.
TEST(PropUnlock, AtAnyOtherLevelItGivesNothing) {
  FeatureGame game;
  game.Open("PropUnlockWindow");
  game.Press("BtnClose");
  EXPECT_EQ(User().GetUserPropByID(6), 0);
  EXPECT_EQ(game.Interstitials(), 1);
}

TEST(PropUnlock, TheStartBoostersAreFramedInThePreLevelWindowOnce) {
  FeatureGame game(10);
  game.Press("BtnPlay");
  // The list runs from the lowest window to the topmost. The lower one stays visible but takes no
  // taps.
  ASSERT_THAT(game.Windows(), ElementsAre("PlayWindow", "PropUnlock2Window"));
  EXPECT_TRUE(game.Shows("PlayWindow"));
  EXPECT_FALSE(game.CanTap("PlayWindow/BtnPlay"));
  EXPECT_EQ(Scenes::Find("MaskBG")->LocalPosition(), Vec2(0, 118));
  game.Press("BtnOk");
  game.Press("PlayWindow/BtnClose");
  game.Press("BtnPlay");
  EXPECT_THAT(game.Windows(), ElementsAre("PlayWindow"));
}

TEST(Tips, AChestThatIsNotReadySaysWhatIsMissing) {
  FeatureGame game;
  User().AddUserStarBox(13);
  game.Press("StarBox");
  // 13 stars of 20 leave 7. The angle brackets belong to the colour tags and keep 17 or 70 from
  // matching.
  EXPECT_THAT(game.Says("StarChestTipWindow/Info"), HasSubstr(">7<"));
  game.Press("BtnOk");
  game.Press("LevelBox");
  EXPECT_EQ(game.Says("LevelChestTipWindow/Info"), "达到 <color=#BA07B6>10关</color> 后可开启!");
  EXPECT_EQ(game.Interstitials(), 1);
  game.Back();
  EXPECT_THAT(game.Windows(), IsEmpty());
}

TEST(Tips, TheShortTipClosesByItselfAndTheSpinnerKeepsTurning) {
  FeatureGame game;
  game.Open("ADSTipWindow");
  const Ref<SceneObject> spinner = game.Open("ShopLoadingWindow")->Child("Loading");
  game.Wait(0.7f);
  EXPECT_THAT(game.Windows(), ElementsAre("ADSTipWindow", "ShopLoadingWindow"));
  game.Wait(0.7f);
  EXPECT_THAT(game.Windows(), ElementsAre("ShopLoadingWindow"));
  const float before = spinner->Rotation();
  game.Step(6);
  // Six frames at 5 degrees each, in the negative direction.
  EXPECT_NEAR(spinner->Rotation() - before, -30, 0.1);
}

TEST(TimedChest, OpensOnlyWithAllKeys) {
  FeatureGame game(26);
  User().AddXianshibaoxiangYaoshiNum(4);
  game.Press("Xianshi");
  EXPECT_EQ(game.Says("UnFullProgress/Label"), "4/10");
  EXPECT_FLOAT_EQ(Scenes::Find("UnFullProgress/Fill")->Get<Image>()->FillAmount(), 0.4f);
  EXPECT_FALSE(game.CanTap("XianshibaoxiangWindow/BtnOpen"));
  game.Press("BtnClose");
  EXPECT_THAT(game.Windows(), IsEmpty());

  User().AddXianshibaoxiangYaoshiNum(6);
  game.Open("XianshibaoxiangWindow");
  game.Press("XianshibaoxiangWindow/BtnOpen");
  EXPECT_THAT(game.Windows(), ElementsAre("TreasureChestWindow"));
}

TEST(TimedChest, ClosesWhenItsTimeRunsOutAndLeavesTheNextChestItsFullTime) {
  FeatureGame game(26);
  game.Press("Xianshi");
  EXPECT_THAT(game.Says("UnFullTime"), testing::StartsWith("71:59:"));
  game.MoveClock(72 * 3600);
  game.Wait(2);
  EXPECT_THAT(game.Windows(), IsEmpty());
  // The hour passes with no new chest opened, so it must not be taken from the next chest's 72.
  game.MoveClock(3600);
  EXPECT_EQ(User().GetXianshibaoxiangTime(), "72:00:00");
}

}  // namespace
}  // namespace qm
