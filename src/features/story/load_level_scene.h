// The chapter story scene: the ship leaves the old island, crosses the sea, a scroll reveals the next island, and the
// ship arrives there, with up to three dialogues on the way. Then comes the map, or a new player's first level.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Skeleton;

// An island's entry on the scroll (juanzhou).
class JuanZhoutItem : public Component {
 public:
  void InitShow(bool isOpen);  // the picture and its glow; the caption is hidden

  Ref<SceneObject> showImgGo;
  Ref<SceneObject> lingImgGo;
  Ref<SceneObject> textRtf;

 private:
  void Awake() override;
};

// Template field: "mapSprites", the six islands.
class LoadLevelScene : public Component {
 public:
  // Leaves out every wait and dialogue that is still to come.
  void OnSkipClickCB() { isSkip_ = true; }

 private:
  void Configure(const Props& props) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  Routine Show();
  Routine LeaveOldIsland();
  Routine CrossSea();
  Routine ReadScroll(int island);
  Routine Arrive(int island);
  Routine Tell(char occasion);
  Routine Pause(float seconds = 0);
  void ShowIsland(int island, float end, Vec2 shipPosition);

  std::vector<Sprite> mapSprites_;
  Ref<SceneObject> mapBg_;
  Ref<SceneObject> sea_;
  Ref<Skeleton> ship_;
  Ref<Skeleton> scroll_;
  Ref<SceneObject> itemParent_;
  int completed_ = 0;
  bool isSkip_ = false;
  bool waitTalk_ = false;
};

}  // namespace qm
