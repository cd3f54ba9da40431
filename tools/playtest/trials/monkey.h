// Plays the whole game at random, through the same input as a player. Its mood swings between keen, in which it makes
// good moves and presses on, and wild, in which it does anything at any moment; so it gets deep into the game and
// misbehaves there. A counted error, a missed resource, a hang or a lost level is a PlaytestFailure.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "playtest/board_driver.h"
#include "playtest/trials/hang_watch.h"

namespace qm {

class Monkey {
 public:
  explicit Monkey(GameDriver& game);

  void Play(double seconds);
  // One input, and a short wait.
  void Act();
  // The levels completed, and how often each scene and window came up.
  void Report(std::ostream& out) const;
  int Visits(const std::string& sceneOrWindow) const;
  double SecondsPlayed() const { return played_; }

  // As often killed as closed. A restart is also how it answers a game that quits.
  void Restart();

  HangWatch watch;
  bool restarts = true;           // now and then, and whenever the game quits
  bool keen = false;              // never in a wild mood
  std::ostream* trace = nullptr;  // gets a line for each input

 private:
  void PressOn();
  void Misbehave();
  void Observe();

  bool MakeMove();
  bool TapButton();
  void TapAnywhere();
  void DragAnywhere();
  void TouchCells();
  void TapTwiceAtOnce();
  void PressBack();
  void TurnWheel();
  void TypeCommand();
  void ChangeVideoAnswer();
  void Pause();
  void MoveClock();

  std::optional<Vec2> FindButton();
  void Flick(Vec2 from, Vec2 to);
  Vec2 AnyPoint(const Rect& area);
  bool Chance(float share) { return dice_.Value() < share; }
  void Trace(std::string_view input) const;

  GameDriver& game_;
  BoardDriver board_;
  RandomStream dice_;
  double played_ = 0;
  double moodEnds_ = 0;
  float wildness_ = 0;
  bool clumsy_ = false;  // it makes the worst moves, so that they run out
  std::int64_t frame_ = 0;
  int firstCompleted_ = 0;
  int completed_ = 0;
  std::vector<std::string> showing_;
  std::map<std::string, int> visits_;
  std::map<std::string, int> taps_;
};

}  // namespace qm
