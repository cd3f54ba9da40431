/*
 * Searches the live board for moves. FindHint stops at the first move it meets, and
 * ChekRemoveCandy builds on it to tell a dead board from a playable one. ListValidSwaps instead
 * goes through each free piece and its four sides, and has TryOut make each swap in the grid,
 * judge it and undo it. Hints point at the pieces themselves, so they describe the board only as
 * it stands at the call.
 */
#include "board/rules/move_search.h"

#include <algorithm>

#include "board/rules/candy_change.h"
#include "board/rules/candy_manage.h"
#include "board/rules/game_manage.h"

namespace qm {
namespace {

constexpr int kFewestPiecesToShuffle = 8;
constexpr std::array kSides{kRight, kLeft, kUp, kDown};

// A match that lacks one piece, in steps from a piece that is part of it.
struct Pattern {
  // For the first pattern, take a piece in column 3. The hole is column 4 of the same row, the
  // mover stands right above the hole, and the partner is in column 2. Once the mover steps down,
  // columns 2 to 4 form the line.
  Cell hole;
  Cell mover;                    // what would step into the hole
  Cell partner;                  // the third piece
  std::optional<Cell> diagonal;  // and the fourth, of a square
};

constexpr Cell kUpLeft = kUp + kLeft;
constexpr Cell kUpRight = kUp + kRight;
constexpr Cell kDownLeft = kDown + kLeft;
constexpr Cell kDownRight = kDown + kRight;

// clang-format off
constexpr Pattern kPatterns[] = {
    // The hole at one end of a line.
    {kRight, kUpRight,   kLeft},  {kRight, kDownRight, kLeft},  {kRight, kRight * 2, kLeft},
    {kLeft,  kUpLeft,    kRight}, {kLeft,  kDownLeft,  kRight}, {kLeft,  kLeft * 2,  kRight},
    {kDown,  kDownRight, kUp},    {kDown,  kDownLeft,  kUp},    {kDown,  kDown * 2,  kUp},
    {kUp,    kUpRight,   kDown},  {kUp,    kUpLeft,    kDown},  {kUp,    kUp * 2,    kDown},
    // The hole in its middle.
    {kRight, kUpRight, kRight * 2}, {kRight, kDownRight, kRight * 2},
    {kUp,    kUpRight, kUp * 2},    {kUp,    kUpLeft,    kUp * 2},
    // Squares.
    {kDown, kDown * 2, kLeft,  kDownLeft},  {kDown, kDownRight, kLeft,  kDownLeft},
    {kUp,   kUp * 2,   kLeft,  kUpLeft},    {kUp,   kUpRight,   kLeft,  kUpLeft},
    {kDown, kDown * 2, kRight, kDownRight}, {kDown, kDownLeft,  kRight, kDownRight},
    {kUp,   kUp * 2,   kRight, kUpRight},   {kUp,   kUpLeft,    kRight, kUpRight},
};
// clang-format on

bool IsLoose(const Candy& candy) { return candy.IsCanMove() && candy.candyType <= kColourBallType; }

// Takes the first side that suits, in the order right, left, up, down. The hint has no partners,
// which is how CheckTip knows a pair from a match.
std::optional<Hint> FindPair(Candy& candy, bool (*suits)(const Candy&)) {
  for (const Cell side : kSides) {
    Candy* neighbour = candy.GetNeighbour(side, false, true);
    if (neighbour && suits(*neighbour)) return Hint{&candy, neighbour};
  }
  return std::nullopt;
}

// The neighbour need not be special: any movable piece whose type is not above kColourBallType
// will do, a second ball included.
std::optional<Hint> CheckSkillC(Candy& candy) {
  return candy.candyType == kColourBallType && candy.IsCanMove() ? FindPair(candy, IsLoose) : std::nullopt;
}

std::optional<Hint> CheckSkill(Candy& candy) {
  const auto isLooseSpecial = [](const Candy& piece) { return piece.IsSpecial() && piece.IsCanMove(); };
  return isLooseSpecial(candy) ? FindPair(candy, isLooseSpecial) : std::nullopt;
}

// The given piece stays where it is and serves as the origin of the patterns. The mover and the
// piece now in the hole must both be able to swap, while the pieces that wait for the mover need
// only be matchable.
std::optional<Hint> CandyCanRemove(Candy& candy) {
  if (!candy.isCanMatchRemove()) return std::nullopt;
  const auto swaps = [](const Candy* piece) { return piece && piece->IsCanMove() && piece->IsCanChange(); };
  const auto matches = [](const Candy* piece) { return piece && piece->isCanMatchRemove(); };

  for (const Pattern& pattern : kPatterns) {
    Candy* mover = candy.GetTwin(pattern.mover);
    Candy* target = candy.GetNeighbour(pattern.hole, false, true);
    if (!swaps(mover) || !swaps(target)) continue;
    // The piece itself is always the first partner, so this list is not empty and the hint cannot
    // pass for a pair. A missing partner is a null entry, which the test below turns down.
    CandyList partners{&candy, candy.GetTwin(pattern.partner)};
    if (pattern.diagonal) partners.push_back(candy.GetTwin(*pattern.diagonal));
    if (std::ranges::all_of(partners, matches)) return Hint{mover, target, std::move(partners)};
  }
  return std::nullopt;
}

// Makes the swap in the grid alone, looks at the result and takes it back.
std::optional<ValidSwap> TryOut(Candy& dragged, Candy& partner) {
  // Notes the cells before the swap, since GetCell is read again below while the two have traded
  // places.
  ValidSwap swap{dragged.GetCell(), partner.GetCell()};
  CandyManage::Instance()->SwapCandyPosition(dragged, partner);
  // There are three outcomes: nothing means that the board refuses the move, None is a plain swap
  // whose matches are collected here, and any other type is returned without matches.
  const std::optional<ExchangeType> type = CandyChange::Classify(dragged, partner);
  if (type == ExchangeType::None) {
    for (Candy* piece : {&dragged, &partner}) {
      std::optional<Match> match = RemoveManage::Instance()->FindMatch(*piece, false);
      if (!match) continue;
      // Has to happen before the swap is undone, so that the cells are those where the pieces
      // would stand after the move.
      for (const Candy* member : match->pieces) swap.cells.push_back(member->GetCell());
      swap.matches.push_back(std::move(*match));
    }
  }
  // The undo comes before the early return, or a refused move would leave the two pieces swapped
  // in the grid.
  CandyManage::Instance()->SwapCandyPosition(dragged, partner);
  if (!type) return std::nullopt;
  swap.type = *type;
  return swap;
}

}  // namespace

std::optional<Hint> FindHint() {
  const CandyList pieces = Board().Pieces();
  // The kind of move is the outer loop, so a colour ball at the end of the list still wins over a
  // line at its start.
  for (const auto search : {CheckSkillC, CheckSkill, CandyCanRemove}) {
    for (Candy* candy : pieces) {
      if (std::optional<Hint> hint = search(*candy)) return hint;
    }
  }
  return std::nullopt;
}

bool ChekRemoveCandy() {
  const auto isLoose = [](const Candy* candy) { return IsLoose(*candy); };
  // Without a move, seven loose pieces still give true, so CheckStalemate starts no shuffle. Eight
  // give false.
  if (FindHint() || std::ranges::count_if(Board().Pieces(), isLoose) < kFewestPiecesToShuffle) return true;
  Debug::Log("死局了");
  return false;
}

std::vector<ValidSwap> ListValidSwaps() {
  const auto isFree = [](const Candy* candy) {
    return candy && CandyChange::CanPick(*candy) && Board().GridCanMove(candy->row, candy->col);
  };
  std::vector<ValidSwap> swaps;
  for (Candy* candy : Board().Pieces()) {
    if (!isFree(candy)) continue;
    for (const Cell side : kSides) {
      Candy* partner = candy->GetNeighbour(side, false, false);
      // The null test sits in isFree and has to come first, because CanPair is given the piece
      // itself.
      if (!isFree(partner) || !CandyChange::CanPair(*candy, *partner)) continue;
      // Two neighbours are tried once from each side, so a swap that works both ways is listed
      // twice, with from and to exchanged.
      if (std::optional<ValidSwap> swap = TryOut(*candy, *partner)) swaps.push_back(std::move(*swap));
    }
  }
  return swaps;
}

}  // namespace qm
