// The game on its map, for the tests of the windows that open there.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "framework/ui/ui_manager.h"
#include "platform/bridge/vor_receive.h"
#include "support/map_game.h"

namespace qm {

using testing::ElementsAre;
using testing::IsEmpty;

class FeatureGame : public MapGame {
 public:
  explicit FeatureGame(int completed = 8, const RunOptions& options = {}) : MapGame(completed, options) {
    EnterReady();
  }

  // Taps, and waits for a video's answer, a page's slide or a window's pop.
  void Press(std::string_view name) {
    Tap(name);
    Wait(0.6f);
  }

  int Interstitials() const { return Host().SentCount(VorReceive::SendAndroid::ShowInterVideo); }
  static std::string Pictures(std::string_view path) { return Scenes::Find(path)->Get<Image>()->GetSprite()->path; }
};

}  // namespace qm
