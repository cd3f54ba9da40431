// The booster ("prop") bar under the board: the hammer, the brush and the glove. A press selects one, and from then on
// the board stands still until it has been used on a piece or put back.
#pragma once

#include <array>
#include <string>

#include "board/rules/board_types.h"
#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class Candy;

class GameSceneProp : public Component, public Published<GameSceneProp> {
 public:
  static constexpr int kHammer = 4;  // removes a piece
  static constexpr int kBrush = 5;   // removes its column
  static constexpr int kGlove = 6;   // removes its row

  enum class Lines { Both, Column, Row };

  bool selectProp = false;  // a booster is selected, or still acting

  // The button of a booster, for the tutorial to raise and point at.
  Ref<SceneObject> Prop(int propId) const { return buttons_.at(propId - kHammer); }

  // It has been used on a piece, and its effect is still playing.
  bool IsActing() const { return inUse_; }

  void Refresh() const;
  void OnClickProp(int propId);
  // Puts back a booster that is selected but has not been used.
  void Dismiss();
  // The board's frame step while selectProp is set: waits for a tap on a piece.
  void UseProp();
  void UseProp4(Candy& candy);
  void UseProp5(Candy& candy, Lines lines);
  // Another way to use the glove, which no button offers: it marks one piece, and trades it with the next one given.
  void UseProp6(Candy& candy);

  // The developer's panel. Hiding it thaws a board that it froze, which could otherwise be left with no way back.
  void SetDebug(bool isShow) const;
  bool IsShowDebugBT() const { return debugObj_->ActiveSelf(); }

 private:
  // The templates of what the boosters show.
  struct Effects {
    std::string hammer, tap, column, row, mark, hand;
  };

  // game_scene_prop.cpp
  void Configure(const Props& props) override;
  void Awake() override;
  void Start() override;
  void Select(int propId);
  void Deselect();
  void ShowPorpTip(int propId) const;
  void Charge() const;

  // booster_actions.cpp
  void BeginUse();
  Routine Strike(Lease<Candy> candy, Ref<SceneObject> hammer);
  Routine Prop5End(Ref<SceneObject> columnEffect, Ref<SceneObject> rowEffect);
  Routine MoveProp6(Lease<Candy> first, Lease<Candy> second, Ref<SceneObject> hand);

  std::array<Ref<SceneObject>, 3> buttons_;
  Ref<SceneObject> propMask_;
  Ref<SceneObject> propTip_;
  Ref<SceneObject> debugObj_;
  Effects effects_;

  int selected_ = 0;  // a booster's id, or 0
  bool inUse_ = false;
  Lease<Candy> markedCandy_;
  Ref<SceneObject> mark_;
};

}  // namespace qm
