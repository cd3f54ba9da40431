// Runs a game in a real window, with sound, until it quits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/run/game.h"

namespace qm {

struct WindowOptions {
  std::string title;
  std::string icon;          // a picture resource
  std::optional<Vec2> size;  // none: the design shape, as tall as suits the desktop
};

// Fills in the environment's screen, clock, seed and device name. Escape is the back key, minimising is pause and
// closing the window is quit. Throws std::runtime_error when there is no display.
void RunInWindow(Environment environment, const GameSetup& setup, const WindowOptions& options);

// The folder "resources" beside the running program.
std::string PackagedResourceFolder();

// "720x1280". Throws std::invalid_argument for anything else, or a size that no window could have.
Vec2 ParseSize(std::string_view text);

// A folder for --data-dir. Throws std::invalid_argument for an empty name, which would put the records at the root of
// the file system.
std::string ParseDataFolder(std::string_view text);

}  // namespace qm
