// Starting a level, running out of moves, retrying and quitting.
#include "engine/motion/skeleton.h"
#include "platform/bridge/vor_receive.h"
#include "windows/streak/liansheng_window.h"
#include "windows/window_game.h"

namespace qm {
namespace {

// Plays through the windows around a level: starting it, running out of moves, buying more,
// retrying, quitting and the streak. A WindowGame is built first, because the calls to User() and
// Challenges() work on the state of the running game. A test then prepares that state, opens or
// taps its way to a window, waits for the window or scene, and reads the outcome. Costs are read
// as a difference: MarkGoods sets the baseline, so whatever is given to the player beforehand
// stays out of SavedGains. Where buttons are hammered over several seeds, a set of endings proves
// that the seeds reached the different outcomes.
void SetStreak(int wins) {
  // The wins are added to the streak that is already there, and nothing is reset. A count of zero
  // or below adds none, but the completed level is still set, so a test that needs another level
  // sets it after this call.
  User().SetUserLevel(WindowGame::kLevel - 1);
  while (wins-- > 0) User().AddWinningStreak();
}

// Tells from the text of the pieces whether the board holds a piece marked ":C". Both waits come
// before the read, so it can be called straight after a tap that starts a level, while the scene
// is still changing and pieces are still moving.
bool BoardHasColourBall(WindowGame& game) {
  game.WaitForScene("GameScene");
  game.board.WaitUntilSettled();
  return game.Pieces().find(":C") != std::string::npos;
}

// Opens the window twice. The first time the booster is chosen and the window left by the back
// key, the second time it is chosen again and Play is hammered. Five boosters are given before
// MarkGoods, so the final difference shows what the start took and not the gift.
TEST(PlayWindow, StartsTheLevelWithTheChosenBoosterOnce) {
  WindowGame game;
  game.GoToMap();
  User().AddUserPropByID(2, 5);
  game.MarkGoods();
  game.Tap("BtnPlay");
  game.WaitForWindow("PlayWindow");
  game.Tap("selectProp2");
  game.Back();
  // Leaving by the back key drops the choice, which is why slot 2 is tapped again below.
  EXPECT_FALSE(User().GetSelectProp(2));

  game.Tap("BtnPlay");
  game.WaitForWindow("PlayWindow");
  // Counted on the second opening, where slots added to those of the first would give more than
  // four.
  EXPECT_EQ(game.Part("createProp")->ChildCount(), 4) << "the pattern and three slots";
  game.Tap("selectProp2");
  game.Hammer("PlayWindow", {"BtnPlay"});
  // Booster 2 puts no colour ball on the board. The ball belongs to the video, as the tests below
  // show.
  EXPECT_FALSE(BoardHasColourBall(game));
  // However often Play was hit, one of the five boosters and one life are gone.
  EXPECT_EQ(game.SavedGains(), (Goods{{2, -1}, {RewardId::Life, -1}}));
}

// Each slot offers its own booster, and closing the window leaves none of them chosen.
TEST(PlayWindow, EachSlotChoosesItsOwnBoosterUntilTheWindowCloses) {
  WindowGame game;
  game.GoToMap();
  // One of each is needed for a tap to choose the booster, since a slot with none left opens the
  // purchase window instead.
  for (int id = 1; id <= UserData::kStartBoosterCount; ++id) User().AddUserPropByID(id, 1);
  game.Open("PlayWindow");
  game.Wait(0.5f);
  for (int id = 1; id <= UserData::kStartBoosterCount; ++id) {
    const std::string slot = fmt::format("selectProp{}", id);
    EXPECT_EQ(game.Part(slot + "/propIcon")->Get<Image>()->GetSprite()->path,
              fmt::format("UI/PlayWindow/play_skill_{}", id));
    game.Tap(slot);
    // Choices add up and do not replace one another: after the tap on slot 2, boosters 1 and 2 are
    // chosen and the later ones are not.
    for (int other = 1; other <= UserData::kStartBoosterCount; ++other) {
      EXPECT_EQ(User().GetSelectProp(other), other <= id) << slot << " tapped";
    }
  }
  game.Tap("BtnClose");
  for (int id = 1; id <= UserData::kStartBoosterCount; ++id) EXPECT_FALSE(User().GetSelectProp(id)) << id;
}

// A slot with none left offers more, and shows what was bought once the window is back on top.
TEST(PlayWindow, ASlotShowsTheBoostersBoughtFromIt) {
  WindowGame game;
  game.GoToMap();
  game.Open("PlayWindow");
  game.Wait(0.5f);
  // Nothing was given in this game, so slot 2 starts out empty.
  EXPECT_TRUE(game.Shows("selectProp2/propAddIcon"));
  game.Tap("selectProp2");
  game.WaitForWindow("BuyPropWindow");
  // The boosters are granted directly, with no purchase made, while BuyPropWindow still covers the
  // slot. PlayWindow therefore has to read the number again when it returns to the top.
  User().AddUserPropByID(2, 3);
  UIManager::CloseLastUI();
  game.Wait(1);
  ASSERT_EQ(game.Top(), "PlayWindow");
  EXPECT_FALSE(game.Shows("selectProp2/propAddIcon"));
  EXPECT_EQ(game.Label("selectProp2/propNum/Label"), "3");
}

TEST(PlayWindow, AVideoStartsTheLevelWithAColourBall) {
  WindowGame game;
  game.GoToMap();
  game.Open("PlayWindow");
  // No tap on BtnPlay follows: the end of the video itself starts the level.
  game.WatchVideo("BtnAD", EMAdLocaltion::playgamebooster);
  EXPECT_TRUE(BoardHasColourBall(game));
}

// Eight seeds vary the hammering. Odd seeds hit Play and the video button, even seeds also the two
// ways of closing. Whatever wins the race, at most one video is shown and at most one life is
// spent.
TEST(PlayWindow, HammeringStartsTheLevelAtMostOnce) {
  std::set<std::pair<bool, int>> endings;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    WindowGame game({.seed = seed});
    game.GoToMap();
    User().SetNoADS();  // so that the videos are counted
    game.MarkGoods();
    game.Tap("BtnPlay");
    game.WaitForWindow("PlayWindow");
    std::vector<std::string> buttons{"BtnPlay", "BtnAD"};
    if (seed % 2 == 0) buttons.insert(buttons.end(), {"BtnClose", WindowGame::kBackKey});
    game.Hammer("PlayWindow", buttons);

    const bool played = ApplicationManager::SceneName() == ApplicationManager::GameScene;
    const int videos = game.Host().SentCount(VorReceive::SendAndroid::ShowRewardedVideo);
    if (played) {
      // The ball has to match the video in both directions: none after a plain start, and one
      // after a video.
      EXPECT_EQ(BoardHasColourBall(game), videos == 1) << "seed " << seed;
    }
    // A start costs one life with or without the video, and a closed window costs nothing.
    const Goods spent = played ? Goods{{RewardId::Life, -1}} : Goods{};
    EXPECT_EQ(game.SavedGains(), spent) << "seed " << seed;
    EXPECT_LE(videos, 1) << "seed " << seed;
    EXPECT_EQ(User().GetPlayADNum(), videos) << "seed " << seed;
    endings.emplace(played, videos);
  }
  // A set drops repeated pairs, so three entries mean that three different endings occurred. Fewer
  // would mean that the hammering no longer covers them, even if the checks in the loop still
  // pass.
  EXPECT_EQ(endings.size(), 3) << "plain, with the video and closed";
}

// Running infinite lives stand in for the lives at hand.
TEST(LevelStartWindows, WithoutALifeBothButtonsOfferOneUnlessLivesAreInfinite) {
  for (const std::string window : {"PlayWindow", "RePlayWindow"}) {
    for (const bool infinite : {false, true}) {
      WindowGame game;
      // Five is the full number of lives, so none is left.
      User().DelUserLife(5);
      if (infinite) User().AddInfiniteLifeTime(30);
      game.Open(window);
      game.Wait(1);
      if (infinite) {
        game.Tap(window + "/BtnPlay");
        game.WaitForScene("GameScene");
        // This run has moved on to the level, and the checks on the offer below do not apply to
        // it.
        continue;
      }
      for (const char* button : {"/BtnPlay", "/BtnAD"}) {
        game.Tap(window + button);
        EXPECT_EQ(game.Top(), "BuyLivesWindow") << window << button;
        // Closing the offer has to uncover the same window again, or the second button could not
        // be tried.
        UIManager::CloseLastUI();
        game.Wait(1);
      }
      EXPECT_EQ(game.Top(), window);
      EXPECT_NE(ApplicationManager::SceneName(), ApplicationManager::GameScene);
    }
  }
}

// Each window counts its own videos of the day, and a player who paid to remove advertising is offered three of each.
// The panel of a level start window rises to make room for the offer.
TEST(LevelStartWindows, OfferAPlayerWithoutAdvertisingThreeVideosADayInEach) {
  // One row for each window that offers a video. The member pointer watched names the UserData
  // method that adds one video to that window's count, and rises tells whether the panel moves up
  // for the offer.
  struct Window {
    const char* name;
    const char* video;
    void (UserData::*watched)();
    bool rises;
  };
  const Window windows[] = {{"PlayWindow", "adBG", &UserData::AddPlayADNum, true},
                            {"RePlayWindow", "adBG", &UserData::AddRePlayADNum, true},
                            {"BuyMoveWindow", "AdBtn", &UserData::AddBuyMoveADNum, false}};
  for (const Window& window : windows) {
    // Two videos leave a player without advertising one more, three use up the day, and three make
    // no difference to a player who still sees advertising.
    for (const auto& [noAds, videos] : {std::pair{true, 2}, {true, 3}, {false, 3}}) {
      WindowGame game;
      game.StartShortLevel(false);
      if (noAds) User().SetNoADS();
      for (const Window& other : windows) {
        // The other two windows are filled up to three, so a shared count would show: with 2 of
        // its own, the window would see 2 + 3 + 3 = 8 and hide its offer. The names are compared
        // as pointers, which works because both loops walk the same array.
        for (int video = 0; video < (other.name == window.name ? videos : 3); ++video) (User().*other.watched)();
      }
      game.Open(window.name);
      game.Wait(1);
      const bool offered = !noAds || videos < 3;
      EXPECT_EQ(game.Shows(window.video), offered) << window.name << " after " << videos;
      // The panel has to stay down both when there is no offer and in the window that does not
      // rise.
      EXPECT_EQ(game.Part("Root")->LocalPosition().y > 0, window.rises && offered) << window.name;
    }
  }
}

// The first opening puts the gift window on top and the second does not. The gains are the same
// after both, three of each booster and not six, and they are already saved when Open returns.
TEST(PlayWindow, GivesTheFirstBoostersOnceAfterTenLevels) {
  WindowGame game;
  User().SetUserLevel(10);
  game.MarkGoods();
  for (const char* top : {"PropUnlock2Window", "PlayWindow"}) {
    game.Open("PlayWindow");
    EXPECT_EQ(game.Top(), top);
    EXPECT_EQ(game.SavedGains(), (Goods{{1, 3}, {2, 3}, {3, 3}}));
  }
}

TEST(PlayWindow, IsDressedForTheKindOfLevel) {
  struct Case {
    const char* window;
    int completed;
    bool challenge;
    std::string frame, title, face;
  };
  // With 60 levels completed the title shows the next one, 61. With 1500 completed, a challenge
  // shows its own number, 1, and without a challenge the title counts champion stages, here 0. The
  // two windows word the stage title differently.
  const Case cases[] = {{"PlayWindow", 60, false, "nomalImage", "第61关", "huangguan03_3"},
                        {"PlayWindow", 1500, true, "hardImage", "第1关", "huangguan_anniu"},
                        {"PlayWindow", 1500, false, "stagelImage", "冠军关卡 0", "yellow_huangguan03_3"},
                        {"RePlayWindow", 1500, false, "stagelImage", "Stage 0", "yellow_huangguan03_3"}};
  WindowGame game;
  // SetStreak also sets the completed level, so it has to run before the loop chooses a level for
  // each case.
  SetStreak(5);
  for (const Case& c : cases) {
    User().SetUserLevel(c.completed);
    // Written in every case, also when false, or the challenge of the second row would carry over
    // into the third.
    Challenges().isDifficultLevel = c.challenge;
    game.Open(c.window);
    game.Wait(0.5f);
    // Exactly one of the three frames may show. The comparison is by content, since c.frame is a
    // std::string.
    for (const char* frame : {"nomalImage", "hardImage", "stagelImage"}) EXPECT_EQ(game.Shows(frame), frame == c.frame);
    EXPECT_EQ(game.Label(c.frame + "/Title"), c.title);
    EXPECT_EQ(game.Part("Face")->Get<Skeleton>()->CurrentAnimation(), c.face);
    UIManager::CloseAllUI();
  }
}

TEST(BuyMoveWindow, TheFirstMovesAreFreeForAVideoAndEachPurchaseCostsMore) {
  WindowGame game;
  game.StartShortLevel(false);
  game.RunOutOfMoves();
  // Exactly the price of the two purchases made below, 1000 + 1800. One coin more taken, or a
  // price charged for the video, would make the last one fail.
  User().SetUserGold(2800);
  game.MarkGoods();
  EXPECT_EQ(game.Label("AdBtn/BtnBuy/Label"), "800");
  game.WatchVideo("BtnAD", EMAdLocaltion::buymoves);
  game.Wait(2);
  EXPECT_EQ(game.Moves(), 5);
  EXPECT_EQ(game.Gained(), Goods{});

  // The second offer, and one past the last picture.
  for (const auto& [purchases, price, picture] : {std::tuple{1, "1000", "moves_1"}, {5, "1800", "moves_4"}}) {
    game.board.WaitUntilSettled();
    // The count is set by hand to reach a price without buying up to it. The prices checked here
    // fit 800 plus 200 for each earlier purchase: 1000 after one and 1800 after five.
    GameScene::Instance()->buyMoveNum = purchases;
    game.Open("BuyMoveWindow");
    game.Wait(1);
    // The free video belongs to the first offer and is gone from the later ones.
    EXPECT_FALSE(game.CanTap("BtnAD"));
    EXPECT_EQ(game.Label("MainBtn/BtnBuy/Label"), price);
    EXPECT_THAT(game.Part("PropImage")->Get<Image>()->GetSprite()->path, testing::EndsWith(picture));
    game.Tap("BtnBuy");
    game.Wait(2);
    EXPECT_EQ(game.Top(), "");
  }
  EXPECT_EQ(game.SavedGains(), (Goods{{RewardId::Gold, -2800}}));
  // Going on with more moves is not counted as a loss.
  EXPECT_EQ(User().GetGameLoseNum(), 0);
}

TEST(BuyMoveWindow, OneCoinShortOpensTheShopAndComesBackHoweverSoonThatCloses) {
  WindowGame game;
  game.StartShortLevel(false);
  game.RunOutOfMoves();
  // One below the first price of 800.
  User().SetUserGold(799);
  // The shop is closed once after two seconds and once straight after it opened, while it may
  // still be moving in. Both times the window below has to take taps again.
  for (const float browsing : {2.f, 0.f}) {
    game.Tap("BtnBuy");
    ASSERT_EQ(game.Top(), "GameShopWindow");
    game.Wait(browsing);
    UIManager::CloseLastUI();
    game.Wait(2);
    EXPECT_TRUE(game.CanTap("BtnBuy"));
  }
  EXPECT_EQ(User().GetUserGold(), 799);
  EXPECT_EQ(game.Moves(), 0);
}

TEST(BuyMoveWindow, HammeringEndsInOnePurchaseOrOneLoss) {
  std::set<std::pair<int, bool>> endings;
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    WindowGame game({.seed = seed});
    // Enough for several purchases at 800, so a second one would go through and be noticed.
    User().SetUserGold(9000);
    game.StartShortLevel(false);
    game.RunOutOfMoves();
    game.MarkGoods();
    // Taken before the hammering, so that the count is read from this board and not from whatever
    // the scene holds afterwards.
    const Ref<GameScene> board = GameScene::Instance();
    std::vector<std::string> buttons{"AdBtn/BtnBuy", "BtnAD"};
    if (seed % 2 == 0) buttons.insert(buttons.end(), {"BtnClose", WindowGame::kBackKey});
    game.Hammer("BuyMoveWindow", buttons);
    const int purchases = board->buyMoveNum;
    game.Wait(2);

    const Goods gains = game.SavedGains();
    // buyMoveNum also counts moves won by a video. One run therefore ends with one purchase and no
    // loss, or with no purchase and one loss, never with both or neither.
    EXPECT_EQ(purchases + User().GetGameLoseNum(), 1) << "seed " << seed;
    // No change in goods fits a video or giving up, and a change can only be the single price of
    // 800.
    EXPECT_TRUE(gains.empty() || (purchases == 1 && gains == Goods{{RewardId::Gold, -800}})) << "seed " << seed;
    endings.emplace(purchases, gains.empty());
  }
  EXPECT_EQ(endings.size(), 3) << "gold, video and giving up";
}

