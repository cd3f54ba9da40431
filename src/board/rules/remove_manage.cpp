/*
 * Turns lines, crossings and squares of idle pieces into removals in two stages: matching puts
 * pieces in the WaitRemove state, and firing calls RemoveNow on whatever carries that mark.
 * CheckRemove runs both stages in one call, so a match found there fires together with pieces that
 * were marked elsewhere. Nothing is stored here between calls; the state and lock flags on the
 * pieces themselves link one step to the next. Shaking bombs take a separate path, which waits for
 * a quiet board.
 */
#include "board/rules/remove_manage.h"

#include <algorithm>

#include "board/rules/candy_change.h"
#include "board/rules/game_manage.h"
#include "board/scene/layers/down.h"
#include "board/scene/layers/top.h"

namespace qm {
namespace {

// Keeps the list free of duplicates and in order of insertion. The result tells SquareRegion
// whether a piece is new and its crossing line still has to be added.
bool AddOnce(CandyList& list, Candy* candy) {
  const bool isNew = std::ranges::find(list, candy) == list.end();
  if (isNew) list.push_back(candy);
  return isNew;
}

// A row of three and a column of three that share a piece give five pieces, not six.
CandyList Joined(CandyList first, const CandyList& second) {
  for (Candy* candy : second) AddOnce(first, candy);
  return first;
}

// Its idle neighbours of its own colour; null where there is none.
std::array<Candy*, 4> GetCandyRound(const Candy& candy) {
  return {candy.GetTwin(kUp), candy.GetTwin(kDown), candy.GetTwin(kLeft), candy.GetTwin(kRight)};
}

// The idle pieces of its colour that it is connected to, breadth first.
CandyList PatchOf(Candy& candy) {
  CandyList patch{&candy};
  // The list is both the queue and the record of what has been seen. It grows inside the loop, so
  // the walk goes by index and reads the size again on each turn.
  for (size_t next = 0; next < patch.size(); ++next) {
    for (Candy* twin : GetCandyRound(*patch[next])) {
      if (twin) AddOnce(patch, twin);
    }
  }
  return patch;
}

// A square and its tails: the longer line, the lines beside it, and the lines that cross those.
CandyList SquareRegion(const CandyList& row, const CandyList& column) {
  // A tie counts as tall. For a plain two by two square the region starts as the column; the other
  // piece of the row then brings in its own column, which makes four.
  const bool isWide = row.size() > column.size();
  const auto along = isWide ? &Candy::GetRow : &Candy::GetCol;
  const auto across = isWide ? &Candy::GetCol : &Candy::GetRow;
  CandyList region = isWide ? row : column;
  for (Candy* start : isWide ? column : row) {
    for (Candy* candy : (start->*along)()) {
      // Only a piece that is new brings its crossing line along, so the pieces of the longer line
      // do not pull in tails of their own.
      if (AddOnce(region, candy)) region = Joined(std::move(region), (candy->*across)());
    }
  }
  return region;
}

// A special is not overwritten by a new one while a plain neighbour can take its place.
Candy* GetSkillCandy(Candy& candy) {
  if (!candy.IsSpecial()) return &candy;
  for (const Cell step : {kLeft, kRight, kUp, kDown}) {
    Candy* twin = candy.GetTwin(step);
    if (twin && !twin->IsSpecial()) return twin;
  }
  // With no plain twin beside it, the special itself is the host and is overwritten after all.
  return &candy;
}

// Whether any three idle pieces of a colour stand in a line or around the corner of a square. On nearly every frame
// none do, and this spares the search.
bool MayHoldMatch(const GameManage& board) {
  return board.AnyPiece([&](const Candy& candy) {
    const auto alike = [&](Cell step) {
      const Candy* other = board.GetCandy(candy.GetCell() + step);
      return other && other->candyType == candy.candyType && other->GetIsNone();
    };
    if (!candy.CanMatch3() || !candy.GetIsNone()) return false;
    // Looking right and up is enough: each line has a leftmost or lowest piece, and each square a
    // lower left corner, and the scan visits that one too. A hit here is only a hint, and
    // FindMatch decides.
    if (alike(kRight) && (alike(kRight * 2) || (alike(kUp) && alike(kUp + kRight)))) return true;
    return alike(kUp) && alike(kUp * 2);
  });
}

// Visits the piece that each cell holds when its turn comes, for visits that remove pieces.
template <class Visit>
void ForEachPiece(Visit visit) {
  const GameManage& board = Board();
  for (const Cell cell : board.Cells()) {
    if (Candy* candy = board.GetCandy(cell)) visit(*candy);
  }
}

bool FireIfMarked(Candy& candy) {
  // Read before the removal, which may change the state.
  const bool isMarked = candy.GetIsWaitRemove();
  if (isMarked) candy.RemoveNow(candy.candyType);
  return isMarked;
}

}  // namespace

// When automatic, every piece of the patch makes its offers, so the best special wins no matter
// which piece of the patch the scan reaches first.
std::optional<Match> RemoveManage::FindMatch(Candy& candy, bool automatic) const {
  if (!candy.GetIsNone() || !candy.CanMatch3()) return std::nullopt;

  std::optional<Match> best;
  for (Candy* member : automatic ? PatchOf(candy) : CandyList{&candy}) {
    // Of two that make the same special the first holds; of two plain lines, the last.
    const auto offer = [&](SkillType skill, const CandyList& pieces) {
      // The order of the SkillType values is the ranking here, so moving a value changes which
      // special a match makes.
      if (!best || skill > best->skill || best->skill == SkillType::None)
        best = {pieces, GetSkillCandy(*member), skill};
    };
    const CandyList row = member->GetRow();
    const CandyList column = member->GetCol();
    const size_t wide = row.size();
    const size_t tall = column.size();

    // A row of five crossed by a column of three offers SkillC with five pieces, SkillT with seven
    // and SkillV with five, then the plain lines; the highest ranked one stays.
    if (wide >= 5) offer(SkillType::SkillC, row);
    if (tall >= 5) offer(SkillType::SkillC, column);
    if (wide >= 3 && tall >= 3) offer(SkillType::SkillT, Joined(row, column));
    if (wide >= 4) offer(SkillType::SkillV, row);
    if (tall >= 4) offer(SkillType::SkillH, column);
    if (wide >= 2 && tall >= 2 && CheckF(*member)) offer(SkillType::SkillF, SquareRegion(row, column));
    if (wide >= 3) offer(SkillType::None, row);
    if (tall >= 3) offer(SkillType::None, column);
  }
  return best;
}

void RemoveManage::CheckCreateSkillAndRemove(Candy& candy, bool automatic) const {
  const std::optional<Match> match = FindMatch(candy, automatic);
  if (!match) return;
  Candy& host = *match->host;
  const bool makesSpecial = match->skill != SkillType::None;
  // The host goes first, so it is marked even when it lies outside the match, and Joined drops it
  // if it turns up again.
  const CandyList pieces = Joined({&host}, match->pieces);
  // One piece on jam is enough for the whole match to spread it.
  const bool spreadsJam = std::ranges::any_of(pieces, [this](const Candy* piece) { return AffectD(*piece); });

  if (makesSpecial) {
    host.changeToSkillType = match->skill;
    host.ChangeToSkilAnim();
  }
  for (Candy* piece : pieces) {
    piece->isAffectD |= spreadsJam;
    piece->SetState(CandyState::WaitRemove);
    // Plain pieces are drawn into the host, while other specials stay on their own cells.
    if (makesSpecial && piece != &host && !piece->IsSpecial()) piece->MoveTo(host);
  }
}

bool RemoveManage::CheckF(const Candy& candy) const {
  const auto joins = [](const Candy* twin) { return twin && twin->isCanMatchRemove(); };
  for (const Candy* corner : {candy.GetLeftUpCandy(true, true), candy.GetLeftDwonCandy(true, true),
                              candy.GetRightUpCandy(true, true), candy.GetRightDownCandy(true, true)}) {
    if (!joins(corner)) continue;
    // A corner up and to the right gives the step {1, 1}, so the pieces at {1, 0} and {0, 1} must
    // join as well to close the square.
    const Cell step = corner->GetCell() - candy.GetCell();
    if (joins(candy.GetTwin({step.row, 0})) && joins(candy.GetTwin({0, step.col}))) return true;
  }
  return false;
}

bool RemoveManage::AffectD(const Candy& candy) const {
  const Down* down = Board().GetDown(candy.row, candy.col);
  return down && down->isAffectByObj();
}

void RemoveManage::CheckRemove() const {
  const CandyChange& swap = *CandyChange::Instance();
  // While a swap is still moving, nothing is marked or fired.
  if (swap.isDebug || swap.isSwitchMove()) return;
  GameManage& board = Board();
  if (MayHoldMatch(board)) ForEachPiece([this](Candy& candy) { CheckCreateSkillAndRemove(candy, true); });

  bool fired = false;
  bool locked = false;
  ForEachPiece([&](Candy& candy) {
    fired |= FireIfMarked(candy);
    locked |= candy.isLock;
  });
  if (fired) {
    // Counts once for each pass that fires, however many pieces go.
    ++board.removeIndex;
    board.AddScore();
  }
  // Locks are released after the whole sweep, so they hold until the last marked piece has fired.
  if (locked) SetLockFlase();
}

// Leaves removeIndex and the score alone, and does not look for new matches.
void RemoveManage::WinCheckRemove() const { ForEachPiece(FireIfMarked); }

void RemoveManage::ChckShakeRemove() const {
  if (!Board().CheckNone(true)) return;
  // The first quiet call only releases the shake locks and returns; a later quiet call finds none
  // and fires. If no piece is locked, the bombs fire on the first call.
  if (Board().AnyPiece([](const Candy& candy) { return candy.isLockShake; })) {
    return ForEachPiece([](Candy& candy) { candy.isLockShake = false; });
  }
  ShakeRemove();
}

void RemoveManage::ShakeRemove() const {
  ForEachPiece([](Candy& candy) {
    if (candy.state == CandyState::ShakeRemove && !candy.isLockShake) candy.RemoveNow(candy.removeByCandyType);
  });
}

void RemoveManage::checkStrawberryLock() const {
  const auto isBeingRemoved = [](const Candy& candy) {
    // A shaking bomb does not count as a removal under way, or its wait would keep the locks on.
    return candy.state != CandyState::None && candy.state != CandyState::ShakeRemove;
  };
  if (!Board().AnyPiece(isBeingRemoved)) ForEachPiece([](Candy& candy) { candy.bStrawberryLock = false; });
}

void RemoveManage::SetLockFlase() const {
  ForEachPiece([](Candy& candy) { candy.isLock = false; });
  for (const Cell cell : Board().Cells()) {
    if (Top* top = Board().GetTop(cell.row, cell.col)) top->isLock = false;
  }
}

}  // namespace qm
