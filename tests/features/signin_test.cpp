/*
 * Plays the sign-in window inside a whole game and checks what it shows and pays. One test claims
 * a gift on eight days in a row, with a restart before and after each claim; the other covers the
 * countdown and the button that doubles the gift. The tiles tell the state of the week, the user's
 * gold and boosters what was paid.
 */
#include "features/feature_game.h"

namespace qm {
namespace {

constexpr auto User = MapGame::User;
constexpr int kSecondsPerDay = 24 * 3600;

// The look of each tile: 1 to come, 2 today, 3 claimed.
std::string Tiles() {
  // A day with exactly one look adds one digit, so a day showing none or two changes the length
  // and fails the comparison.
  std::string looks;
  for (int day = 1; day <= 7; ++day) {
    for (int look = 1; look <= 3; ++look) {
      if (MapGame::Shows(fmt::format("Day{}/State{}", day, look))) looks += std::to_string(look);
    }
  }
  return looks;
}

void StartAgain(FeatureGame& game) {
  game.Restart();
  game.WaitForScene(ApplicationManager::LevelScene);
  game.WaitUntilReady();
  game.Wait(1);
}

TEST(Signin, SevenDaysAndTheEighth) {
  FeatureGame game;
  const struct {
    const char* tiles;
    int goldSoFar;
  } days[] = {{"2111111", 100}, {"3211111", 100}, {"3321111", 250}, {"3332111", 250},
              {"3333211", 450}, {"3333321", 450}, {"3333332", 750}, {"2111111", 850}};
  // Gold grows by 100, 0, 150, 0, 200, 0 and 300; on the eighth day the tiles begin anew and pay
  // 100 again.
  for (const auto& [tiles, goldSoFar] : days) {
    StartAgain(game);
    ASSERT_THAT(game.Windows(), ElementsAre("SigninWindow")) << tiles;
    EXPECT_EQ(Tiles(), tiles);
    game.Press("SigninWindow/MainBtn");
    game.Wait(5);
    EXPECT_EQ(User().GetUserGold(), goldSoFar) << tiles;

    // Restarting on the same day shows that the claim was saved.
    StartAgain(game);
    EXPECT_THAT(game.Windows(), IsEmpty()) << tiles;
    game.MoveClock(kSecondsPerDay);
  }
  for (const int booster : {2, 3, 4, 5, 6}) EXPECT_EQ(User().GetUserPropByID(booster), 1) << booster;
  EXPECT_EQ(game.Interstitials(), 8);
}

TEST(Signin, OnlyAWatchedVideoDoublesTheGift) {
  FeatureGame game;
  game.Open("SigninWindow");
  game.MoveClock(12 * 3600 - 30);
  game.Step();
  EXPECT_EQ(game.Says("TomorrowTime"), "00:00:30");
  EXPECT_EQ(game.Says("Day3/Amount"), "150");
  EXPECT_FALSE(game.Shows("Day2/Amount"));
  for (const VideoAnswer answer : {VideoAnswer::Fail, VideoAnswer::None}) {
    game.Host().SetVideoAnswer(answer);
    game.Press("SigninWindow/ADBtn");
    EXPECT_THAT(game.Windows(), ElementsAre("SigninWindow"));
    EXPECT_FALSE(User().GetTodaySinin());
  }
  game.Host().SetVideoAnswer(VideoAnswer::Ok);
  game.Press("SigninWindow/ADBtn");
  game.Wait(5);
  // Twice the 100 of day one, and paid once although three videos were asked for.
  EXPECT_EQ(User().GetUserGold(), 200);
  EXPECT_THAT(game.Windows(), IsEmpty());

  game.Open("SigninWindow");
  game.Wait(0.5f);
  EXPECT_EQ(Tiles(), "3211111");
}

}  // namespace
}  // namespace qm
