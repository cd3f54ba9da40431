#include "engine/core/folder_hold.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace qm {

DataFolderHold::DataFolderHold(const std::string& folder) {
  constexpr mode_t kReadableByAll = 0644;
  std::error_code folderError;
  std::filesystem::create_directories(folder, folderError);
  const std::string path = fmt::format("{}/{}", folder, kLockFile);
  // The lock belongs to this opening: a second one, even in this process, is refused, and a program started from here
  // is not given it.
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kReadableByAll);
  int reason = errno;
  // A lock file that this user may only read is held all the same.
  if (file_ < 0) file_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file_ >= 0) {
    if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    reason = errno;
    close(std::exchange(file_, -1));
    if (reason == EWOULDBLOCK) {
      throw DataFolderInUse(fmt::format("another copy of the game is playing on {}: close that one first", folder));
    }
  }
  // Where the folder could not be made, that is the reason.
  fmt::print(stderr, "{} cannot be held against a second copy of the game: {}\n", folder,
             folderError ? folderError.message() : std::strerror(reason));
}

DataFolderHold::~DataFolderHold() {
  if (file_ >= 0) close(file_);
}

}  // namespace qm