TEST(BuyMoveWindow, GivingUpLosesTheLevelAfterAWarningAboutTheStreak) {
  for (const int streak : {0, 1, 2}) {
    WindowGame game;
    game.StartShortLevel(false);
    SetStreak(streak);
    game.RunOutOfMoves();
    // With a streak, the first attempt to leave turns to a second page that shows what would be
    // lost, and the streak is still whole. Without one, the tap on BtnClose below gives up at
    // once.
    if (streak > 0) {
      game.Back();
      game.Wait(1);
      ASSERT_EQ(game.Top(), "BuyMoveWindow");
      EXPECT_EQ(game.Part("buymove2")->LocalPosition().x, 0);
      EXPECT_EQ(game.Part("PropImage2")->Get<Image>()->GetSprite()->path, fmt::format("UI/Reward/streak_{}", streak));
      EXPECT_EQ(User().GetNowWinningStreak(), streak);
    }
    game.Tap("BtnClose");
    game.WaitForWindow("RePlayWindow");
    game.Wait(1);
    game.Tap("BtnClose");
    game.WaitForScene("LevelScene");

    // The values are read after a reload, so they have to have been saved. The four lives are the
    // five less the one that the start took.
    game.Reload();
    EXPECT_EQ(User().GetLoseNumByLevel(), 1);
    EXPECT_EQ(User().GetNowWinningStreak(), 0);
    EXPECT_EQ(User().GetUserLife(), 4);
  }
}

