// An engine with no game in it, over the sample resources.
#pragma once

#include <gmock/gmock.h>

#include "engine/run/window_loop.h"
#include "engine/scene/scenes.h"
#include "playtest/driver.h"

namespace qm {

inline RunOptions SampleOptions() { return {.resourceFolders = {PackagedResourceFolder() + "/../sample_resources"}}; }

class EngineTest : public testing::Test {
 protected:
  // Pictures are readied at once, as in every driver, unless a test says otherwise.
  explicit EngineTest(Readying readying = Readying::AtOnce) : game(Options(readying), {}) {}

  // Makes a resource that lies over the others.
  void Provide(const std::string& path, std::string_view json) const { overlay.Write(path + ".json", json); }

  void LoadSample() {
    Scenes::Load("Sample");
    game.Step(2);
  }

  RunOptions Options(Readying readying = Readying::AtOnce) const {
    RunOptions options = SampleOptions();
    options.resourceFolders.push_back(overlay.Path());
    options.readying = readying;
    return options;
  }

  TemporaryFolder overlay;
  Driver game;
};

}  // namespace qm
