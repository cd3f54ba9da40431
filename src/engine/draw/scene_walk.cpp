/*
 * Turns the object tree into a flat list of visits sorted for drawing. Each Enter call works on
 * its own copy of the parent's visit, so transform, clip, alpha, layer and order pass down without
 * leaking between siblings. Draw then skips visits with no alpha left and gives the enabled
 * renderers of the others a Painter over the list.
 */
#include "engine/draw/scene_walk.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/environment.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/scene/scene_tree.h"

namespace qm {

// visit arrives as the parent's.
void SceneWalk::Enter(SceneObject& object, Visit visit, std::vector<Visit>& visits) {
  if (!object.active_) return;
  visit.object = &object;
  visit.onCanvas |= object.coversScreen_;
  visit.toScreen =
      object.coversScreen_ ? Affine{.origin = Env().screen * object.pivot_} : visit.toScreen * object.LocalToParent();
  // Scaled flat on an axis, the object and all its descendants are left out.
  if (visit.toScreen.Determinant() == 0) return;
  visit.alpha *= object.alpha_;
  visit.layer = object.layer_.value_or(visit.layer);
  visit.order = object.order_.value_or(visit.order);
  if (!object.components_.empty()) visits.push_back(visit);
  // Comes after the push, so an object's clip cuts its descendants but not itself.
  if (object.clips_) visit.clip = visit.clip.Intersection(visit.toScreen.Bounds(object.LocalRect()));
  for (const auto& child : object.children_) Enter(*child, visit, visits);
}

std::vector<SceneWalk::Visit> SceneWalk::BackToFront() {
  std::vector<Visit> visits;
  const Visit world{nullptr, Camera::ScreenToWorld().Inverse(), {{}, Env().screen}};
  for (const auto& root : SceneTree::Get().Roots()) Enter(*root, world, visits);
  // Stable, so at equal layer and order parents stay under their children and earlier siblings
  // under later ones.
  std::ranges::stable_sort(visits, {}, [](const Visit& visit) { return std::pair(visit.layer, visit.order); });
  return visits;
}

void SceneWalk::Draw(DrawList& list) {
  list.quads.clear();
  list.masks.clear();
  const Affine worldPixels = Affine::Of({}, 0, Vec2(1 / kPixelsPerUnit));
  for (const Visit& visit : BackToFront()) {
    if (visit.alpha <= 0) continue;
    for (const Renderer* renderer : Enabled<Renderer>(*visit.object)) {
      Painter painter(list, *renderer, visit.onCanvas ? visit.toScreen : visit.toScreen * worldPixels, visit.alpha,
                      visit.clip);
      Guarded([&] { renderer->Draw(painter); });
    }
  }
}

}  // namespace qm
