// Everything the game knows of the world outside, given once at its start. The same environment and the same input
// give the same game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace qm {

enum class PlatformKind { Android, IPhone, WindowsPlayer, WindowsEditor };

// The native side, as far as the engine and the framework know it; the platform layer extends it.
class NativeHost {
 public:
  virtual ~NativeHost() = default;

  // Calls a boolean method without arguments on the host activity.
  virtual bool Ask(std::string_view method) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  // At the start of every frame, whatever the time scale.
  virtual void Update() {}
};

inline constexpr Vec2 kDesignScreen{720, 1280};

// How the display readies the pictures that a frame does not show: those under a cover, those expected soon and those
// not visible yet.
enum class Readying {
  // On threads of their own, and a little each frame within a budget of time, so that no frame stalls on them; a scene
  // change's cover waits until they are ready. How many frames that takes depends on the machine.
  InTime,
  // Whole, in the frame that first names them, so that nothing waits for them: the same seed and input give the same
  // frames, and the same game as when nothing is drawn, on any machine.
  AtOnce,
};

struct Environment {
  std::uint64_t seed = 1;
  Vec2 screen = kDesignScreen;  // the logical screen
  PlatformKind platform = PlatformKind::Android;
  std::string deviceName = "desktop";
  std::string dataFolder;
  std::vector<std::string> resourceFolders;  // later ones lie over earlier ones
  std::function<double()> wallClock;         // seconds since 1970, UTC
  std::function<int(double)> utcOffset;      // seconds that local time is ahead at that moment; none: 0
  std::shared_ptr<NativeHost> host;
  Readying readying = Readying::InTime;
};

// The running game's environment.
const Environment& Env();

// The logical screen for a window: 720 wide, or 1280 high on shapes wider than the design.
Vec2 LogicalScreen(Vec2 windowSize);

}  // namespace qm
