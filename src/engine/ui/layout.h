// Arranges the active children of its object in a column, a row or a grid, from the top left, late in every frame.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace qm {

class Layout : public Component {
 public:
  // For code that needs the positions before the frame ends.
  void Arrange();

 private:
  void Configure(const Props& props) override;
  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }

  int columns_ = 1;
  std::optional<Vec2> cell_;
  Vec2 spacing_{};
  Vec2 padding_{};
  bool fit_ = false;
};

}  // namespace qm
