// The windows of the gallery, each reached the way a player reaches it where that is short, and otherwise opened by
// name over the screen on which it belongs.
#include <fmt/format.h>

#include "board/rules/level_manage.h"
#include "data/player/user_data.h"
#include "data/records/record_manager.h"
#include "framework/ui/ui_manager.h"
#include "playtest/board_driver.h"
#include "playtest/gallery.h"
#include "playtest/gallery_stages.h"

namespace qm {
namespace {

using namespace gallery;

// Each stage lets this long pass, in seconds, once its window is up, except where a picture needs
// a moment of its own, such as 0.4 for the tip that closes by itself.
constexpr float kEntrance = 1.5f;  // a window's entrance and what it plays first
constexpr int kMapLevel = 40;
constexpr int kStreakLevel = 50;  // its icon shows from here on
constexpr int kBoardLevel = 30;
constexpr int kLastLevel = 1500;
// Enough for the star chest to open on a tap; the picture of the locked chest grants 13 instead
// and gets the tip window.
constexpr int kStarChestStars = 20;
constexpr int kTimedChestKeys = 10;
// Serves both to clear that booster's stock and to name its button, which becomes "Prop4".
constexpr int kHammer = 4;  // the first booster of the board's bar

UserData& Player() { return *UserData::Instance(); }

// Opened by name over the map.
GalleryPicture OnMap(std::string file, std::string window, int completed = kMapLevel,
                     std::function<void()> prepare = {}) {
  // The file name is used once and can be moved. The window name is needed twice, as the picture's
  // field and inside the stage, so it has to be copied: moved here, it would leave the lambda an
  // empty name. The lambda holds copies because it runs long after this function has returned.
  return {std::move(file), window, [=](GameDriver& game) {
            // Boot is held before the player is changed, so that the services are running and the
            // splash screen does not move on to the map by itself in the meantime.
            game.HoldBoot();
            // An empty std::function throws when called, and most pictures pass none.
            if (prepare) prepare();
            // Claims today's sign-in on the way, which keeps that offer from coming up over the
            // window wanted here.
            GoToMap(game, completed);
            // Open fails the run if the window is on top already and steps a frame itself, so no
            // WaitForWindow follows.
            game.Open(window);
            game.Wait(kEntrance);
          }};
}

// Reached with a tap on the map.
GalleryPicture TapOnMap(std::string file, std::string window, std::string button, int completed = kMapLevel,
                        std::function<void()> prepare = {}) {
  // Differs from OnMap in that the game itself decides what the button opens. The wait for the
  // window therefore also checks that the progress and the preparation lead to the expected one:
  // the same StarBox gives a tip with 13 stars and the chest with 20.
  return {std::move(file), window, [=](GameDriver& game) {
            game.HoldBoot();
            if (prepare) prepare();
            GoToMap(game, completed);
            game.Tap(button);
            game.WaitForWindow(window);
            game.Wait(kEntrance);
          }};
}

// Won, and waited for the stars and the offer.
GalleryPicture Won(std::string file, int level, std::function<void()> prepare = {}) {
  // WinLevel returns as soon as the bot reports the win, while the board is still finishing, so
  // the window has to be waited for separately.
  return {std::move(file), "WinWindow", [=](GameDriver& game) {
            game.HoldBoot();
            if (prepare) prepare();
            WinLevel(game, level);
            game.WaitForWindow("WinWindow");
            game.Wait(4);
          }};
}

// Does not hold boot itself: a stage that changes the player first, as the streak one does, must
// call HoldBoot before that. SpendLastMove sets the moves left to one and plays it, which brings
// up the offer of more moves unless that move meets the goal.
void OutOfMoves(GameDriver& game, int level = kBoardLevel) {
  GoToBoard(game, level);
  SpendLastMove(game);
  game.WaitForWindow("BuyMoveWindow");
  game.Wait(kEntrance);
}

// The sign-in window of the first entry on that day of the week.
GalleryPicture SigninOn(int day) {
  return {fmt::format("signin-day-{}", day), "SigninWindow", [=](GameDriver& game) {
            game.HoldBoot();
            // Claims the days before this one: for day 4 the loop runs three times, for day 1 not
            // at all. Clearing today's claim afterwards leaves the wanted day open, and must come
            // last, since each claim marks today as done.
            for (int claimed = 1; claimed < day; ++claimed) Player().SetTodySignin();
            Player().ClearTodySignin();
            // Not GoToMap, which would claim today's sign-in and so keep the window from being
            // offered.
            EnterMapOnFirstEntry(game, kMapLevel);
            game.WaitForWindow("SigninWindow");
            game.Wait(kEntrance);
          }};
}

// Calls the preparation unchecked, unlike OnMap, so a chest that needs none passes an empty lambda
// and not an empty function.
GalleryPicture TreasureChest(std::string file, std::string button, bool opened, std::function<void()> prepare) {
  return {std::move(file), "TreasureChestWindow", [=](GameDriver& game) {
            game.HoldBoot();
            prepare();
            GoToMap(game, kMapLevel);
            game.Tap(button);
            game.WaitForWindow("TreasureChestWindow");
            game.Wait(kEntrance);
            if (!opened) return;
            // The button may not take a tap yet when the entrance time is over, and a tap sent too
            // early would not open the chest.
            game.WaitUntil("the open button", [&] { return game.CanTap("clickBtn"); });
            game.Tap("clickBtn");
            game.Wait(3);
          }};
}

}  // namespace

// Only builds the list; a stage runs when its picture is taken. The four helpers return a function
// that changes the player later, so stars(13) does nothing by itself, and streak(2)() both makes
// the change and applies it.
std::vector<GalleryPicture> GalleryWindows() {
  const auto stars = [](int count) { return [=] { Player().AddUserStarBox(count); }; };
  const auto keys = [](int count) { return [=] { Player().AddXianshibaoxiangYaoshiNum(count); }; };
  const auto piggyBank = [](int gold) { return [=] { Player().AddJinzhuGoldCDK(gold); }; };
  const auto streak = [](int wins) { return [=] { RecordManager::SaveRecord("UserData", "NowWinningStreak", wins); }; };
  return {
      // The board and its overlays.
      {"board-banner", "ReadyGoWindow",
       [](GameDriver& game) {
         // StartLevel alone, because GoToBoard would go on to wait for an idle board and the
         // banner belongs to the time before that.
         BoardDriver(game).StartLevel(kBoardLevel);
         game.WaitForWindow("ReadyGoWindow");
         game.Wait(0.8f);
       }},
      {"board-goal-met", "TipWinWindow",
       [](GameDriver& game) {
         WinLevel(game, 5);
         game.WaitForWindow("TipWinWindow");
         game.Wait(0.5f);
       }},
      Won("win-stars", 5),
      Won("win-booster-offer", 5,
          [] {
            for (int offer = 0; offer < 3; ++offer) Player().AddWinADStar();
          }),
      {"out-of-moves", "BuyMoveWindow", [](GameDriver& game) { OutOfMoves(game); }},
      // Giving up turns the window to a warning about the streak.
      {"out-of-moves-streak", "BuyMoveWindow",
       [=](GameDriver& game) {
         game.HoldBoot();
         // Written before the level starts, at 55, which lies past the level from which the streak
         // counts.
         streak(2)();
         OutOfMoves(game, kStreakLevel + 5);
         game.Back();
         game.Wait(kEntrance);
       }},
      {"retry", "RePlayWindow",
       [](GameDriver& game) {
         OutOfMoves(game);
         game.Tap("BtnClose");
         game.WaitForWindow("RePlayWindow");
         game.Wait(kEntrance);
       }},
      {"board-buy-booster", "BuyPropWindow",
       [](GameDriver& game) {
         game.HoldBoot();
         // With none left, the tap on the booster's button leads to the purchase window instead of
         // using the booster.
         Player().DelUseAllPropByID(kHammer);
         GoToBoard(game, kBoardLevel);
         game.Tap(fmt::format("Prop{}", kHammer));
         game.WaitForWindow("BuyPropWindow");
         game.Wait(kEntrance);
       }},
      {"board-exit", "ExitGameWindow",
       [](GameDriver& game) {
         GoToBoard(game, kBoardLevel);
         game.Back();
         game.WaitForWindow("ExitGameWindow");
         game.Wait(kEntrance);
       }},
      {"board-exit-streak", "ExitGameLianshengWindow",
       [=](GameDriver& game) {
         game.HoldBoot();
         streak(3)();
         GoToBoard(game, kStreakLevel + 5);
         game.Open("ExitGameLianshengWindow");
         game.Wait(kEntrance);
       }},

      // The map's windows.
      TapOnMap("level-start", "PlayWindow", "BtnPlay", 22),
      TapOnMap("level-start-boosters-unlocked", "PropUnlock2Window", "BtnPlay", 10),
      OnMap("booster-unlocked", "PropUnlockWindow", 12),
      TapOnMap("chest-star-locked", "StarChestTipWindow", "StarBox", kMapLevel, stars(13)),
      TapOnMap("chest-level-locked", "LevelChestTipWindow", "LevelBox", 8),
      TreasureChest("chest-star-ready", "StarBox", false, stars(kStarChestStars)),
      TreasureChest("chest-star-opened", "StarBox", true, stars(kStarChestStars)),
      TreasureChest("chest-level-ready", "LevelBox", false, [] {}),
      OnMap("timed-chest-locked", "XianshibaoxiangWindow", kMapLevel, keys(4)),
      OnMap("timed-chest-ready", "XianshibaoxiangWindow", kMapLevel, keys(kTimedChestKeys)),
      {"timed-chest-open", "TreasureChestWindow",
       [](GameDriver& game) {
         GoToMap(game, kMapLevel);
         // Called directly, past the map's own button, so the stage needs no keys.
         UIManager::OpenTreasureChest(3);
         game.WaitForWindow("TreasureChestWindow");
         game.Wait(kEntrance);
       }},
      OnMap("piggy-bank", "JinzhuWindow", kMapLevel, piggyBank(2400)),
      OnMap("piggy-bank-full", "JinzhuWindow", kMapLevel, piggyBank(6000)),
      OnMap("piggy-bank-paid-out", "JinzhuEndWindow", kMapLevel, piggyBank(5200)),
      TapOnMap("streak", "LianshengWindow", "Liansheng", kStreakLevel, streak(2)),
      TapOnMap("free-rewards", "ADSWindow", "BtnADS"),
      {"free-rewards-tip", "ADSTipWindow",
       [](GameDriver& game) {
         GoToMap(game, kMapLevel);
         game.Open("ADSTipWindow");
         game.Wait(0.4f);  // it closes by itself
       }},
      SigninOn(1),
      SigninOn(4),
      SigninOn(7),
      OnMap("shop", "GameShopWindow"),
      OnMap("shop-bundle-bought", "PurchaseWindow"),
      OnMap("shop-waiting", "ShopLoadingWindow"),
      OnMap("buy-lives", "BuyLivesWindow", kMapLevel, [] { Player().DelUserLife(5); }),
      TapOnMap("settings", "SettingWindow", "BtnSetting"),
      {"settings-switched-off", "SettingWindow",
       [](GameDriver& game) {
         GoToMap(game, kMapLevel);
         game.Tap("BtnSetting");
         game.WaitForWindow("SettingWindow");
         game.Wait(kEntrance);
         // Both switches are tapped in the window already open, and the second wait lets them
         // finish moving before the picture.
         game.Tap("BtnMusic");
         game.Tap("BtnSFX");
         game.Wait(kEntrance);
       }},
      OnMap("rate-us", "RateUsWindow"),
      OnMap("privacy", "PrivacyPolicyWindow"),
      {"map-exit", "LevelSceneExitGameWindow",
       [](GameDriver& game) {
         GoToMap(game, kMapLevel);
         game.Back();
         game.WaitForWindow("LevelSceneExitGameWindow");
         game.Wait(kEntrance);
       }},
      OnMap("console", "CDKWindow"),
      OnMap("collection", "PuzzleUIWindow", 200),
      OnMap("collection-new-picture", "PuzzleUnlockUIWindow", 120),
      OnMap("champion-tip", "ChampionLevelTipWindow", kLastLevel),
      OnMap("champion-stage", "DifficultLevelWindow", kLastLevel),
      OnMap("input-mask", "UIMaskWindow"),
  };
}

}  // namespace qm
