/*
 * Stages each picture in a fresh game, checks which window is on top, saves the screen and counts
 * the failures. The pictures come from two lists, scenes then windows, joined into one.
 * TakeGallery reports a failed picture and goes on, while the command turns any failures into one
 * exception at the end.
 */
#include "playtest/gallery.h"

#include <fmt/ostream.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

namespace qm {

std::vector<GalleryPicture> GalleryPictures() {
  std::vector<GalleryPicture> pictures = GalleryScenes();
  std::ranges::move(GalleryWindows(), std::back_inserter(pictures));
  return pictures;
}

int TakeGallery(const RunOptions& options, const std::string& folder, const std::vector<GalleryPicture>& pictures,
                std::ostream& out) {
  std::filesystem::create_directories(folder);
  int failures = 0;
  for (const GalleryPicture& picture : pictures) {
    const std::string file = (std::filesystem::path(folder) / (picture.file + ".png")).string();
    try {
      // Made inside the try, so a game that fails to start costs only its own picture.
      GameDriver game(options);
      picture.stage(game);
      const std::vector<std::string> windows = game.Windows();
      const std::string top = windows.empty() ? "no window" : windows.back();
      // An empty window name skips this check, so a scene's picture is taken whatever is open.
      if (!picture.window.empty() && top != picture.window) {
        game.Fail(fmt::format("{} is on top instead of {}", top, picture.window));
      }
      game.Screenshot(file);
      fmt::print(out, "{}\n", file);
    } catch (const std::exception& error) {
      ++failures;
      fmt::print(out, "{}: {}\n", picture.file, error.what());
    }
  }
  return failures;
}

void AddGalleryCommand(CLI::App& app, const RunOptions& options) {
  const auto folder = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand("gallery", "A picture of every scene and window, as a player would see it");
  command->add_option("DIR", *folder, "Where the pictures go")->required();
  // Runs during parsing, after this function has returned: the shared pointer keeps the folder
  // alive, and the options, held by reference, must outlive the app and are read only then.
  command->callback([folder, &options] {
    if (const int failures = TakeGallery(options, *folder, GalleryPictures(), std::cout)) {
      throw PlaytestFailure(fmt::format("{} of the pictures could not be taken", failures));
    }
  });
}

}  // namespace qm
