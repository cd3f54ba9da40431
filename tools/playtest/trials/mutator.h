// Damages a text in a few places. Most edits swap whole numbers and words, so that much of the result still parses
// and its values reach the game; the rest break bytes, lines and brackets.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace qm {

struct Mutant {
  std::string text;
  std::string edits;  // for whoever has to find the fault
};

Mutant Mutate(std::string text, RandomStream& dice);

}  // namespace qm
