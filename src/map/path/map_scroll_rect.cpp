/*
 * Scales pointer positions so the map outruns the finger, and updates the slices after every
 * content move.
 */
#include "map/path/map_scroll_rect.h"

#include "map/slices/maps_manager.h"

namespace qm {
namespace {

constexpr float kMapSpeed = 1.2f;

PointerEvent Scaled(PointerEvent event) {
  event.position *= kMapSpeed;
  return event;
}

}  // namespace

void MapScrollRect::OnBeginDrag(const PointerEvent& event) {
  // Scaled like the later positions: a drag from 100 to 110 counts as 120 to 132.
  dragStart_ = Scaled(event).position;
  ScrollRect::OnBeginDrag(Scaled(event));
}

void MapScrollRect::OnDrag(const PointerEvent& event) {
  if (Dragging()) Follow(Scaled(event));
}

void MapScrollRect::SetContentPosition(Vec2 position) {
  ScrollRect::SetContentPosition(position);
  if (const Ref<MapsManager> slices = MapsManager::Instance()) slices->UpMap();
}

}  // namespace qm
