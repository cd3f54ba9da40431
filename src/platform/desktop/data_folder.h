// Where the game keeps a player's progress on a desktop, and how it tells a player who started it from a menu, and so
// sees no standard error, that it cannot start.
#pragma once

#include <optional>
#include <string>

namespace qm {

// $XDG_DATA_HOME/quillmere, else .local/share/quillmere in the user's home: HOME, or else the home that the system's
// user database gives. An empty or a relative folder in either variable is none, as the desktop has it, since it would
// be the starting folder. Nothing when there is no home at all.
std::optional<std::string> DesktopDataFolder();

// A message box over the desktop, which waits for the player. Nothing where there is no display to show it on.
void ShowOnScreen(const std::string& title, const std::string& text);

}  // namespace qm
