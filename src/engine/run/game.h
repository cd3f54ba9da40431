// One running game: made from an environment and a set-up, fed input, and stepped a frame at a time. It needs no
// display. A process runs one at a time; destroying it leaves nothing behind for the next.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/environment.h"
#include "engine/scene/templates.h"
#include "engine/ui/input.h"

namespace qm {

struct DrawList;

struct GameSetup {
  ComponentRegistry components;
  std::string firstScene;  // empty: start with no scene
  std::vector<std::function<void()>> beforeFirstScene;
  std::vector<std::function<void()>> afterFirstScene;
};

class Game {
 public:
  // Throws ResourceError when the first scene cannot be made.
  Game(Environment environment, const GameSetup& setup);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  // Input waits in a queue. A frame takes at most one press or release, so that none is lost to polling.
  void MovePointer(Vec2 position);
  void PressPointer(Vec2 position);
  void ReleasePointer(Vec2 position);
  void TurnWheel(float notches);
  void PressKey(Key key);
  void Type(const std::string& text);

  // These reach the components at once.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Quit();

  // One frame: input and native messages, start hooks, per-frame hooks, routines, tweens, skeletons and particles,
  // late hooks, end-of-frame waits, destruction and the scene switch.
  void Step(float seconds);
  void Draw(DrawList& list) const;
};

}  // namespace qm
