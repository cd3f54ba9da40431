/*
 * Looks up the text of a level file and pairs it with the path tried, so that a caller can name
 * the file even when it is not there.
 */
#include "board/rules/level_file.h"

#include <charconv>

#include "board/rules/game_manage.h"
#include "engine/core/files.h"

namespace qm {

LevelFile ReadLevelFile(std::string_view folder, std::string_view name) {
  if (Board().isEditor) {
    const std::string path = fmt::format("C:/Match3/{}/{}.txt", folder, name);
    return {path, ReadFile(path)};
  }
  const std::string path = fmt::format("Data/{}/{}", folder, name);
  return {path, Resources::FindText(path)};
}

std::optional<int> ToInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text must be used up, so "12a" gives nothing, as do an empty text and a number too
  // large for int.
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace qm
