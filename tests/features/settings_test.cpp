/*
 * Covers the settings window and the ones for rating, privacy and leaving a level. The tests press
 * buttons and then look at saved records, the addresses handed to the host, the open windows or
 * the drawn pixels. Most run on the map; the last one plays on a board, since leaving counts as a
 * loss only there.
 */
#include "data/player/user_data_difficult.h"
#include "engine/run/application.h"
#include "engine/run/display.h"
#include "features/feature_game.h"
#include "features/settings/setting_window.h"
#include "support/board_game.h"

namespace qm {
namespace {

constexpr auto User = MapGame::User;

TEST(Settings, TheSwitchesSurviveARestart) {
  for (const auto& [button, mark] : {std::pair{"BtnMusic", "MusicClose"}, {"BtnSFX", "SFXClose"}}) {
    FeatureGame game;
    game.Press("BtnSetting");
    game.Press(button);
    EXPECT_TRUE(game.Shows(mark));

    game.Restart();
    game.Open("SettingWindow");
    EXPECT_TRUE(game.Shows(mark));
    EXPECT_EQ(GameEntry::GetMusic(), !game.Shows("MusicClose"));
    // Exactly one of the two is off, so a switch must not affect the other.
    EXPECT_NE(GameEntry::GetMusic(), GameEntry::GetSFX());
    game.Press(button);
    EXPECT_FALSE(game.Shows(mark));
  }
}

// A switch that is off shows its off mark alone: drawn with the parts of the on switch left out, the window looks the
// same. The on knob once showed its rim above and below the end of the off switch's shorter track.
TEST(Settings, ASwitchedOffRowShowsOnlyTheOffSwitch) {
  constexpr int kLevels = 3;  // that two drawings of one picture may differ by
  FeatureGame game;
  game.Press("BtnSetting");
  game.Press("BtnMusic");
  game.Press("BtnSFX");
  game.Wait(1);
  Display& display = game.GetDisplay();
  // The lambda returns by value, so the second drawing cannot overwrite the first. No frame is
  // stepped between the two, which leaves the hidden parts as the only change.
  const auto draw = [&] {
    display.Draw(game.GetGame());
    return display.Pixels();
  };
  const std::vector<std::uint8_t> off = draw();
  for (const char* row : {"BtnMusic", "BtnSFX"}) {
    for (const char* onPart : {"Icon", "Toggle"}) Scenes::Find(row)->Child(onPart)->SetActive(false);
  }
  const std::vector<std::uint8_t> offAlone = draw();
  ASSERT_EQ(off.size(), offAlone.size());
  int differing = 0;
  // Pixels are three bytes each, and one counts once however many of its channels differ. 200
  // against 203 still passes, 204 does not.
  for (size_t at = 0; at < off.size(); at += 3) {
    bool differs = false;
    for (size_t channel = at; channel < at + 3; ++channel)
      differs |= std::abs(off[channel] - offAlone[channel]) > kLevels;
    differing += differs;
  }
  EXPECT_EQ(differing, 0);
}

TEST(Settings, SupportWritesAMailAndTheEmptyRatingLinkOpensNothing) {
  FeatureGame game;
  game.Press("BtnSetting");
  game.Press("BtnRateus");
  game.Press("BtnSupport");
  // The mail is the only entry, which also proves that the rating button pressed before it opened
  // nothing.
  EXPECT_THAT(game.Host().OpenedUrls(),
              ElementsAre("mailto:support@example.com?subject=%E2%98%85Quillmere%E2%98%85%20Support%20Mail&body=" +
                          std::string(32, '-') + std::string(Application::Version()) + "%0D%0A"));
  // A space becomes %20 and a real plus %2B, so neither can be mistaken for the other.
  EXPECT_EQ(SettingWindow::MyEscapeURL("a+b &c"), "a%2Bb%20%26c");
  game.Press("BtnBack");
  EXPECT_THAT(game.Windows(), IsEmpty());
}

TEST(RateUs, OnlyTheRateButtonCountsAsRated) {
  // Declared before the game, so the folder outlives it.
  const TemporaryFolder folder;
  RunOptions options;
  options.resourceFolders.push_back(folder.Write(
      "Data/Links.json", R"({"supportMailbox": "", "privacyPage": "", "ratingLink": "https://example.com/rate"})"));
  FeatureGame game(8, options);
  game.Open("RateUsWindow");
  game.Press("BtnClose");
  EXPECT_FALSE(User().GetRateUs());
  game.Open("RateUsWindow");
  game.Press("BtnOk");
  EXPECT_TRUE(User().GetRateUs());
  EXPECT_THAT(game.Host().OpenedUrls(), ElementsAre("https://example.com/rate"));
  EXPECT_THAT(game.Windows(), IsEmpty());
}

TEST(Privacy, ClosingItLetsTheBootGoOnAndIsHarmlessElsewhere) {
  MapGame game(3);
  game.Open("PrivacyPolicyWindow");
  game.Tap("BtnPolicy");
  EXPECT_THAT(game.Host().OpenedUrls(), ElementsAre("https://example.com/quillmere/privacy"));
  game.Tap("BtnOk");
  // The default is true, so this passes only if closing the window really stored false.
  EXPECT_FALSE(RecordManager::GetBoolRecord("UserData", "IsShowPrivacyPolic", true));
  game.WaitForScene(ApplicationManager::LevelScene);
  game.Open("PrivacyPolicyWindow");
  game.Tap("BtnClose");
  EXPECT_THAT(game.Windows(), IsEmpty());
}

TEST(ExitGame, QuittingIsALossUnlessAStreakIsAtStake) {
  // With a streak of 2 the player is first warned in another window, and no loss is counted yet. A
  // challenge level skips that warning and counts the loss at once.
  const struct {
    int streak;
    bool challenge;
    const char* next;
    int losses;
  } cases[] = {{0, false, "RePlayWindow", 1}, {2, false, "ExitGameLianshengWindow", 0}, {2, true, "RePlayWindow", 1}};
  for (const auto& [streak, challenge, next, losses] : cases) {
    BoardGame game;
    game.HoldBoot();
    RecordManager::SaveRecord("UserData", "NowWinningStreak", streak);
    game.board.StartLevel(challenge ? 1 : 55, challenge);
    game.board.WaitUntilIdle();
    game.Back();
    game.WaitForWindow("ExitGameWindow");
    game.Tap("BtnOk");
    game.WaitForWindow(next);
    EXPECT_EQ(game.Windows().back(), next);
    EXPECT_EQ(User().GetGameLoseNum(), losses);
  }
}

}  // namespace
}  // namespace qm
