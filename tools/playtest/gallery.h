// A picture of every scene and window of the game, each in a state that a player would see. Each picture is staged in
// a game of its own, started from boot on the same options, so that none leaves anything behind for the next.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/game_driver.h"

namespace CLI {
class App;
}

namespace qm {

struct GalleryPicture {
  std::string file;    // its name, without ".png"
  std::string window;  // the window on top when it is taken; empty for a scene on its own
  std::function<void(GameDriver& game)> stage;
};

// The scenes, then the windows, each in the states that matter.
std::vector<GalleryPicture> GalleryScenes();
std::vector<GalleryPicture> GalleryWindows();
std::vector<GalleryPicture> GalleryPictures();

// Takes each picture into the folder and prints a line for each. One that cannot be staged, or whose game counts an
// error, is reported with its reason, and the rest are still taken. Returns how many failed.
int TakeGallery(const RunOptions& options, const std::string& folder, const std::vector<GalleryPicture>& pictures,
                std::ostream& out);

// "gallery DIR": the whole gallery; fails when any picture could not be taken.
void AddGalleryCommand(CLI::App& app, const RunOptions& options);

}  // namespace qm
