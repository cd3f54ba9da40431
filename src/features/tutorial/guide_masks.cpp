#include "features/tutorial/guide_masks.h"

#include <algorithm>

#include "board/rules/game_manage.h"
#include "engine/draw/painter.h"

namespace qm {
namespace {

// Cuts the area along every edge of a hole and fills the parts outside them. The parts meet corner to corner, so no
// seam shows in a translucent colour.
void FillAround(Painter& painter, const Rect& area, const std::vector<Rect>& holes) {
  const auto cuts = [&](int axis) {
    std::vector<float> at{area.min[axis], area.max[axis]};
    for (const Rect& hole : holes) {
      for (const Vec2 corner : {hole.min, hole.max}) at.push_back(std::clamp(corner[axis], at[0], at[1]));
    }
    std::ranges::sort(at);
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
  };
  const std::vector<float> xs = cuts(0);
  const std::vector<float> ys = cuts(1);
  for (size_t row = 1; row < ys.size(); ++row) {
    for (size_t col = 1; col < xs.size(); ++col) {
      const Rect part{{xs[col - 1], ys[row - 1]}, {xs[col], ys[row]}};
      const auto covers = [&](const Rect& hole) { return hole.Contains(part.Centre()); };
      if (std::ranges::none_of(holes, covers)) painter.Fill(part);
    }
  }
}

}  // namespace

void GuideBoardMask::Draw(Painter& painter) const {
  const Affine fromBoard = painter.FromWorld() * Board().GuideObjParent->LocalToWorld();
  // Neighbours must get the very same edge, so each is worked out from the cell that it begins.
  const auto corner = [&](Cell cell) { return fromBoard * (GameManage::GetPosition(cell) - kCellSize / 2); };
  std::vector<Rect> holes;
  for (const Cell cell : Board().Cells()) {
    if (Board().GetGuid(cell.row, cell.col)) holes.push_back({corner(cell), corner(cell + kUp + kRight)});
  }
  FillAround(painter, Object().LocalRect(), holes);
}

void GuideHighlightMask::Awake() { arrow_ = Object().Find("arrow"); }

void GuideHighlightMask::Update() {
  if (arrow_ && Hole()) arrow_->SetWorldPosition(target_->WorldPosition());
}

std::optional<Rect> GuideHighlightMask::Hole() const {
  if (!target_ || !target_->ActiveInHierarchy()) return std::nullopt;
  return (Object().LocalToWorld().Inverse() * target_->LocalToWorld()).Bounds(target_->LocalRect());
}

void GuideHighlightMask::Draw(Painter& painter) const {
  if (const std::optional<Rect> hole = Hole()) FillAround(painter, Object().LocalRect(), {*hole});
}

bool GuideHighlightMask::Hit(Vec2 local) const {
  const std::optional<Rect> hole = Hole();
  return hole && Object().LocalRect().Contains(local) && !hole->Contains(local);
}

}  // namespace qm
