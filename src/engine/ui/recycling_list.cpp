/*
 * Clones a hidden item just often enough to cover the view and moves the clones along as the
 * content scrolls. Step sizes the content for the full count, so the ScrollRect scrolls as if
 * every row existed, and then gives each clone the row it must show.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/templates.h"
#include "engine/ui/scroll_rect.h"

namespace qm {

void RecyclingList::Configure(const Props& props) {
  item_ = Child(props.Require<std::string>("item"));
  item_->SetActive(false);
  props.Read("count", count_);
  // Step divides by this height.
  if (item_->Size().y <= 0) props.Fail("item", "must have a height");
}

float RecyclingList::ContentSize() const { return item_->Size().y * static_cast<float>(count_); }

float RecyclingList::ContentPosition() const { return Object().Get<ScrollRect>()->Content().AnchoredPosition().y; }

void RecyclingList::SetContentPosition(float position) {
  const Ref<ScrollRect> view = Object().Get<ScrollRect>();
  const float furthest = std::max(ContentSize() - Object().Size().y, 0.f);
  view->StopMovement();
  view->Content().SetAnchoredPosition({view->Content().AnchoredPosition().x, std::clamp(position, 0.f, furthest)});
}

// Row i always has object i modulo their number, so scrolling by one row refills one object.
void RecyclingList::Step() {
  SceneObject& content = Object().Get<ScrollRect>()->Content();
  content.SetSize({content.Size().x, ContentSize()});
  const float height = item_->Size().y;
  // The extra row covers a view that starts partway down a row: a view of 100 over rows of 30
  // needs 4 + 1, as an offset of 29 touches rows 0 to 4.
  const int needed = static_cast<int>(std::ceil(Object().Size().y / height)) + 1;
  while (std::ssize(rows_) < needed) rows_.push_back({Clone(*item_, content)});

  const int first = std::max(static_cast<int>(ContentPosition() / height), 0);
  for (int index = first; index < first + std::ssize(rows_); ++index) {
    Row& row = rows_[index % rows_.size()];
    // Rows that keep their index are left alone. With 5 objects, going from first row 2 to 3
    // changes just object 2, from row 2 to row 7.
    if (std::exchange(row.index, index) == index) continue;
    row.object->SetActive(index < count_);
    const float top = content.LocalRect().max.y - height * static_cast<float>(index);
    row.object->SetLocalPosition({row.object->LocalPosition().x, top - row.object->LocalRect().max.y});
    if (index < count_) onFill(*row.object, index);
  }
}

}  // namespace qm
