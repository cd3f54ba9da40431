// What the game may ask of the program that runs it.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace qm::Application {

struct Requests {
  bool quit = false;
  int frameRate = 60;
  bool keepScreenAwake = false;
  Vec2 windowSize{};  // zero: as it is
};

Requests& Requested();

inline void Quit() { Requested().quit = true; }
inline void SetTargetFrameRate(int framesPerSecond) { Requested().frameRate = framesPerSecond; }
inline void KeepScreenAwake() { Requested().keepScreenAwake = true; }
inline void SetWindowSize(int width, int height) { Requested().windowSize = {width, height}; }

std::string_view Version();

}  // namespace qm::Application