TEST(RePlayWindow, EachRetryCostsALifeAndAVideoAddsAColourBall) {
  WindowGame game;
  game.StartShortLevel(false);
  for (const bool video : {false, true}) {
    game.RunOutOfMoves();
    game.Back();
    game.WaitForWindow("RePlayWindow");
    game.Wait(1);
    // The plain retry is hammered to show that repeated taps still take one life.
    video ? game.WatchVideo("BtnAD", EMAdLocaltion::rePlaygamebooster) : game.Hammer("RePlayWindow", {"BtnPlay"});
    // The lost board is itself in GameScene, so waiting for that scene alone could be met before
    // the retry begins. Seeing LoadingScene first makes sure that the new board is read.
    game.WaitForScene("LoadingScene");
    EXPECT_EQ(BoardHasColourBall(game), video);
  }
  game.Reload();
  // Five lives less the first start and two retries leave 2.
  EXPECT_EQ(User().GetUserLife(), 2);
  EXPECT_EQ(User().GetLoseNumByLevel(), 2);
}

TEST(ExitGameLianshengWindow, ClosingKeepsTheStreakAndQuittingLosesItOnce) {
  WindowGame game;
  game.StartShortLevel(false);
  SetStreak(3);
  game.Open("ExitGameLianshengWindow");
  game.Tap("BtnClose");
  EXPECT_EQ(game.Top(), "");
  EXPECT_EQ(User().GetNowWinningStreak(), 3);

  // The second half takes the player's own way there: the back key, the ordinary question, and
  // then the streak window, which comes up because the streak of 3 is still alive.
  game.Back();
  game.WaitForWindow("ExitGameWindow");
  game.Tap("BtnOk");
  game.WaitForWindow("ExitGameLianshengWindow");
  game.Hammer("ExitGameLianshengWindow", {"BtnQuit"});
  EXPECT_EQ(game.Top(), "RePlayWindow");
  game.Reload();
  EXPECT_EQ(User().GetNowWinningStreak(), 0);
  EXPECT_EQ(User().GetGameLoseNum(), 1);
}

