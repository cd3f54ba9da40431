// Dims with holes in them. Each fills its object's rectangle with its colour, but for what the player should look at.
#pragma once

#include <optional>

#include "engine/draw/renderer.h"

namespace qm {

// The tutorial's dim, open over the highlighted cells. It lets the pointer through: the tutorial's gates do the
// refusing.
class GuideBoardMask : public Renderer {
 private:
  void Draw(Painter& painter) const override;
};

// Open over one element of the interface, and only there does the pointer get through. Without an active target it
// draws nothing and stops nothing. A child named "arrow", if there is one, follows the target.
class GuideHighlightMask : public Renderer {
 public:
  void SetMaskBtn(const Ref<SceneObject>& target) { target_ = target; }

 private:
  void Awake() override;
  void Update() override;
  void Draw(Painter& painter) const override;
  bool Hit(Vec2 local) const override;

  std::optional<Rect> Hole() const;

  Ref<SceneObject> target_;
  Ref<SceneObject> arrow_;
};

}  // namespace qm
