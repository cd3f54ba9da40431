// Work that may crash, hang or be killed, done in a forked process. No game may be running when one is started.
#pragma once

#include <sys/types.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace qm {

// What a child leaves behind, however it ends.
struct Tally {
  // Names what it is doing now. It counts as hung when that, or its whole life without this call, takes two minutes.
  void Begin(const std::string& what);

  std::array<char, 1024> task{};
  long progress = 0;
  long counts[4] = {};
};

class ChildProcess {
 public:
  explicit ChildProcess(const std::function<void(Tally&)>& work);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  void Kill();
  // Waits for its end. Returns what went wrong, unless the work finished or Kill cut it short.
  std::optional<std::string> Wait();

  const Tally& GetTally() const;
  // The end of what it wrote to standard error. Known after Wait.
  const std::string& ErrorOutput() const { return errorOutput_; }

 private:
  struct Shared;

  Shared* shared_;
  pid_t process_ = 0;
  int errorPipe_ = -1;
  bool killed_ = false;
  std::string errorOutput_;
};

}  // namespace qm
