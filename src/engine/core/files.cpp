/*
 * Reads and writes whole files through C streams that close themselves when they go out of scope.
 * A replacement is written in full to a temporary file beside the target, synced to disk and only
 * then renamed over it, so the real name never stands for half-written content.
 */
#include "engine/core/files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace qm {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), &std::fclose}; }

// Empty content skips fwrite, which returns 0 for an item of size zero and would look like a
// failure. The flush has to come before fsync, which knows nothing of what is still in the
// stream's buffer.
bool WriteAndSync(const std::string& path, std::string_view content) {
  const File file = Open(path, "wb");
  return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path, std::error_code& reason) {
  const File file = Open(path, "rb");
  if (!file) {
    reason.assign(errno, std::generic_category());
    return std::nullopt;
  }
  std::string content;
  std::array<char, 16384> buffer;
  while (const size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
    content.append(buffer.data(), count);
  }
  // A count of zero ends the loop at the end of the file and on a failed read alike; only ferror
  // tells them apart.
  if (std::ferror(file.get())) {
    reason.assign(errno, std::generic_category());
    return std::nullopt;
  }
  reason.clear();
  return content;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code ignored;
  return ReadFile(path, ignored);
}

void ReplaceFile(const std::string& path, std::string_view content) {
  // A folder that cannot be made is a file that cannot be written, for the folder's reason: a read-only disk, say.
  std::error_code folderError;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), folderError);
  if (folderError) throw std::system_error(folderError, "cannot write " + path);
  const std::string temporary = path + ".tmp";
  if (WriteAndSync(temporary, content) && std::rename(temporary.c_str(), path.c_str()) == 0) return;
  // Kept before the clean-up, since remove may overwrite errno.
  const int reason = errno;
  std::remove(temporary.c_str());
  throw std::system_error(reason, std::generic_category(), "cannot write " + path);
}

}  // namespace qm
