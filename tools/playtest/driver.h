// Runs a game without a display, at a fixed 1/60 s a frame, through the same input as a player. The playtest tool and
// the tests share it.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/run/game.h"

namespace qm {

class Display;

// The game counted an error, missed a resource or hung, or a step could not be taken. Names the seed and the frame.
class PlaytestFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RunOptions {
  std::uint64_t seed = 1;
  std::string dataFolder;                    // empty: a temporary one, removed afterwards
  std::vector<std::string> resourceFolders;  // laid over the packaged resources
  double now = 1778155200;                   // the wall clock at the start: 2026-05-07T12:00:00
  int utcOffset = 0;                         // seconds that local time is ahead
  Vec2 size = kDesignScreen;                 // of the pretended window
  PlatformKind platform = PlatformKind::Android;
  bool dev = false;
  // Drawn or not, and however fast the machine, the same seed plays the same game; the bench readies as a window does.
  Readying readying = Readying::AtOnce;
};

// A folder that is removed, with all it holds, at the end of the scope.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path_; }
  // Writes a file under it, and returns the folder's path.
  const std::string& Write(const std::string& relativePath, std::string_view content) const;

 private:
  std::string path_;
};

class Driver {
 public:
  static constexpr float kFrameTime = 1.f / 60;

  Driver(RunOptions options, GameSetup setup, std::shared_ptr<NativeHost> host = nullptr);
  virtual ~Driver();

  Game& GetGame() { return *game_; }
  const RunOptions& Options() const { return options_; }
  const std::string& DataFolder() const { return options_.dataFolder; }
  // Stops the game without telling it to quit, and starts it again on the same data and clock.
  void Restart();

  // After every frame, an error that the game has counted or a resource that it has missed is a PlaytestFailure.
  void Step(int frames = 1);
  void Wait(float seconds);
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, float timeoutSeconds = 60);
  void WaitForScene(std::string_view name);
  // Runs steps in which errors are expected, and returns the text of the first; empty when there was none.
  std::string CatchError(const std::function<void()>& steps);

  // Points are logical pixels from the bottom left. A tap is followed by a short wait, in which a button acts.
  void Tap(Vec2 point);
  // Taps the topmost active object of that name (or "A/B" path) that the pointer can reach; fails if there is none.
  void Tap(std::string_view name);
  bool CanTap(std::string_view name) const;
  void Drag(Vec2 from, Vec2 to, int frames = 12);
  void Back();
  void Type(std::string text);
  // The wall clock also runs with the frames.
  void MoveClock(double seconds) { clock_ += seconds; }

  void Screenshot(const std::string& file);
  // Made on first use.
  Display& GetDisplay();

  [[noreturn]] void Fail(std::string_view reason) const;

 protected:
  virtual void RunFrame() { game_->Step(kFrameTime); }

 private:
  void StartGame();
  std::optional<Vec2> TapPoint(std::string_view name) const;

  RunOptions options_;
  GameSetup setup_;
  std::shared_ptr<NativeHost> host_;
  std::unique_ptr<TemporaryFolder> temporaryData_;
  double clock_;
  bool errorsExpected_ = false;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Display> display_;
};

}  // namespace qm
