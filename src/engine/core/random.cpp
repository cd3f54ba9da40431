/*
 * Splits the environment's one seed into a stream for play and one for looks, so that drawing from
 * either leaves the other where it was.
 */
#include "engine/core/random.h"

#include "engine/core/environment.h"
#include "engine/core/statics.h"

namespace qm {
namespace {

// Members are initialised in this order: play takes the first number from seeds and looks the
// second. Swapping them would change the game that a seed gives.
struct Streams {
  RandomStream seeds{Env().seed};
  RandomStream play{seeds.Next()};
  RandomStream looks{seeds.Next()};
};

}  // namespace

// SplitMix64: neighbouring seeds give unrelated streams, so a stream can be made for each particle.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// A float holds 24 bits exactly, so the largest value stays below 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int RandomStream::Range(int min, int end) {
  if (end <= min) return min;
  // Widened first, as end - min can overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max) { return Lerp(min, max, Value()); }

RandomStream& Random::Play() { return Static<Streams>().play; }
RandomStream& Random::Looks() { return Static<Streams>().looks; }

}  // namespace qm
