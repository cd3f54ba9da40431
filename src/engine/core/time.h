// Game time, which stands still between frames, and the wall clock.
#pragma once

#include <cstdint>

namespace qm {

namespace Time {

// A longer stall counts as a frame of this length.
inline constexpr float kLongestFrame = 0.05f;

double Now();  // scaled seconds since the game started
float Delta();
double UnscaledNow();
float UnscaledDelta();
std::int64_t Frame();
float Scale();
void SetScale(float scale);  // from the next frame on

// Whether Now() has got to moment, forgiving the rounding of summed frame times.
bool Reached(double moment);

// Starts a frame. For the game loop.
void Advance(float seconds);

}  // namespace Time

struct DateTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  static DateTime FromSeconds(double secondsSince1970);
  std::int64_t ToSeconds() const;
};

namespace WallClock {

double Seconds();  // since 1970, UTC
int UtcOffset();
DateTime Local();
DateTime Utc();

}  // namespace WallClock

}  // namespace qm
