// Kills the process after a number of saves, as a phone's system kills a game in the background. Every save of a
// record ends with a rename, which this stands in for; so exactly one source of a test program includes it.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace qm {

// When set, the process is killed as soon as that many more saves are done.
inline int savesBeforeKill = 0;

}  // namespace qm

extern "C" int rename(const char* from, const char* to) noexcept {
  const int result = renameat(AT_FDCWD, from, AT_FDCWD, to);
  if (qm::savesBeforeKill > 0 && --qm::savesBeforeKill == 0) raise(SIGKILL);
  return result;
}
