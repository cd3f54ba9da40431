/*
 * Steps the game clock once a frame and splits wall time into calendar fields. Advance moves the
 * shared GameClock, so times and deltas hold until its next call; SetScale only changes what that
 * call computes. The wall clock comes from the environment's functions, and reads 0 where one is
 * not set.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/environment.h"
#include "engine/core/statics.h"

namespace qm {
namespace {

struct GameClock {
  double now = 0;
  double unscaledNow = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
};

constexpr double kRounding = 1e-5;

}  // namespace

double Time::Now() { return Static<GameClock>().now; }
float Time::Delta() { return Static<GameClock>().delta; }
double Time::UnscaledNow() { return Static<GameClock>().unscaledNow; }
float Time::UnscaledDelta() { return Static<GameClock>().unscaledDelta; }
std::int64_t Time::Frame() { return Static<GameClock>().frame; }
float Time::Scale() { return Static<GameClock>().scale; }
void Time::SetScale(float scale) { Static<GameClock>().scale = std::max(scale, 0.f); }
bool Time::Reached(double moment) { return Now() + kRounding >= moment; }

void Time::Advance(float seconds) {
  GameClock& clock = Static<GameClock>();
  // A stall of 0.2 at scale 0.5 gives an unscaled delta of 0.05 and a delta of 0.025; a negative
  // time counts as 0.
  clock.unscaledDelta = std::clamp(seconds, 0.f, kLongestFrame);
  clock.delta = clock.unscaledDelta * clock.scale;
  clock.unscaledNow += clock.unscaledDelta;
  clock.now += clock.delta;
  ++clock.frame;
}

DateTime DateTime::FromSeconds(double secondsSince1970) {
  // Rounded down, not toward zero, so the milliseconds stay positive before 1970: -0.25 gives
  // second -1 and 750.
  const double whole = std::floor(secondsSince1970);
  const auto time = static_cast<std::time_t>(whole);
  std::tm parts{};
  gmtime_r(&time, &parts);
  const auto millisecond = static_cast<int>((secondsSince1970 - whole) * 1000);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
          parts.tm_min,         parts.tm_sec,     millisecond};
}

std::int64_t DateTime::ToSeconds() const {
  // Milliseconds are dropped, and fields out of range carry over: January 32 counts as February 1.
  std::tm parts{second, minute, hour, day, month - 1, year - 1900};
  return timegm(&parts);
}

double WallClock::Seconds() { return Env().wallClock ? Env().wallClock() : 0; }
int WallClock::UtcOffset() { return Env().utcOffset ? Env().utcOffset(Seconds()) : 0; }
DateTime WallClock::Local() { return DateTime::FromSeconds(Seconds() + UtcOffset()); }
DateTime WallClock::Utc() { return DateTime::FromSeconds(Seconds()); }

}  // namespace qm
