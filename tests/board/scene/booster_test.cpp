/*
 * Works the booster bar through its buttons and through taps on the board, then checks the pieces,
 * the stock and the moves left. Use carries one booster from its button to a still board; tests
 * that stop halfway press and tap for themselves. Ids 4, 5 and 6 are the hammer, the brush and the
 * glove, while id 2 is chosen in a slot of its own.
 */
#include "board/scene/boosters/booster_offer.h"
#include "board/scene/boosters/game_scene_prop.h"
#include "board/scene/boosters/select_prop.h"
#include "booster_bar.h"
#include "framework/ui/ui_manager.h"

namespace qm {
namespace {

// The booster has ended when selectProp clears, but pieces may still be falling then, so the board
// has to settle before a caller compares layouts.
void Use(LevelGame& game, int id, Cell cell) {
  Press(game, id);
  game.board.Tap(cell);
  game.WaitUntil(
      "the booster's end", [] { return !Bar().selectProp; }, 2);
  game.board.WaitUntilSettled();
}

// A struck special goes off: the hammer on B:H clears the whole row, and on G it takes both B
// pieces but leaves C. The brush and the glove leave H standing; in the brush's column it drops to
// the bottom once C has gone from under it.
TEST(Boosters, RemoveAPieceAColumnOrARowAndCostNoMove) {
  const struct {
    int id;
    const char* before;
    Cell cell;
    const char* after;
  } kCases[] = {
      {4, "A B C", {0, 1}, "A _ C"},         {4, "A B:H C", {0, 1}, "_ _ _"},
      {4, "B G # B C", {0, 1}, "_ _ # _ C"}, {5, "A #\nH #\nB #\nC D", {1, 0}, "_ #\n_ #\n_ #\nH D"},
      {6, "A B H C", {0, 3}, "_ _ H _"},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.before);
    LevelGame game({.layout = test.before});
    SetStock(test.id, 2);
    Use(game, test.id, test.cell);
    EXPECT_EQ(game.Pieces(), Rows(test.after));
    EXPECT_EQ(Player().GetUserPropByID(test.id), 1);
    EXPECT_EQ(game.Moves(), 20);
    EXPECT_EQ(Bar().Prop(test.id)->Order(), GameScene::kRestOrder);
    EXPECT_FALSE(IsShown("propMask"));
  }
}

TEST(Boosters, ALineGoesOnePieceAtATimeAndSpreadsTheJamItStartsOn) {
  LevelGame game({.layout = "A B+D C"});
  SetStock(6, 1);
  Press(game, 6);
  game.GetGame().PressPointer(game.board.ScreenPoint({0, 1}));
  game.GetGame().ReleasePointer(game.board.ScreenPoint({0, 1}));
  game.Step(2);
  // TimeUntil counts from its own call, so these are gaps: 0.36 to the first piece, then 0.12
  // twice, which puts the last at 0.6.
  for (const auto& [col, seconds] : {std::pair{0, 0.36f}, {1, 0.12f}, {2, 0.12f}}) {
    const auto hasGone = [col = col] { return Board().GetCandy(0, col)->state == CandyState::RemoveEnd; };
    EXPECT_NEAR(game.TimeUntil(hasGone), seconds, 0.03f);
  }
  EXPECT_EQ(game.Downs(), Rows("D D D"));
}

TEST(Boosters, OneIsSelectedAtATimeAndCanBePutBack) {
  LevelGame game({.layout = "A B A A"});
  SetStock(4, 1);
  SetStock(5, 1);
  Press(game, 4);
  Press(game, 5);
  EXPECT_TRUE(IsShown("propTip"));
  EXPECT_TRUE(IsShown("Prop4/Selected"));
  EXPECT_FALSE(IsShown("Prop5/Selected"));

  // A tap on a window is none on the piece behind it.
  game.Back();
  game.board.Tap({0, 0});
  game.Back();
  // A second press on the same button puts the booster back unspent.
  Press(game, 4);
  EXPECT_FALSE(IsShown("propTip"));
  EXPECT_EQ(Player().GetUserPropByID(4), 1);
  game.Play({0, 0}, {0, 1});
  EXPECT_EQ(game.Moves(), 19);
}

TEST(Boosters, AreLockedThenFreeOnceThenForSale) {
  for (const auto& [id, freeLevel] : {std::pair{4, 8}, {5, 13}, {6, 18}}) {
    LevelGame game({.layout = "A B C", .number = 7});
    const std::string button = fmt::format("Prop{}", id);
    EXPECT_TRUE(IsShown(button + "/Lock"));
    EXPECT_FALSE(game.CanTap(button + "/UnLock"));

    game.Start({.layout = "A B C"});
    SetStock(id, 0);
    int offered = 0;
    InitBuyPropHook() = [&](UIWindowBase&, int propId) { offered = propId; };
    EXPECT_TRUE(IsShown(button + "/Add"));
    Press(game, id);
    game.WaitForWindow("BuyPropWindow");
    EXPECT_EQ(offered, id);
    EXPECT_FALSE(Bar().selectProp);
    game.Back();

    // The same board stands in for the level that introduces the booster, whose tutorial is not wanted here.
    Player().SetUserLevel(freeLevel - 1);
    // SetStock also dispatches RefreshProp, so the level is changed before it for the button to
    // show Free.
    SetStock(id, 3);
    EXPECT_TRUE(IsShown(button + "/Free"));
    Use(game, id, {0, 0});
    EXPECT_FALSE(Board().GetCandy(0, 0));
    EXPECT_EQ(Player().GetUserPropByID(id), 3);
  }
}

TEST(Boosters, TheGloveCanAlsoTradeTwoPieces) {
  LevelGame game({.layout = "A B C"});
  SetStock(6, 1);
  Press(game, 6);
  // Two calls with different pieces trade them, where a tap on the board would punch the row.
  Bar().UseProp6(*Board().GetCandy(0, 0));
  Bar().UseProp6(*Board().GetCandy(0, 2));
  game.WaitUntil("the trade", [] { return !Bar().selectProp; });
  EXPECT_EQ(game.Pieces(), Rows("C B A"));
  // The grid could be right while the picture stays behind, so the object's position is checked
  // too.
  EXPECT_EQ(Board().GetCandy(0, 0)->Object().LocalPosition(), GameManage::GetPosition({0, 0}));
  EXPECT_EQ(Player().GetUserPropByID(6), 0);
}

TEST(StartBoosterSlot, IsLockedThenTogglesTheChoiceOrOffersMore) {
  LevelGame game({.layout = "A B C"});
  const Ref<SelectProp> slot = Instantiate("UI/Kit/SelectProp", Scenes::Find("Hud"))->Get<SelectProp>();
  SetStock(2, 2);
  Player().SetUserLevel(9);
  slot->InitPropByID(2);
  EXPECT_FALSE(game.CanTap("unlockObj"));

  Player().SetUserLevel(10);
  slot->Refresh();
  for (const bool chosen : {true, false}) {
    game.Tap("unlockObj");
    EXPECT_EQ(Player().GetSelectProp(2), chosen);
    EXPECT_EQ(IsShown("propSelectIcon"), chosen);
    EXPECT_EQ(IsShown("propNum"), !chosen);
  }

  SetStock(2, 0);
  slot->Refresh();
  EXPECT_TRUE(IsShown("propAddIcon"));
  // The hook set in AreLockedThenFreeOnceThenForSale captures a local by reference and must not be
  // called after that test.
  InitBuyPropHook() = nullptr;
  game.Tap("unlockObj");
  game.WaitForWindow("BuyPropWindow");
  EXPECT_FALSE(Player().GetSelectProp(2));
}

}  // namespace
}  // namespace qm
