// A scroll view whose content moves a little further than the finger.
#pragma once

#include "engine/ui/scroll_rect.h"

namespace qm {

class MapScrollRect : public ScrollRect {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void SetContentPosition(Vec2 position) override;
  // Moves the content for a pointer whose position has been scaled.
  virtual void Follow(const PointerEvent& scaled) { ScrollRect::OnDrag(scaled); }

  Vec2 DragStart() const { return dragStart_; }  // scaled

 private:
  Vec2 dragStart_{};
};

}  // namespace qm
