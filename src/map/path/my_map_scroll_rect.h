// The island's scroll view. It is stiff at the ends of the map, and when let go beyond the level to play it springs
// back there.
#pragma once

#include "map/path/map_scroll_rect.h"

namespace qm {

class MyMapScrollRect : public MapScrollRect {
 public:
  // The vertical position of the level to play, kept within the map.
  float MaxVertical() const { return maxVertical_; }
  void SetMaxVertical(float position) { maxVertical_ = Clamp01(position); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Awake() override;
  void Follow(const PointerEvent& scaled) override;

  void OnValaueChange();
  Routine GuiWei();  // "back into place"

  float maxVertical_ = 1;
  RoutineHandle springBack_;
};

}  // namespace qm
