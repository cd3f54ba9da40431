// The view of the world, and the canvases that lie over it. Screen points are logical pixels from the bottom left.
#pragma once

#include "engine/scene/component.h"

namespace qm {

// The orthographic camera; the one created last is the main one. Without any, the view rests at the origin.
class Camera : public Component {
 public:
  static constexpr float kDefaultHalfHeight = 6.4f;

  static Ref<Camera> Main();
  static Affine ScreenToWorld();
  static Vec2 ScreenToWorld(Vec2 point) { return ScreenToWorld() * point; }
  static Vec2 WorldToScreen(Vec2 point) { return ScreenToWorld().Inverse() * point; }

  float HalfHeight() const { return halfHeight_; }
  void SetHalfHeight(float worldUnits) { halfHeight_ = worldUnits; }

 private:
  void Configure(const Props& props) override;
  void Awake() override;

  float halfHeight_ = kDefaultHalfHeight;
};

// Makes its object cover the screen, in pixels, wherever the camera is.
class Canvas : public Component {
 private:
  void Configure(const Props& props) override;
  void Awake() override;
};

}  // namespace qm
