/*
 * Plays rewarded and interstitial videos against a playtest host and checks what they leave behind
 * in the player's data, the windows, the time scale and the sound. A request goes through
 * AdsSdkMgr to the host, which answers as its VideoAnswer is set, or the test posts the result
 * code itself. Answers from the Android side take effect as the game steps, so the tests step or
 * wait before they look. The fixture serves the routing tests, while the platform tests at the end
 * build their own drivers. Effects and ExpectedEffects must word and order their parts alike,
 * since they are compared as strings.
 */
#include <gmock/gmock.h>

#include "app/setup.h"
#include "data/player/user_data.h"
#include "data/tables.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/sound/audio_source.h"
#include "framework/core/application_manager.h"
#include "framework/ui/game_top_tip.h"
#include "framework/ui/ui_manager.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "platform/bridge/vor_receive.h"
#include "platform/store/android_manager.h"
#include "playtest/game_driver.h"

namespace qm {
namespace {

using enum EMAdLocaltion;
using testing::ElementsAre;
using Send = VorReceive::SendAndroid;

AdsSdkMgr& Ads() { return *AdsSdkMgr::Instance(); }
UserData& User() { return *UserData::Instance(); }
int SpareLives() { return static_cast<int>(User().GetUserBoxLife().size()); }
// Any part of a pause left behind, and all of it.
bool IsStopped() { return Time::Scale() == 0 || Audio::Paused(); }
// Not the opposite of IsStopped: with time at zero and the sound still on, IsStopped is true and
// this is false. Tests use this one while a video plays and the other once it is over.
bool IsStillAndSilent() { return Time::Scale() == 0 && Audio::Paused(); }
Ref<GameTopTip> AddToast() { return Instantiate("UI/GameTopTip")->FindInChildren<GameTopTip>(); }
// Only queues the code; callers must step the game before its effect can be seen.
void PostResult(const char* code) { DesktopHost::Post(VorReceive::FromAndroid::onResult, code); }

// Windows of the game are stood in for by empty ones of the same name: only the routing is tested here.
class AdsTest : public testing::Test {
 protected:
  void SetUp() override { game.HoldBoot(); }

  static RunOptions WithEmptyWindows(const TemporaryFolder& folder) {
    for (const std::string name : {"WinWindow", "BuyLivesWindow", "GameShopWindow", "PurchaseWindow"}) {
      // The file stands at UI/Name/Name.json, where opening a window by its name finds it.
      folder.Write("UI/" + name + "/" + name + ".json", R"({"include": "UI/Kit/Window", "UIWindowBase": {}})");
    }
    return {.resourceFolders = {folder.Path()}};
  }

  void Watch(EMAdLocaltion location) {
    Ads().ShowRewardVideo(location);
    // Enough for a host that answers without showing a card. With VideoAnswer::Card the tests have
    // to wait for seconds instead.
    game.Step(2);
  }

