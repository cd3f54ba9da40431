// Random moves on random boards that mix every element. Whatever happens, the board must come to rest in good order.
#include <gtest/gtest.h>

#include "board/rules/move_search.h"
#include "engine/core/random.h"
#include "engine/draw/sprite_renderer.h"
#include "support/board_game.h"

namespace qm {
namespace {

constexpr int kSide = 9;
// Eight boards let each seed go through level types 1 to 8 once.
constexpr int kBoardsPerSeed = 8;
constexpr int kMovesPerBoard = 30;

// All choices of layout and move come from one seeded stream, so a failing seed can be run again
// with the same choices. Adding or reordering a draw changes everything that follows it.
class Dice {
 public:
  explicit Dice(int seed) : stream_(seed) {}

  // The end itself must stay out of the range, since the result is used directly as an index.
  int Below(int end) { return stream_.Range(0, end); }
  bool OneIn(int odds) { return Below(odds) == 0; }
  template <class T>
  T OneOf(const std::vector<T>& choices) {
    return choices[Below(static_cast<int>(choices.size()))];
  }
  template <class Key>
  std::string AnyKey() {
    return EnumNames<Key>()[Below(EnumNames<Key>().Count())];
  }

 private:
  RandomStream stream_;
};

std::string RandomCell(Dice& dice) {
  if (dice.OneIn(16)) return dice.OneIn(2) ? "#" : "~";
  std::string cell = ".";
  if (dice.OneIn(7)) {
    cell = dice.OneIn(5) ? "G" : std::string(1, "ABCD"[dice.Below(4)]) + ":" + "HVTF"[dice.Below(4)];
  } else if (dice.OneIn(4)) {
    cell = dice.AnyKey<GameObjKey>();
    // A CM is made of four quarters that belong together, so a single one is not allowed here.
    // RandomLevel places the whole square.
    if (cell == "CM") cell = "_";
  }
  if (cell == "J") cell += "^A2";
  if (cell != "_" && dice.OneIn(10)) cell += "^" + dice.AnyKey<GameTopKey>();
  if (dice.OneIn(4)) cell += "+" + dice.AnyKey<GameDownKey>();
  if (dice.OneIn(25)) cell += "*" + dice.AnyKey<GameCollectKey>();
  return dice.OneIn(2) ? cell + "!" : cell;
}

LevelText RandomLevel(Dice& dice, LevelType type) {
  TextGrid rows(kSide, std::vector<std::string>(kSide));
  for (auto& row : rows) std::ranges::generate(row, [&] { return RandomCell(dice); });
  // Entries go to columns 2, 4 and 6, exits to columns 3, 5 and 7 or to column 0. A portal
  // therefore never overwrites its own other end, though two exits may meet in column 0.
  for (int portal = dice.Below(4); portal > 0; --portal) {
    rows[dice.Below(kSide)][portal * 2] = fmt::format(".<{}", portal);
    rows[dice.Below(kSide)][dice.OneIn(2) ? portal * 2 + 1 : 0] = fmt::format(".>{}", portal);
  }
  // The corner stops at index 7, so that the square's second row and column still fit on the
  // board. It is written last and thus stays whole.
  const int top = dice.Below(kSide - 1);
  const int left = dice.Below(kSide - 1);
  for (int quarter = 0; quarter < 4; ++quarter)
    rows[top + quarter / 2][left + quarter % 2] = fmt::format("CM:{}", quarter + 1);

  // Ninety-nine moves outlast the thirty swaps of a board, so a level does not end for want of
  // moves.
  LevelText level{.layout = Rows(rows), .refill = true, .moves = 99, .type = type, .collectRows = dice.Below(3)};
  // Where one end of a portal has been written over, the other goes too.
  for (const char number : {'1', '2', '3'}) {
    const size_t entry = level.layout.find({'<', number});
    const size_t exit = level.layout.find({'>', number});
    // The missing end is npos, the largest value, so min picks the end that is there. Erasing two
    // characters removes the mark and its digit and leaves the rest of the cell.
    if ((entry == std::string::npos) != (exit == std::string::npos)) level.layout.erase(std::min(entry, exit), 2);
  }
  level.target = type == LevelType::Waffle ? "H" : dice.OneOf<std::string>({"A", "S1", "MFG1"});
  level.targetCount = type == LevelType::Fish ? 12 : 999;
  level.spawn = dice.OneOf<std::vector<std::string>>(
      {{"A", "B", "C", "D"}, {"A", "B", "C", "D", "E"}, {"A", "B", "C", "D", "Y1"}});
  return level;
}

bool IsPictureCentred(const Candy& candy) {
  // A hint pushes the picture to one side, so a hinted piece may be off centre.
  const bool isHinted = candy.Child("Tip")->ActiveSelf() || candy.candySprite->Order() > Candy::kOrder;
  return isHinted || candy.key == GameObjKey::CM || Length(candy.candySprite->Object().LocalPosition()) < 0.001f;
}

// What is wrong with the board, if anything.
std::string Disorder() {
  for (const Cell cell : Board().Cells()) {
    Candy* candy = Board().GetCandy(cell);
    if (!candy) continue;
    const SceneObject& object = candy->Object();
    // The checks are tried in this order and the first that fails is reported, so a single fault
    // is named even if others follow from it.
    const std::pair<bool, const char*> checks[] = {
        {candy->GetCell() == cell, "believes it is elsewhere"},
        {Distance(object.LocalPosition(), GameManage::GetPosition(cell)) < 0.001f, "is drawn elsewhere"},
        {Distance(object.Scale(), Vec2(1)) < 0.001f, "has the wrong size"},
        {candy->candySprite->Object().ActiveInHierarchy(), "is hidden"},
        {IsPictureCentred(*candy), "has its picture off centre"},
        {(candy->IsSpecial() ? candy->candySkillSprite : candy->candySprite)->Enabled(), "shows no picture"},
        {candy->nowSkillType <= SkillType::SkillC, "is a pair that never fired"},
        {candy->changeToSkillType == SkillType::None, "is a special that was never made"},
        {!candy->onShaking && !candy->isLock, "is still shaking or locked"},
        {!RemoveManage::Instance()->FindMatch(*candy, false), "is part of a match"},
    };
    for (const auto& [holds, fault] : checks) {
      if (!holds) return fmt::format("the piece at {} {} {}", cell.row, cell.col, fault);
    }
  }
  // The loop above sees only pieces that the grid knows. Comparing the number of active objects
  // with the grid's count finds one that has left the grid but is still drawn.
  const auto shown = std::ranges::count_if(Board().CandyObjParent->Children(), &SceneObject::ActiveSelf);
  return shown == std::ssize(Board().Pieces()) ? "" : "a piece that is not in the grid is still shown";
}

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, RandomMovesAlwaysSettle) {
  Dice dice(GetParam());
  BoardGame game(RunOptions{.seed = static_cast<std::uint64_t>(GetParam())});
  int movesMade = 0;
  for (int board = 0; board < kBoardsPerSeed; ++board) {
    const LevelText level = RandomLevel(dice, static_cast<LevelType>(board % 8 + 1));
    SCOPED_TRACE(level.layout);
    game.Start(level);
    for (int move = 0; move < kMovesPerBoard; ++move) {
      game.Wait(0.5f);  // for the last bounce
      game.board.WaitUntilSettled();
      // A won level takes no more swaps, so the next board is started.
      if (Board().GetGameWinByChange()) break;
      ASSERT_EQ(Disorder(), "") << "before move " << move << game.Pieces();

      const std::vector<ValidSwap> swaps = ListValidSwaps();
      // The hint and the list of swaps must agree on whether a move exists.
      ASSERT_EQ(FindHint().has_value(), !swaps.empty()) << game.Pieces() << game.Tops();
      // A board without a move may still be waiting for its shuffle, so the loop waits and looks
      // again. Each look uses up one of the thirty rounds.
      if (swaps.empty()) continue;
      const ValidSwap swap = dice.OneOf(swaps);
      const int movesBefore = game.Moves();
      game.Play(swap.from, swap.to);
      ASSERT_EQ(game.Moves(), movesBefore - 1);
      ++movesMade;
    }
  }
  // Without this the test could pass on boards that end or get stuck at once. More than 30 of the
  // 240 possible moves must really have been played.
  EXPECT_GT(movesMade, kMovesPerBoard);
}

// The end of the range is left out, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Range(1, 9));

}  // namespace
}  // namespace qm
