// The slice map ("LevelScene/Slices/SliceMap"): a stack of pictures with three numbered buttons each, which shrink
// toward the horizon as the view scrolls. No screen of the game opens it.
#pragma once

#include <vector>

#include "engine/core/statics.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"

namespace qm {

class MapBtn : public Component {
 public:
  void SetText(int index);
  void OnClick() const;

 private:
  int index_ = 0;
};

// Template fields: "positionCurve" and "scaleCurve", over a slice's nearness from 0 to 1.
class MapsManager : public Component, public Published<MapsManager> {
 public:
  void InitMap();
  void UpMap();  // after every move of the view; nothing before InitMap

 private:
  void Configure(const Props& props) override;
  void Awake() override;

  Ref<SceneObject> AddPanel(std::string_view path, int picture);

  Curve positionCurve_;
  Curve scaleCurve_;
  Ref<SceneObject> viewRoot_;
  std::vector<Ref<SceneObject>> panels_;
};

}  // namespace qm