  // Must be declared before the game: members are built in this order and destroyed in reverse, so
  // the folder exists when the driver is given its path and is removed only after the driver is
  // gone.
  TemporaryFolder overlay;
  GameDriver game{WithEmptyWindows(overlay)};
};

// What a video has done, in words.
std::string Effects(const std::string& routed) {
  std::string effects = routed;
  if (SpareLives() > 0) effects += User().GetUserBoxLife()[0].name;
  if (User().playGameAD) effects += "bonus in " + ApplicationManager::SceneName();
  if (User().GetBuyLivesADNum() > 0) effects += ", counted for lives";
  if (User().GetPlayADNum() > 0) effects += ", counted for play";
  if (User().GetRePlayADNum() > 0) effects += ", counted for replay";
  if (User().GetBuyMoveADNum() > 0) effects += ", counted for moves";
  for (const auto& bundle : DataConfigGameShop::Instance()->Rows()) {
    // A bundle that needs a single video is paid out at once and its count starts over, so the
    // count alone would miss it. Gold equal to the bundle's own shows the grant, which relies on
    // the player starting with an amount that no bundle gives.
    const bool granted = bundle.Int(ConfigGameShopType::Gold) == User().GetUserGold();
    if (granted || User().GetShopAdsCount(bundle.Name()) > 0) effects += "towards " + bundle.Name();
  }
  return effects;
}

// The special cases come first and the rest fall through to their route. A location can have both
// a route and a counter, as buymoves does: "route buymoves, counted for moves".
std::string ExpectedEffects(EMAdLocaltion location) {
  if (location == freelife) return "看广告获得, counted for lives";
  if (location == playgamebooster) return "bonus in GameScene, counted for play";
  if (location == rePlaygamebooster) return "bonus in GameScene, counted for replay";
  if (location == buymoves) return "route buymoves, counted for moves";
  if (IsShopLocation(location)) return "towards " + EnumName(location);
  if (location == gameads || location >= InterstitialWin) return "";
  return "route " + EnumName(location);
}

class AdLocationTest : public AdsTest, public testing::WithParamInterface<int> {};

TEST_P(AdLocationTest, PaysForAWatchedVideoOnly) {
  const EMAdLocaltion location = signday + GetParam();
  std::string routed;
  for (EMAdLocaltion each = signday; each <= none; each = each + 1) {
    // Every route writes its own name, so a video sent to the wrong one shows up in the text.
    // gameads is left without a route and is expected to do nothing.
    if (each != gameads) AdsSdkMgr::SetRoute(each, [&routed, each] { routed += "route " + EnumName(each); });
  }
  User().SetNoADS();  // so that the windows' videos are counted
  game.Open("WinWindow");
  const Ref<GameTopTip> toast = AddToast();

  game.Host().SetVideoAnswer(VideoAnswer::Fail);
  Watch(location);
  // Checked before the next round, so that a toast seen flying there can only come from
  // VideoAnswer::None.
  EXPECT_FALSE(toast->IsFlying());
  game.Host().SetVideoAnswer(VideoAnswer::None);
  Watch(location);
  EXPECT_TRUE(toast->IsFlying());
  EXPECT_FALSE(IsStopped());
  EXPECT_EQ(Effects(routed), "");

  game.Host().SetVideoAnswer(VideoAnswer::Ok);
  // From InterstitialWin on, a location has no reward and raises an error that names it. The error
  // is caught here so that the checks below still run, above all that the game is no longer
  // stopped.
  const std::string error = game.CatchError([&] { Watch(location); });
  EXPECT_EQ(error, location >= InterstitialWin ? "未知广告播放位置" + EnumName(location) : "");
  EXPECT_EQ(Effects(routed), ExpectedEffects(location));
  EXPECT_FALSE(IsStopped());
  // The Fail and Ok rounds each sent a request; with None no video was asked for.
  EXPECT_EQ(game.Host().SentCount(Send::ShowRewardedVideo), 2);
}

// The end of the range is excluded, so the offsets from signday run from 0 to 38. A location added
// to the enum needs a larger end to be covered.
INSTANTIATE_TEST_SUITE_P(All, AdLocationTest, testing::Range(0, 39),
                         [](const auto& test) { return EnumName(signday + test.param); });

TEST_F(AdsTest, RequestPaysAtMostOnce) {
  // A result that no request is waiting for. It must neither pay nor be kept for the next request,
  // or the spare lives below would not be exactly one.
  PostResult("1");
  game.Step();
  bool routed = false;
  AdsSdkMgr::SetRoute(buymoves, [&routed] { routed = true; });
  Ads().ShowRewardVideo(freelife);
  Ads().ShowRewardVideo(buymoves);  // before the first has answered: ignored
  PostResult("1");
  game.Step();
  EXPECT_EQ(SpareLives(), 1);
  EXPECT_FALSE(routed);
  EXPECT_EQ(game.Host().SentCount(Send::ShowRewardedVideo), 1);

  game.Host().SetVideoAnswer(VideoAnswer::Fail);
  Ads().ShowRewardVideo(freelife);
  // The failure has already closed the request, so a success arriving after it pays nothing and
  // the count stays at 1.
  PostResult("1");
  game.Step();
  EXPECT_EQ(SpareLives(), 1);
}

TEST_F(AdsTest, InterstitialWaitsForTheVideoAndLeavesItsRewardAlone) {
  game.Host().SetVideoAnswer(VideoAnswer::Card);
  Ads().ShowRewardVideo(freelife);
  // Due after 0.1 seconds, but the card is still up 2.5 seconds later, so it has to be held back
  // and sent once the card has gone.
  Ads().ShowInterstitial(InterstitialWin, 0.1f);
  game.Wait(2.5f);
  EXPECT_TRUE(IsStillAndSilent());
  EXPECT_EQ(game.Host().SentCount(Send::ShowInterVideo), 0);

  game.Wait(1);
  EXPECT_FALSE(IsStopped());
  EXPECT_FALSE(Scenes::Find("VideoCard"));
  EXPECT_EQ(SpareLives(), 1);
  EXPECT_EQ(game.Host().SentCount(Send::ShowInterVideo), 1);

  // Ends interstitials only: the count stays at 1 here, while the location tests set the same flag
  // and still get their rewarded videos.
  User().SetNoADS();
  Ads().ShowInterstitial(InterstitialQuit, 0.1f);
  game.Wait(1);
  EXPECT_EQ(game.Host().SentCount(Send::ShowInterVideo), 1);
}

// Polls as the map and the board do.
struct Eavesdropper : Component {
  // Once true it stays true, so a single frame in which input leaks through is enough to fail the
  // test.
  void Update() override { heard |= Input::KeyDown(Key::Back) || Input::PointerDown(); }

