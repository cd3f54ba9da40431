// Root reads and writes whatever it likes, whatever a file's mode says, and tests may well run as root. For the life
// of one of these, the calling thread may not: a file's mode counts for it as it does for any player. The game reads
// and writes its records on that thread.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <initializer_list>

namespace qm {

class ModesCount {
 public:
  ModesCount() {
    syscall(SYS_capget, &header_, before_);
    __user_cap_data_struct without[2] = {before_[0], before_[1]};
    for (const int overrider : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      without[CAP_TO_INDEX(overrider)].effective &= ~CAP_TO_MASK(overrider);
    }
    syscall(SYS_capset, &header_, without);
  }
  ModesCount(const ModesCount&) = delete;
  ModesCount& operator=(const ModesCount&) = delete;
  ~ModesCount() { syscall(SYS_capset, &header_, before_); }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct before_[2] = {};
};

}  // namespace qm
