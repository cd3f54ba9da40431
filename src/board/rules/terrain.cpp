#include "board/rules/terrain.h"

#include <algorithm>

#include "board/rules/level_manage.h"
#include "engine/core/random.h"

namespace qm {

Terrain::Terrain() : board_(Board()), level_(*LevelManage::Instance()) {}

const FloorRow& Terrain::FloorOf(Cell cell) const {
  static constexpr FloorRow kOffBoard{.isNull = true, .canBeFall = false};
  return board_.OutOfBounds(cell.row, cell.col) ? kOffBoard : RowOf(level_.cells[cell].floor);
}

bool Terrain::HoldsLoose(Cell cell) const {
  const Candy* candy = board_.GetCandy(cell);
  return candy && candy->IsCanDrop();
}

bool Terrain::HoldsFixed(Cell cell) const { return board_.GetCandy(cell) && !HoldsLoose(cell); }

bool Terrain::isCanFall(Cell cell) const {
  const Candy* candy = board_.GetCandy(cell);
  return candy && candy->IsCanMove();
}

bool Terrain::HasRoomBelow(Cell cell) const {
  const Cell below = cell + kDown;
  return cell.row > 0 && (!board_.GetCandy(below) || isCanBeFall(below + kLeft) || isCanBeFall(below + kRight));
}

Terrain::Path Terrain::decideFallingIndex(Cell start) const {
  // A waffle stops in the top row of the collect zone.
  const Candy* candy = board_.GetCandy(start);
  const int lowestRow = candy && candy->key == GameObjKey::H ? level_.iDownCollectIndex - 1 : 0;

  Path path{start};
  while (const std::optional<Cell> next = NextCell(path.back())) {
    if (next->row < lowestRow) break;  // before the gaps on the way, for no piece may stop in one
    for (Cell gap = path.back() + kDown; gap.row > next->row; gap = gap + kDown) path.push_back(gap);
    path.push_back(*next);
  }
  return path;
}

std::optional<Cell> Terrain::NextCell(Cell from) const {
  Cell below = from + kDown;
  while (IsGap(below)) below = below + kDown;
  if (isCanBeFall(below)) return below;

  const Cell left = from + kDown + kLeft;
  const Cell right = from + kDown + kRight;
  const bool slidesLeft = isCanBeFall(left) && !ifHavaObjectCanVerticalfallInto(left);
  const bool slidesRight = isCanBeFall(right) && !ifHavaObjectCanVerticalfallInto(right);
  if (slidesLeft && slidesRight) return Random::Range(0, 100) < 50 ? left : right;
  if (slidesLeft || slidesRight) return slidesLeft ? left : right;
  return std::nullopt;
}

std::optional<Cell> Terrain::SpawnCell(int col) const {
  Cell cell{board_.Height() - 1, col};
  while (IsGap(cell)) cell = cell + kDown;
  return IsOpen(cell) ? std::optional(cell) : std::nullopt;
}

std::optional<Cell> Terrain::PortalSource(Cell entry) const {
  const Portal portal = level_.cells[entry].portal;
  if (portal.end != Portal::End::Entry || !IsLidded(entry)) return std::nullopt;
  return board_.GetChuanSongOut(portal.number);
}

int Terrain::PortalCount() const {
  return std::ranges::count_if(level_.cells,
                               [](const LevelCell& cell) { return cell.portal.end == Portal::End::Entry; });
}

// Whether a piece can still arrive in the cell from above, in which case none slides in from the side.
bool Terrain::ifHavaObjectCanVerticalfallInto(Cell cell) const {
  const int topRow = board_.Height() - 1;
  if (cell.row == topRow - 1 && !CheckTopDown(cell)) return false;
  if (FindUp(cell) || CheckChuansongDrop(cell)) return true;

  Cell ceiling = cell;
  while (ceiling.row < topRow && !board_.GetCandy(ceiling) && IsOpen(ceiling)) ceiling = ceiling + kUp;
  if (HoldsLoose(ceiling)) return true;

  // A piece may slide into the empty shaft higher up.
  for (Cell shaft = cell; shaft.row <= ceiling.row - 2 && IsPlayable(shaft + kUp); shaft = shaft + kUp) {
    if (HoldsLoose(shaft + kUp * 2 + kLeft) || HoldsLoose(shaft + kUp * 2 + kRight)) return true;
  }
  return FindPath(cell + kUp);
}

// Nothing bars the column from the cell to the top.
bool Terrain::FindUp(Cell cell) const {
  while (IsOpen(cell) && !HoldsFixed(cell)) cell = cell + kUp;
  return cell.row == board_.Height();
}

// A portal above the cell has something to deliver.
bool Terrain::CheckChuansongDrop(Cell cell) const {
  for (; cell.row < board_.Height(); cell = cell + kUp) {
    if (IsLidded(cell)) {
      if (CheckChuanSong(cell)) return true;
    } else if (!IsOpen(cell) || HoldsFixed(cell)) {
      break;
    }
  }
  return false;
}

// Follows the entry back, through as many portals as it takes, to the first piece. A ring of portals has none.
bool Terrain::CheckChuanSong(Cell entry) const {
  for (int hops = PortalCount(); hops > 0; --hops) {
    const std::optional<Cell> source = PortalSource(entry);
    if (!source) break;
    Cell cell = *source;
    while (cell.row < board_.Height() && !IsLidded(cell) && !board_.GetCandy(cell)) cell = cell + kUp;
    if (!IsLidded(cell)) return HoldsLoose(cell);
    entry = cell;
  }
  return false;
}

// A piece stands in the cell, or one step from it.
bool Terrain::FindPath(Cell cell) const {
  if (!IsOpen(cell)) return false;
  if (cell.row == board_.Height() - 1 || FindUp(cell)) return true;
  if (board_.GetCandy(cell)) return HoldsLoose(cell);

  const auto feeds = [this](Cell from) { return IsOpen(from) && HoldsLoose(from); };
  const Cell above = cell + kUp;
  return IsOpen(above) ? HoldsLoose(above) : feeds(above + kLeft) || feeds(above + kRight);
}

}  // namespace qm
