// A scene's toast: one line that pops up, rises and goes. A scene includes the template "UI/GameTopTip" among its
// roots, and callers find it with Scenes::FindComponent<GameTopTip>(). Between other tips it tells the player what has
// become of their records.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/ui/record_tips.h"

namespace qm {

class GameTopTip : public Component {
 public:
  // A tip that is still in the air gives way to the new one.
  void Tip(std::string_view text);
  bool IsFlying() const { return tip_->ActiveSelf(); }

 private:
  void Awake() override;
  void Update() override;

  Ref<SceneObject> tip_;
  float restingY_ = 0;
  RecordTips records_;
};

}  // namespace qm