  bool heard = false;
};

TEST_F(AdsTest, ClosingTheCardResumesWithoutARewardAndTheGameHearsNothingOfIt) {
  game.Host().SetVideoAnswer(VideoAnswer::Card);
  game.Open("BuyLivesWindow");
  const Ref<Eavesdropper> behind = SceneObject::Create("Behind")->Add<Eavesdropper>();
  for (const bool byKey : {true, false}) {
    Ads().ShowRewardVideo(freelife);
    game.Wait(1);
    EXPECT_TRUE(IsStillAndSilent());
    byKey ? game.Back() : game.Tap("BtnCloseVideo");
    game.Step();
    EXPECT_FALSE(IsStopped());
    // Longer than the card lasts when left alone, which the interstitial test puts at 3.5 seconds
    // at most. A reward still on its way would have arrived before the lives are counted.
    game.Wait(4);
  }
  EXPECT_EQ(SpareLives(), 0);
  EXPECT_FALSE(behind->heard);
  // The back key closed the card alone and did not reach the window beneath it.
  EXPECT_THAT(game.Windows(), ElementsAre("BuyLivesWindow"));
}

TEST_F(AdsTest, RoutesMindWhichWindowIsOnTop) {
  bool paid = false;
  AdsSdkMgr::SetRoute(winfreestars, [&] { paid = true; });
  for (const char* window : {"WinWindow", "BuyLivesWindow"}) {
    game.Open(window);
    game.Wait(1);
  }
  // BuyLivesWindow lies over WinWindow, so the route of the win window must not pay.
  Watch(winfreestars);
  EXPECT_FALSE(paid);

  // The first reward closes BuyLivesWindow, which is on top. The second finds WinWindow on top and
  // must leave it open.
  for (int twice = 0; twice < 2; ++twice) {
    Watch(freelife);
    game.Wait(1);
    EXPECT_THAT(game.Windows(), ElementsAre("WinWindow"));
  }
}

// Buys the same bundle three times: with no map, with a map that takes the gold, and from the shop
// window. Each purchase expects the count to start at 0 again, so it also proves that the grant
// before it reset the count.
TEST_F(AdsTest, BundleIsGrantedByItsLastVideo) {
  using enum ConfigGameShopType;
  const auto bundle = DataConfigGameShop::Instance()->GetContentByKey("shop4");
  const auto buy = [&](ShopType type) {
    const int gold = User().GetUserGold();
    for (int watched = 0; watched < bundle.Int(AdsNum); ++watched) {
      EXPECT_EQ(User().GetShopAdsCount("shop4"), watched);
      // Gold stays as it was before each video, so nothing is paid out in parts.
      EXPECT_EQ(User().GetUserGold(), gold);
      AndroidManager::Instance()->Pay("shop4", type);
      game.Step(2);
    }
    game.Wait(1);
  };

  buy(ShopType::MainShop);  // with no map to fly the gold on
  EXPECT_EQ(User().GetUserGold(), bundle.Int(Gold));
  EXPECT_EQ(User().GetUserPropByID(1), bundle.Int(Prop1));
  EXPECT_EQ(User().GetUserPropByID(6), bundle.Int(Prop6));
  EXPECT_TRUE(User().GetInfiniteLife());

  int flown = 0;
  // Returning true tells the store that the map has taken the gold over. The player's gold
  // therefore stays at one bundle's worth after this purchase, and the amount is found in the sum
  // kept here.
  AndroidManager::Hooks().flyGold = [&](int gold) { return (flown += gold) > 0; };
  buy(ShopType::MainShop);
  EXPECT_EQ(User().GetUserGold(), bundle.Int(Gold));
  EXPECT_THAT(game.Windows(), testing::IsEmpty());

  game.Open("GameShopWindow");
  game.Wait(1);
  buy(ShopType::WindowShop);
  // A purchase from the window bypasses the hook: the flown sum is unchanged and the gold goes
  // straight to the player, making two bundles' worth.
  EXPECT_EQ(flown, bundle.Int(Gold));
  EXPECT_EQ(User().GetUserGold(), 2 * bundle.Int(Gold));
  EXPECT_THAT(game.Windows(), ElementsAre("PurchaseWindow"));

  for (const char* notForSale : {"gold1", "PiggyBank", "chest1", ""}) AndroidManager::Instance()->Pay(notForSale, {});
  EXPECT_FALSE(Ads().IsVideoPending());
}

TEST(AdsPlatformTest, OnlyAndroidPlaysVideosAndTheEditorPaysAtOnce) {
  using enum PlatformKind;
  for (const PlatformKind platform : {IPhone, WindowsPlayer, WindowsEditor}) {
    GameDriver game({.platform = platform});
    game.HoldBoot();
    Ads().ShowRewardVideo(freelife);
    // Looked at without a step in between, since the editor pays inside the call itself.
    EXPECT_EQ(SpareLives(), platform == WindowsEditor ? 1 : 0);
    EXPECT_FALSE(IsStopped());
    game.Wait(2);
    EXPECT_THAT(game.Host().Sent(), testing::IsEmpty());
  }
}

TEST(AdsPlatformTest, VideoThatGoesBetweenTheTwoQuestionsDoesNotLeaveTheGameStopped) {
  struct FickleHost : PlaytestHost {
    using PlaytestHost::PlaytestHost;
    // Says yes to the first question about a video and no from then on. The name is compared
    // first, so questions about anything else do not use up the yes.
    bool Ask(std::string_view method) override { return method == "getVideoFlag" && std::exchange(ready, false); }

    bool ready = true;
  };
  // Built by hand because the host has to be the one defined above.
  Driver game({}, MakeGameSetup(), std::make_shared<FickleHost>(false));
  game.Step();
  const Ref<GameTopTip> toast = AddToast();

  Ads().ShowRewardVideo(freelife);
  game.Step();
  EXPECT_FALSE(IsStopped());
  EXPECT_FALSE(Ads().IsVideoPending());
  EXPECT_TRUE(toast->IsFlying());
}

}  // namespace
}  // namespace qm
