// Notices a game in which no input leads anywhere. It relies on a player who tries everything once IsWorried.
//
// The whole game hangs when scene, windows and board stay the same for a minute. A scene can also hang beneath windows
// that still open and close: a board that takes no move, or a map whose sequence never ends.
#pragma once

#include <string>

#include "playtest/game_driver.h"

namespace qm {

class HangWatch {
 public:
  static constexpr double kHangSeconds = 60;

  // Call after every input, with the seconds that it took. A hang is a PlaytestFailure.
  void Check(const GameDriver& game, double seconds);
  bool IsWorried() const;

  bool watchesScenes = true;  // false for a board that may well have no move, as long as it can be left

 private:
  struct Standstill {
    std::string state;
    double seconds = 0;

    void Note(std::string now, double passed);
  };

  Standstill game_;
  Standstill scene_;  // counts only while the scene itself takes the input
};

}  // namespace qm
