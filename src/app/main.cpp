/*
 * Reads the command line, settles the window's size and the folder for progress, and runs the game
 * in its window. The options fill an Environment, which goes to RunInWindow together with the
 * finished GameSetup. The order matters: the folder must be known before the hold on it is taken,
 * and the hold must be taken before the window opens. Exceptions from any of these steps end in
 * the handlers of main itself, which return EXIT_FAILURE.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/setup.h"
#include "engine/core/folder_hold.h"
#include "engine/run/application.h"
#include "engine/run/window_loop.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop_host.h"

namespace {

// Said on standard error and on screen, for a player who started the game from a menu.
int Refuse(const std::string& reason) {
  fmt::print(stderr, "quillmere: {}\n", reason);
  qm::ShowOnScreen("Quillmere", reason);
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace qm;

  Environment environment;
  environment.resourceFolders = {PackagedResourceFolder()};
  bool dev = false;
  std::string size;

  CLI::App app("Quillmere, a match-3 voyage between six sweet islands", "quillmere");
  app.add_flag("--dev", dev, "Run in the developing mode: debug log and developer console");
  app.add_option_function<std::string>(
         "--data-dir", [&](const std::string& text) { environment.dataFolder = ParseDataFolder(text); },
         "Where progress is kept (default $XDG_DATA_HOME/quillmere)")
      ->type_name("DIR");
  app.add_option("--size", size, "The window's size, such as 540x960")->type_name("WxH");
  app.set_version_flag("--version", fmt::format("Quillmere {}", Application::Version()));
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& success) {
    // --help and --version end up here, where exit prints their text and gives 0. A real parse
    // error, such as an unknown option, is no CLI::Success and goes on to the last handler of
    // main.
    return app.exit(success);
  }

  WindowOptions window{"Quillmere", "UI/AppIcon", std::nullopt};
  if (!size.empty()) window.size = ParseSize(size);
  // The desktop's own folder is looked up only if --data-dir has set none, so a machine without a
  // home folder can still run with that option.
  if (environment.dataFolder.empty()) {
    const std::optional<std::string> folder = DesktopDataFolder();
    if (!folder) return Refuse("there is no home folder to keep progress in: give --data-dir a folder");
    environment.dataFolder = *folder;
  }
  // Before the window opens, so that a second copy is refused at once and reads no record.
  const DataFolderHold hold(environment.dataFolder);

  environment.host = std::make_shared<DesktopHost>(dev);
  RunInWindow(environment, MakeGameSetup(), window);
  return EXIT_SUCCESS;
} catch (const qm::DataFolderInUse& refusal) {
  // Shown on screen too, while the handler below writes to standard error alone.
  return Refuse(refusal.what());
} catch (const std::exception& error) {
  fmt::print(stderr, "quillmere: {}\n", error.what());
  return EXIT_FAILURE;
}
