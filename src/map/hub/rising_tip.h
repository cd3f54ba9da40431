// A line that appears, rises and fades. Template fields: "from" and "to", its anchored positions.
#pragma once

#include "engine/scene/component.h"

namespace qm {

class RisingTip : public Component {
 public:
  void Show();  // from the start, even while it is showing

 private:
  void Configure(const Props& props) override;

  Vec2 from_{};
  Vec2 to_{};
};

}  // namespace qm
