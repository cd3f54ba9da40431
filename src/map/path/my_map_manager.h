// The home page's map: the island that holds the level to play, its sixty points, and the bird that marks the way.
#pragma once

#include <vector>

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class MyMapScrollRect;

// One point. Template field: "sprites", small then big, each unreached then reached.
class MapItem : public Component {
 public:
  void Init(int levelId, bool isReached);
  int LevelID() const { return levelID_; }
  bool IsReached() const { return reached_; }
  bool IsSmall() const;  // the others show their number

 private:
  void Configure(const Props& props) override;

  std::vector<Sprite> sprites_;
  int levelID_ = 0;
  bool reached_ = false;
};

// Template field: "mapSprites", the six islands.
class MyMapManager : public Component, public Published<MyMapManager> {
 public:
  // Builds the page. After a win the bird starts on the point before, and flies on.
  void InitMap();

  int SelectLevelID = -1;  // from 0: the next build shows this level instead of the one to play

 private:
  void Configure(const Props& props) override;
  void Awake() override;
  void Start() override { InitMap(); }

  void PlacePoints(int level);
  void FollowBird();
  Routine MoveBird(Ref<MapItem> to);

  std::vector<Sprite> mapSprites_;
  std::vector<Ref<MapItem>> itemList_;
  Ref<SceneObject> bird_;
  Ref<MyMapScrollRect> scrollRect_;
  RoutineHandle flight_;
};

}  // namespace qm
