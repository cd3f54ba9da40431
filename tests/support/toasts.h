// What a scene's toast shows, as a player reads it: each line once, in order, whichever scene is showing.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "framework/ui/game_top_tip.h"
#include "playtest/driver.h"

namespace qm {

// Every line that the scene's toast shows in that time, in order.
inline std::vector<std::string> Toasts(Driver& game, float seconds) {
  std::vector<std::string> lines;
  bool flying = false;
  for (int frame = 0; frame < std::lround(seconds / Driver::kFrameTime); ++frame) {
    game.Step();
    const Ref<GameTopTip> toast = Scenes::FindComponent<GameTopTip>();
    const bool was = std::exchange(flying, toast && toast->IsFlying());
    const std::string text = flying ? toast->Object().FindInChildren<Text>()->GetText() : "";
    if (flying && (!was || text != lines.back())) lines.push_back(text);
  }
  return lines;
}

}  // namespace qm
