// The mascot above the board. It idles, cheers, worries when moves run short, and mourns or celebrates at the end.
#pragma once

#include <string_view>

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class Skeleton;

class GameSceneRole : public Component, public Published<GameSceneRole> {
 public:
  // name is "static" (any idle but oldName), "skill_compose", "static_3bu", "3bu", "3bu_loser", "loser", "AddMove" or
  // "succeed". 3bu: three moves left.
  void PlayAnim(std::string_view name, std::string_view oldName = "");

 private:
  void Awake() override;
  void Perform(std::string_view name, std::string_view previous);

  Ref<Skeleton> roleAnimation_;
};

}  // namespace qm