TEST(ExitGameLianshengWindow, QuittingDuringTheLastMoveOffersNoMoves) {
  WindowGame game;
  game.StartShortLevel(false);
  // The swap uses up the last move, and the level is quit while the board is still working on it.
  // The long wait lets the board finish, and its end must not put an offer of moves over
  // RePlayWindow.
  game.board.Swap({0, 0}, {0, 1});
  game.Open("ExitGameLianshengWindow");
  game.Tap("BtnQuit");
  game.Wait(10);
  EXPECT_EQ(game.Top(), "RePlayWindow");
}

TEST(LianshengWindow, ShowsOrClimbsToTheStep) {
  struct Case {
    int streak;
    bool isAdd;
    int step;
    float fill, markerY;
  };
  // The streaks must not fall from row to row, because wins can only be added. A streak of 4 has
  // nothing left to climb and shows no step when isAdd is set, while 7 without it stays at step 3.
  // After a climb to step 1 the arrow rests at -140, and without one at -150.
  const Case cases[] = {{0, false, 0, 0, 0},   {1, false, 1, 0.15f, -150}, {1, true, 1, 0.15f, -140},
                        {2, true, 2, 0.5f, 0}, {4, true, 0, 0, 0},         {7, false, 3, 1, 170}};
  WindowGame game;
  for (const Case& c : cases) {
    // Adds the difference to the streak so far: going from 2 to 4 adds two wins, and the second
    // row with 1 adds none.
    SetStreak(c.streak - User().GetNowWinningStreak());
    game.Open("LianshengWindow").As<LianshengWindow>()->InitWinning(c.isAdd);
    game.Wait(2);
    EXPECT_FLOAT_EQ(game.Part("winningProgress")->Get<Image>()->FillAmount(), c.fill);
    // A hidden arrow counts as 0.
    EXPECT_EQ(game.Shows("winningArrow") ? game.Part("winningArrow")->LocalPosition().y : 0, c.markerY);
    for (int step = 1; step <= 3; ++step) {
      // The comparison gives 1 for the step reached and 0 for the other two, which serves both as
      // the alpha and as the number of crowns.
      EXPECT_EQ(game.Part(fmt::format("Step{}/Highlight", step))->Get<Image>()->GetColor().a, step == c.step);
      EXPECT_EQ(game.Part(fmt::format("Step{}/Crown", step))->ChildCount(), step == c.step);
    }
    game.Tap("BtnOK");
  }
}

// A challenge level keeps its losses apart from the streak, so neither way of giving one up warns of losing it.
TEST(ChallengeLevel, GivingUpSaysNothingOfTheStreakAndKeepsIt) {
  for (const bool outOfMoves : {true, false}) {
    WindowGame game;
    game.StartShortLevel(false);
    SetStreak(2);
    // Set after the start, so an ordinary level is under way and is then given up as a challenge.
    Challenges().isDifficultLevel = true;
    if (outOfMoves) {
      game.RunOutOfMoves();
      game.Back();
    } else {
      game.Back();
      game.WaitForWindow("ExitGameWindow");
      game.Tap("BtnOk");
    }
    game.Wait(1);
    // In an ordinary level a streak of 2 would bring up a warning here first.
    EXPECT_EQ(game.Top(), "RePlayWindow") << (outOfMoves ? "out of moves" : "quit");
    game.Reload();
    EXPECT_EQ(User().GetNowWinningStreak(), 2);
  }
}

}  // namespace
}  // namespace qm
