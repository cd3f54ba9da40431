// A driver of the real game, started from boot on the desktop host.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "playtest/driver.h"
#include "playtest/playtest_host.h"

namespace qm {

class UIWindowBase;

class GameDriver : public Driver {
 public:
  explicit GameDriver(const RunOptions& options = {});

  PlaytestHost& Host() const;

  // Keeps the game on its splash screen, with every service running.
  void HoldBoot();
  // Also waits until the transition overlay has gone and the scene takes input.
  void WaitForScene(std::string_view name);

  // Opens a window by name. One opened over the splash screen keeps that from moving on.
  Ref<UIWindowBase> Open(std::string_view window);
  void WaitForWindow(std::string_view name);
  // The names of the open windows, topmost last.
  std::vector<std::string> Windows() const;

  // What the script command "state" prints: the scene, the windows and the board, if there is one.
  nlohmann::ordered_json State() const;
};

}  // namespace qm
