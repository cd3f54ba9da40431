/*
 * Arrange works in two passes over the children that take part: it first measures the rows, then
 * places each child. Between the two it may resize the object to the measured whole, so the centre
 * is read after that.
 */
#include "engine/ui/layout.h"

#include <algorithm>

namespace qm {

void Layout::Configure(const Props& props) {
  props.Read("columns", columns_);
  if (Vec2 cell; props.Read("cell", cell)) cell_ = cell;
  props.Read("spacing", spacing_);
  props.Read("padding", padding_);
  props.Read("fit", fit_);
}

// Each row is centred across the object, and each child in its cell.
void Layout::Arrange() {
  std::vector<Ref<SceneObject>> items = Object().Children();
  std::erase_if(items, [](const Ref<SceneObject>& item) { return !item->ActiveSelf() || item->IsDoomed(); });
  // With no columns set, everything goes in one row. Without items this can be zero, but then
  // neither loop divides by it.
  const size_t perRow = columns_ > 0 ? columns_ : items.size();
  const auto cellOf = [this](const Ref<SceneObject>& item) { return cell_.value_or(item->Size()); };

  std::vector<Vec2> rows;
  for (size_t i = 0; i < items.size(); ++i) {
    // Starting one spacing short leaves gaps between items only: two items 50 wide with spacing 10
    // give -10 + 60 + 60 = 110.
    if (i % perRow == 0) rows.emplace_back(-spacing_.x, 0);
    rows.back() = {rows.back().x + spacing_.x + cellOf(items[i]).x, std::max(rows.back().y, cellOf(items[i]).y)};
  }
  Vec2 whole(0, rows.empty() ? 0 : -spacing_.y);
  for (const Vec2 row : rows) whole = {std::max(whole.x, row.x), whole.y + spacing_.y + row.y};
  if (fit_) {
    const Vec2 wanted = whole + 2.f * padding_;
    // A stretched object with columns keeps its width, and just its height follows the rows.
    Object().SetSize({Object().Stretches() && columns_ > 0 ? Object().Size().x : wanted.x, wanted.y});
  }

  const Vec2 centre = Object().LocalRect().Centre();
  Vec2 corner(0, centre.y + whole.y / 2);
  for (size_t i = 0; i < items.size(); ++i) {
    const Vec2 row = rows[i / perRow];
    if (i % perRow == 0) corner.x = centre.x - row.x / 2;
    const float width = cellOf(items[i]).x;
    // Subtracting the rectangle's centre makes the placing independent of the child's pivot.
    items[i]->SetLocalPosition(corner + Vec2(width, -row.y) / 2.f - items[i]->LocalRect().Centre());
    corner.x += width + spacing_.x;
    if ((i + 1) % perRow == 0) corner.y -= row.y + spacing_.y;
  }
}

}  // namespace qm
