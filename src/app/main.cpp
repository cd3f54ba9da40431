#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/setup.h"
#include "engine/run/application.h"
#include "engine/run/window_loop.h"
#include "platform/desktop/desktop_host.h"

namespace {

std::string DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fmt::format("{}/quillmere", data);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/quillmere", home ? home : ".");
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace qm;

  Environment environment;
  environment.dataFolder = DefaultDataFolder();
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
    return app.exit(success);
  }

  environment.host = std::make_shared<DesktopHost>(dev);
  WindowOptions window{"Quillmere", "UI/AppIcon", std::nullopt};
  if (!size.empty()) window.size = ParseSize(size);
  RunInWindow(environment, MakeGameSetup(), window);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "quillmere: {}\n", error.what());
  return EXIT_FAILURE;
}
