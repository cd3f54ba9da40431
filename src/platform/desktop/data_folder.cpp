#include "platform/desktop/data_folder.h"

#include <SDL.h>
#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace qm {
namespace {

constexpr const char* kGameFolder = "quillmere";

bool IsAbsolute(const char* folder) { return folder && folder[0] == '/'; }

std::optional<std::string> Home() {
  if (const char* home = std::getenv("HOME"); IsAbsolute(home)) return home;
  constexpr size_t kFirstBuffer = 1024;
  std::vector<char> buffer(kFirstBuffer);
  passwd entry{};
  passwd* found = nullptr;
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) buffer.resize(buffer.size() * 2);
  if (found && IsAbsolute(found->pw_dir)) return found->pw_dir;
  return std::nullopt;
}

}  // namespace

// Not SDL_GetPrefPath: it takes an empty or relative XDG_DATA_HOME or HOME as given, and never asks the user database.
std::optional<std::string> DesktopDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); IsAbsolute(data)) return fmt::format("{}/{}", data, kGameFolder);
  if (const std::optional<std::string> home = Home()) return fmt::format("{}/.local/share/{}", *home, kGameFolder);
  return std::nullopt;
}

void ShowOnScreen(const std::string& title, const std::string& text) {
  // The box draws each line whole, as wide as it is, so a long one would run off a small screen: it breaks at spaces.
  constexpr size_t kLongestLine = 40;
  std::string lines;
  size_t lineStart = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(' ', start), text.size());
    if (start > 0) {
      const bool fits = end - lineStart <= kLongestLine;
      lines += fits ? ' ' : '\n';
      if (!fits) lineStart = start;
    }
    lines.append(text, start, end - start);
    start = end + 1;
  }
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr);
}

}  // namespace qm
