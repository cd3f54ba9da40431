// Kills the process after a number of saves, as a phone's system kills a game in the background. Every save of a
// record ends with a rename, which this stands in for; so exactly one source of a test program includes it.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace qm {

// When set, the process is killed as soon as that many more saves are done.
inline int savesBeforeKill = 0;

// Runs the flow in a process of its own, which a kill may cut short, and returns whether one did.
inline bool KilledDuring(const std::function<void()>& flow) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      flow();
    } catch (...) {
      _exit(EXIT_FAILURE);  // and never on into the rest of the test
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
  return killed;
}

}  // namespace qm

extern "C" int rename(const char* from, const char* to) noexcept {
  const int result = renameat(AT_FDCWD, from, AT_FDCWD, to);
  if (qm::savesBeforeKill > 0 && --qm::savesBeforeKill == 0) raise(SIGKILL);
  return result;
}
