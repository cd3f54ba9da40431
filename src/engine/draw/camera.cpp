/*
 * Keeps the main camera in one static reference, which each waking camera overwrites, and builds
 * from it the map from logical pixels to world units. A canvas only flags its object as covering
 * the screen.
 */
#include "engine/draw/camera.h"

#include "engine/core/environment.h"
#include "engine/core/statics.h"

namespace qm {

Ref<Camera> Camera::Main() { return Static<Ref<Camera>>(); }

Affine Camera::ScreenToWorld() {
  const Camera* camera = Static<Ref<Camera>>().Get();
  const Vec2 screen = Env().screen;
  // The screen's height spans twice the half height: at 6.4 and 640 pixels, a pixel is 0.02 units.
  const float unitsPerPixel = 2 * (camera ? camera->halfHeight_ : kDefaultHalfHeight) / screen.y;
  const Affine view = Affine::Of(-screen / 2.f * unitsPerPixel, 0, Vec2(unitsPerPixel));
  return camera ? camera->Object().LocalToWorld() * view : view;
}

void Camera::Configure(const Props& props) { props.Read("halfHeight", halfHeight_); }

void Camera::Awake() {
  for (Ref<SceneObject> above = Object(); above; above = above->Parent()) {
    if (above->TryGet<Canvas>()) throw ResourceError(Object().Describe() + ": a camera cannot stand on a canvas");
  }
  Static<Ref<Camera>>() = this;
}

// Already here, so that descendants know their sizes when they wake.
void Canvas::Configure(const Props& /*props*/) { Awake(); }

void Canvas::Awake() { Object().coversScreen_ = true; }

}  // namespace qm
