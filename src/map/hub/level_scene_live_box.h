// The lives page: the inbox of spare lives, each of which can be claimed while there is room for it.
#pragma once

#include <vector>

#include "data/player/user_data.h"
#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class LifeBoxItem : public Component {
 public:
  void Init(const BoxLife& life);
  void OnClickGetLife();
  Vec2 IconPosition() const { return Child("Heart")->WorldPosition(); }

 private:
  void Awake() override;

  BoxLife boxLife_;
};

class LevelSceneLiveBox : public Component, public Published<LevelSceneLiveBox> {
 public:
  void Refresh();
  bool GetCanAdd() const;  // there is room, counting the lives in flight
  void ShowTip();          // "lives are full"
  void AddFlyLife() { ++flyLife_; }
  void DelFlyLife() { --flyLife_; }

 private:
  void Awake() override { Publish(this); }
  void Start() override;

  std::vector<Ref<SceneObject>> listBox_;
  int flyLife_ = 0;
};

}  // namespace qm
