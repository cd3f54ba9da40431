// What the level and reward windows set up as they open, and undo as they close.
#include "engine/motion/skeleton.h"
#include "engine/ui/image.h"
#include "framework/language/language_manager.h"
#include "windows/window_game.h"

namespace qm {
namespace {

// A video bonus that never reached a board is not carried into the next level.
TEST(LevelStartWindows, OpeningDropsAVideoBonusLeftFromBefore) {
  WindowGame game;
  for (const char* window : {"PlayWindow", "RePlayWindow"}) {
    // Set by hand, as if a video had been watched and its level never begun.
    User().playGameAD = true;
    game.Open(window);
    // Checked with no wait, so the bonus is dropped during Open itself.
    EXPECT_FALSE(User().playGameAD) << window;
    UIManager::CloseAllUI();
    game.Wait(1);
  }
}

TEST(PlayWindow, ClosingItLeavesTheChallengeLevels) {
  WindowGame game;
  game.GoToMap();  // which hears the back key
  for (const bool byKey : {false, true}) {
    // Set again for the second pass, since closing the window in the first has cleared it.
    Challenges().isDifficultLevel = true;
    game.Open("PlayWindow");
    game.Wait(0.5f);
    byKey ? game.Back() : game.Tap("PlayWindow/BtnClose");
    game.Wait(1);
    EXPECT_EQ(game.Top(), "") << "by the key: " << byKey;
    EXPECT_FALSE(Challenges().isDifficultLevel) << "by the key: " << byKey;
  }
}

// The same ten levels are opened twice, first as a challenge and then not. The first opening gives
// nothing, and the second still gives the whole gift, so a challenge puts it off without using it
// up.
TEST(PlayWindow, TheFirstBoostersWaitUntilTheTenthLevelIsNotAChallenge) {
  WindowGame game;
  User().SetUserLevel(10);
  game.MarkGoods();
  Challenges().isDifficultLevel = true;
  game.Open("PlayWindow");
  EXPECT_EQ(game.Top(), "PlayWindow");
  EXPECT_EQ(game.SavedGains(), Goods{});

  Challenges().isDifficultLevel = false;
  game.Open("PlayWindow");
  EXPECT_EQ(game.Top(), "PropUnlock2Window");
  EXPECT_EQ(game.SavedGains(), (Goods{{1, 3}, {2, 3}, {3, 3}}));
}

TEST(JinzhuWindow, AFullBankSaysSoAndItsPigLooksFull) {
  WindowGame game;
  for (const int saved : {5999, 6000}) {
    const bool full = saved == 6000;
    // The call adds to the bank, so the difference is passed: the second pass adds the one coin
    // from 5999 to 6000.
    User().AddJinzhuGoldCDK(saved - User().GetJinzhuGold());
    game.Open("JinzhuWindow");
    // The pig is read twice, right after opening while it appears and three seconds later when it
    // stands, and both animations depend on whether the bank is full.
    const Ref<Skeleton> pig = game.Part("jinzhuObj")->Get<Skeleton>();
    EXPECT_EQ(pig->CurrentAnimation(), full ? "jinzhu_appear_full" : "jinzhu_appear") << saved;
    game.Wait(3);
    EXPECT_EQ(pig->CurrentAnimation(), full ? "jinzhu_stand_full" : "jinzhu_stand") << saved;
    EXPECT_EQ(game.Label("Jinzhu_info"),
              LanguageManager::GetTextByKey(full ? LanguageENKey::Jinzhu_info_2 : LanguageENKey::Jinzhu_info))
        << saved;
    game.Tap("BtnClose");
    game.Wait(1);
  }
  // If the two texts were equal, the label check above would pass with the wrong one.
  EXPECT_NE(LanguageManager::GetTextByKey(LanguageENKey::Jinzhu_info_2),
            LanguageManager::GetTextByKey(LanguageENKey::Jinzhu_info));
}

// The pack to come, and after the last one the first again.
TEST(DifficultLevelWindow, PreviewsThePackThatTheNextThresholdEarns) {
  // A row holds two pairs of reward id and amount, so {7, 1, 4, 3} is one of reward 7 and three of
  // reward 4.
  const std::vector<std::vector<int>> packs = {{8, 300, 1, 2}, {7, 1, 4, 3}, {6, 1, 5, 1}, {3, 2, 2, 2}, {1, 4, 6, 5}};
  std::vector<std::string> rows;
  for (const auto& pack : packs) rows.push_back(fmt::format("{}", fmt::join(pack, ",")));
  WindowGame game;
  game.SetTable("ConfigDifficulty", rows, packs.size(), "");
  game.GoToMap();

  // Pairs of challenges cleared and the pack shown, counted from 1. Two cleared still lead to pack
  // 1, three move on to pack 2, 19 show the last of the five, and 20 go round to the first.
  for (const auto& [cleared, pack] : {std::pair{2, 1}, {3, 2}, {19, 5}, {20, 1}}) {
    Challenges().SetUserLevel(cleared);
    game.Open("DifficultLevelWindow");
    game.Wait(0.5f);
    const std::vector<int>& items = packs[pack - 1];
    for (int slot = 0; slot < 2; ++slot) {
      // Slot 0 takes items 0 and 1, slot 1 items 2 and 3. For pack 2 the second preview is
      // therefore three of reward 4.
      const RewardObj reward(items[2 * slot], items[2 * slot + 1]);
      const std::string preview = fmt::format("Preview{}", slot + 1);
      SCOPED_TRACE(fmt::format("{} cleared, {}", cleared, preview));
      EXPECT_EQ(game.Label(preview + "/rewardNum"), reward.AmountText());
      EXPECT_EQ(game.Part(preview)->Get<Image>()->GetSprite()->path, reward.Icon()->path);
    }
    UIManager::CloseAllUI();
    game.Wait(1);
  }
}

}  // namespace
}  // namespace qm
