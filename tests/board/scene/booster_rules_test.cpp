#include "board/scene/hud/game_scene_setting.h"
#include "booster_bar.h"

namespace qm {
namespace {

bool BoardIsBusy() {
  return Board().AnyPiece([](const Candy& candy) { return !candy.GetIsNone(); });
}

// Each booster takes its pieces on its own beat and in its own direction, and holds the board until its stroke is
// over: the hammer strikes once, the brush paints its column from the top, the glove punches its row from the left.
TEST(Boosters, TakeTheirPiecesOnTheirOwnBeatAndDirection) {
  const struct {
    int id;
    const char* layout;
    Cell tap;
    std::vector<std::pair<Cell, float>> taken;  // seconds after the tap
    float over;                                 // the brush is, when its stroke's animation is
  } kCases[] = {
      {4, "A\nB\nC", {1, 0}, {{{1, 0}, 1.3f}}, 1.3f},
      {5, "A\nB\nC\nD", {1, 0}, {{{3, 0}, 0.36f}, {{2, 0}, 0.48f}, {{1, 0}, 0.6f}, {{0, 0}, 0.72f}}, 1.5f},
      {6, "A B C D", {0, 2}, {{{0, 0}, 0.36f}, {{0, 1}, 0.48f}, {{0, 2}, 0.6f}, {{0, 3}, 0.72f}}, 1.83f},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.id);
    LevelGame game({.layout = test.layout});
    SetStock(test.id, 1);
    Press(game, test.id);
    game.GetGame().PressPointer(game.board.ScreenPoint(test.tap));
    game.Step();
    game.GetGame().ReleasePointer(game.board.ScreenPoint(test.tap));
    game.Step();  // which takes the tap

    std::vector<std::function<bool()>> moments;
    std::vector<float> expected;
    for (const auto& [cell, seconds] : test.taken) {
      moments.emplace_back([candy = Board().GetCandy(cell)] { return candy->state == CandyState::RemoveEnd; });
      expected.push_back(seconds);
    }
    moments.emplace_back([] { return !Bar().selectProp; });
    expected.push_back(test.over);
    const std::vector<float> times = game.TimesUntil(moments);
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 0.03f) << i;
  }
}

// Each button shows its booster one completed level before the level that introduces it.
TEST(Boosters, UnlockOneLevelBeforeTheirFreeLevel) {
  for (const auto& [id, lastLocked] : {std::pair{4, 6}, {5, 11}, {6, 16}}) {
    const std::string button = fmt::format("Prop{}", id);
    for (const int completed : {lastLocked, lastLocked + 1}) {
      SCOPED_TRACE(fmt::format("{} after level {}", button, completed));
      LevelGame game;
      game.levelFolder.Write(fmt::format("Data/Guide/Guid_{}.json", completed + 1), R"({"GuideCount": 0})");
      game.Enter({.layout = "A B C", .number = completed + 1});
      game.WaitUntil("the booster bar", [&] { return IsShown(button); });
      EXPECT_EQ(IsShown(button + "/Lock"), completed == lastLocked);
      EXPECT_EQ(IsShown(button + "/UnLock"), completed > lastLocked);
    }
  }
}

// The hammer may be picked up while pieces still fall; the brush and the glove only once the board is still.
TEST(Boosters, TheLinesWaitForAStillBoard) {
  for (const auto& [id, whileFalling] : {std::pair{4, true}, {5, false}, {6, false}}) {
    SCOPED_TRACE(id);
    LevelGame game({.layout = "A\nB\nC\nD\nE\nA\nB", .refill = true});
    // The column that the brush clears is refilled from the top, which keeps the board busy for a while.
    SetStock(5, 2);
    SetStock(id, 2);
    Press(game, 5);
    game.board.Tap({0, 0});
    game.WaitUntil(
        "the brush's end", [] { return !Bar().selectProp; }, 2);
    game.WaitUntil("the column's refill", BoardIsBusy);
    Press(game, id);
    ASSERT_TRUE(BoardIsBusy());
    EXPECT_EQ(Bar().selectProp, whileFalling);

    if (whileFalling) Press(game, id);
    game.board.WaitUntilSettled();
    Press(game, id);
    EXPECT_TRUE(Bar().selectProp);
  }
}

// The settings stay shut while a booster waits for its piece.
TEST(Boosters, KeepTheSettingsShutWhileOneIsSelected) {
  LevelGame game({.layout = "A B C"});
  SetStock(4, 1);
  game.Wait(5);
  Press(game, 4);
  game.Tap("SettingBtn");
  EXPECT_FALSE(GameSceneSetting::Instance()->isShowSetting);
  Press(game, 4);
  game.Tap("SettingBtn");
  EXPECT_TRUE(GameSceneSetting::Instance()->isShowSetting);
}

}  // namespace
}  // namespace qm
