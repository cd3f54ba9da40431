/*
 * Tests buying with watched videos and with gold, in the shop and in the windows for lives and
 * boosters. The host is told how the next video will end before a buy button is pressed, so failed
 * and unanswered videos can be compared with watched ones. Several tests follow a purchase that
 * falls short of gold into the shop and back to the window it started from. Gold amounts are
 * picked so that a single missing coin decides the outcome.
 */
#include "features/feature_game.h"
#include "features/shop/shop_items.h"
#include "support/board_game.h"

namespace qm {
namespace {

constexpr auto User = MapGame::User;

TEST(Shop, OnlyWatchedVideosCountAndTheLastOneFliesTheBundleIn) {
  FeatureGame game;
  game.Press("TabShop");
  // Failed and unanswered videos leave the counter as it was, so four presses bring it only to 2/3
  // and no gold is paid yet.
  const struct {
    VideoAnswer answer;
    const char* counter;
  } videos[] = {
      {VideoAnswer::Ok, "1/3"}, {VideoAnswer::Fail, "1/3"}, {VideoAnswer::None, "1/3"}, {VideoAnswer::Ok, "2/3"}};
  for (const auto& [answer, counter] : videos) {
    game.Host().SetVideoAnswer(answer);
    game.Press("shop2/BtnBuy");
    EXPECT_EQ(game.Says("shop2/BtnBuy/Label"), counter);
  }
  EXPECT_EQ(User().GetUserGold(), 0);

  // The answer is still Ok from the last case, so this is the third counted video. It pays out and
  // sets the counter back to 0/3.
  game.Press("shop2/BtnBuy");
  game.Wait(4);
  EXPECT_EQ(game.Says("shop2/BtnBuy/Label"), "0/3");
  EXPECT_EQ(User().GetUserGold(), 300);
  EXPECT_EQ(User().GetUserPropByID(4), 1);
  EXPECT_THAT(game.Windows(), IsEmpty());
}

TEST(Shop, TheWindowListsEachBundleOnceAndEveryOneCanBeReached) {
  FeatureGame game;
  game.Open("GameShopWindow");
  // Closing and opening again would show any bundle that is added a second time.
  game.Press("GameShopWindow/BtnClose");
  const Ref<UIWindowBase> shop = game.Open("GameShopWindow");
  std::vector<std::string> listed;
  for (const Ref<SceneObject>& item : shop->Child("Content")->Children()) {
    if (item->ActiveSelf() && item->TryGet<ShopItem>()) listed.push_back(item->Name());
  }
  ASSERT_THAT(listed, ElementsAre("shop1", "shop2", "shop3", "shop4", "shop5", "shop6"));
  EXPECT_FALSE(game.Shows("GameShopWindow/shop1/LabelObj"));
  EXPECT_FALSE(game.Shows("GameShopWindow/shop1/PropNumText"));
  EXPECT_EQ(game.Says("GameShopWindow/shop3/LabelText"), "最畅销");
  EXPECT_EQ(game.Says("GameShopWindow/shop3/Prop0/PropNumText"), "0.5h");
  EXPECT_EQ(game.Says("GameShopWindow/shop5/Prop0/PropNumText"), "2h");

  game.Drag({360, 200}, {360, 1000});
  game.Wait(1.5f);
  for (const std::string bundle : {"shop3", "shop4", "shop5", "shop6"}) {
    for (const VideoAnswer answer : {VideoAnswer::Fail, VideoAnswer::None, VideoAnswer::Ok}) {
      game.Host().SetVideoAnswer(answer);
      game.Press("GameShopWindow/" + bundle + "/BtnBuy");
    }
    EXPECT_EQ(User().GetShopAdsCount(bundle), 1) << bundle;
  }
  // The page on the map shows the video counted in the window, so both read one count.
  EXPECT_EQ(game.Says("ShopPage/shop6/BtnBuy/Label"), "1/20");
}

TEST(Shop, AGoldPackShowsItsPriceAndSellsNothing) {
  FeatureGame game;
  const Ref<ShopGold> pack = game.Open("GameShopWindow")->Child<ShopGold>("ShopGold");
  pack->Object().SetActive(true);
  // Placed first in the list, the pack can be tapped without scrolling.
  pack->Object().SetSiblingIndex(0);
  pack->InitGold("gold4", ShopItem::kShopWindow);
  game.Step();
  game.Press("GameShopWindow/ShopGold/BtnBuy");
  EXPECT_EQ(game.Says("ShopGold/BtnBuy/Label"), "¥68");
  EXPECT_TRUE(game.Shows("ShopGold/NoADS"));
  EXPECT_EQ(User().GetUserGold(), 0);
}

TEST(BuyLives, ShortGoldLeadsToTheShopAndBack) {
  FeatureGame game;
  User().DelUserLife(5);
  // Five lives cost 1000, so 999 is one short and the button opens the shop instead of charging.
  User().AddUserGold(999);
  game.Press("LifeCounter");
  EXPECT_EQ(game.Says("GoldNumText"), "1000");
  game.Press("BuyLivesWindow/MainBtn");
  EXPECT_THAT(game.Windows(), ElementsAre("BuyLivesWindow", "GameShopWindow"));
  EXPECT_EQ(User().GetUserGold(), 999);

  for (const VideoAnswer answer : {VideoAnswer::Fail, VideoAnswer::None, VideoAnswer::Ok}) {
    game.Host().SetVideoAnswer(answer);
    game.Press("GameShopWindow/shop1/BtnBuy");
  }
  EXPECT_THAT(game.Windows(), ElementsAre("BuyLivesWindow", "PurchaseWindow"));
  game.Press("BtnOk");
  game.Press("BuyLivesWindow/MainBtn");
  EXPECT_THAT(game.Windows(), IsEmpty());
  EXPECT_EQ(User().GetUserLife(), 5);
  // The video added 100 gold: 999 + 100 - 1000 = 99.
  EXPECT_EQ(User().GetUserGold(), 99);
}

TEST(BuyLives, FollowsTheLivesWhileItIsOpen) {
  FeatureGame game;
  User().DelUserLife(2);
  User().AddUserGold(1000);
  game.Press("LifeCounter");
  // Each missing life costs 200 and 300 seconds bring one back, so the price falls from 400 to 200
  // and then 0.
  for (const char* price : {"200", "0"}) {
    game.MoveClock(300);
    game.Wait(1.1f);
    EXPECT_EQ(game.Says("GoldNumText"), price);
  }
  EXPECT_TRUE(game.Shows("BuyLivesWindow/FullText"));
  EXPECT_FALSE(game.Shows("BuyLivesWindow/LifeTimeText"));
  // With nothing missing, the button closes the window and takes no gold.
  game.Press("BuyLivesWindow/MainBtn");
  EXPECT_THAT(game.Windows(), IsEmpty());
  EXPECT_EQ(User().GetUserGold(), 1000);

  game.Open("BuyLivesWindow");
  User().AddInfiniteLifeTime(30);
  game.Step();
  EXPECT_THAT(game.Windows(), IsEmpty());
}

TEST(BuyLives, TheHiddenVideoButtonGivesALifeForAWatchedVideo) {
  FeatureGame game;
  User().DelUserLife(5);
  const Ref<UIWindowBase> window = game.Open("BuyLivesWindow");
  EXPECT_FALSE(game.CanTap("BuyLivesWindow/ADBtn"));
  window->SetActive("ADBtn", true);
  // The watched video comes last because it closes the window.
  for (const VideoAnswer answer : {VideoAnswer::Fail, VideoAnswer::None, VideoAnswer::Ok}) {
    game.Host().SetVideoAnswer(answer);
    game.Press("BuyLivesWindow/ADBtn");
  }
  EXPECT_EQ(User().GetUserLife(), 1);
  EXPECT_THAT(game.Windows(), IsEmpty());
}

TEST(BuyProp, AnEmptyButtonOnTheBoardSellsItsBoosterInEveryPack) {
  BoardGame game;
  game.board.StartLevel(22);
  game.board.WaitUntilIdle();
  const struct {
    const char* button;
    int pieces;
    int price;
  } packs[] = {{"Pack1/BtnBuy", 1, 600}, {"Pack3/BtnBuy", 3, 1600}, {"Pack9/BtnBuy", 9, 4200}};
  for (const auto& [button, pieces, price] : packs) {
    // Each round empties the booster left from the previous one and sends the refresh event, so
    // that the board's button offers a sale again.
    User().DelUseAllPropByID(5);
    User().SetUserGold(price - 1);
    GlobalEvent::DispatchEvent(GameEventEnum::RefreshProp, {1});
    game.Tap("Prop5");
    game.WaitForWindow("BuyPropWindow");
    game.Tap(button);
    EXPECT_THAT(game.Windows(), ElementsAre("BuyPropWindow", "GameShopWindow"));
    game.Tap("GameShopWindow/BtnClose");

    // The one missing coin makes the price exact, so the purchase must leave 0.
    User().AddUserGold(1);
    game.Tap(button);
    EXPECT_THAT(game.Windows(), IsEmpty());
    EXPECT_EQ(User().GetUserGold(), 0);
    EXPECT_EQ(User().GetUserPropByID(5), pieces);
    EXPECT_EQ(MapGame::Says("Prop5/Num/Label"), std::to_string(pieces));
  }
}

TEST(BuyProp, AnEmptyStartSlotLeadsThroughTheShopAndBackToThePreLevelWindow) {
  FeatureGame game(22);
  User().SetUserGold(300);
  game.Press("BtnPlay");
  game.Tap("selectProp3/unlockObj");
  game.WaitForWindow("BuyPropWindow");
  EXPECT_EQ(game.Pictures("BuyPropWindow/PropIcon"), "Prop/target_icon_3c");

  game.Press("Pack1/BtnBuy");
  game.Host().SetVideoAnswer(VideoAnswer::Card);
  // Three videos, answered with Card here, complete the bundle and pay 300 gold. With the 300 at
  // the start that makes 600, exactly the price of one booster.
  for (int video = 0; video < 3; ++video) {
    game.Tap("GameShopWindow/shop2/BtnBuy");
    game.Wait(4);
  }
  game.Press("PurchaseWindow/BtnOk");
  game.Press("Pack1/BtnBuy");
  EXPECT_THAT(game.Windows(), ElementsAre("PlayWindow"));
  EXPECT_EQ(User().GetUserGold(), 0);
  EXPECT_EQ(game.Says("selectProp3/propNum/Label"), "1");
}

}  // namespace
}  // namespace qm
