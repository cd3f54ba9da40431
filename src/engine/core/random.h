// Seeded random numbers that are the same on every machine.
#pragma once

#include <cstdint>

namespace qm {

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  float Value();                      // 0 up to, not including, 1
  int Range(int min, int end);        // min up to, not including, end; min when there is no such number
  float Range(float min, float max);  // min to max

 private:
  std::uint64_t state_;
};

namespace Random {

// The stream that play draws from.
RandomStream& Play();
// The stream for what is only seen, so that looks never change the course of a game.
RandomStream& Looks();

inline int Range(int min, int end) { return Play().Range(min, end); }
inline float Range(float min, float max) { return Play().Range(min, max); }

}  // namespace Random

}  // namespace qm
