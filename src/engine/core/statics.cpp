#include "engine/core/statics.h"

#include <vector>

namespace qm::detail {
namespace {

std::vector<void (*)()>& Clearers() {
  static std::vector<void (*)()> clearers;
  return clearers;
}

}  // namespace

void AtGameEnd(void (*clear)()) { Clearers().push_back(clear); }

// Newest first. A destructor may bring a static back, which is then cleared in its turn.
void ClearStatics() {
  while (!Clearers().empty()) {
    const auto clear = Clearers().back();
    Clearers().pop_back();
    clear();
  }
}

}  // namespace qm::detail
