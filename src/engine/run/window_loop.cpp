/*
 * Opens the window, builds the game and runs the loop that joins them until something asks to
 * quit. Each turn hands the waiting SDL events to the game, steps, draws and presents a frame
 * unless the window is minimised, and then sleeps until the next frame is due. What the game wants
 * of the program comes back through Application::Requested: the loop reads the quit flag and the
 * frame rate itself, and GrantRequests deals with the rest once a frame has been presented. The
 * parsers at the end turn bad option texts into exceptions.
 */
#include "engine/run/window_loop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/debug.h"
#include "engine/run/application.h"
#include "engine/run/display.h"
#include "engine/sound/mixer.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

void DescribeThisMachine(Environment& environment) {
  environment.seed = std::random_device()();
  environment.wallClock = [] {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  };
  // The offset in seconds that holds at the given moment, not now, so summer time follows the date
  // asked about. An hour ahead of UTC gives 3600; a time that cannot be converted gives 0.
  environment.utcOffset = [](double seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
  };
  // The array starts zeroed and its last byte is kept back, so the name is terminated even if it
  // is cut short.
  if (std::array<char, 256> name{}; gethostname(name.data(), name.size() - 1) == 0)
    environment.deviceName = name.data();
}

void SetIcon(SDL_Window* window, const std::string& picture) {
  const Sprite icon = Resources::FindSprite(picture);
  // Without a sprite or a readable picture the surface is null and the window keeps the icon it
  // has; SDL_FreeSurface accepts null.
  SDL_Surface* surface = icon ? IMG_Load(icon->file.c_str()) : nullptr;
  if (surface) SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

class WindowLoop {
 public:
  WindowLoop(Display& display, Game& game) : display_(display), game_(game) {}

  void Run() {
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!Application::Requested().quit) {
      // Sleeps until something happens instead of spinning with nothing to draw. Given null, SDL
      // leaves the event in the queue, for the poll below to take.
      if (minimised_) SDL_WaitEvent(nullptr);
      for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
      display_.FitFrame();
      if (!minimised_) {
        const Clock::time_point now = Clock::now();
        // last moves only when a frame is stepped, so the first step after being minimised is
        // given the whole time away.
        game_.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        display_.Draw(game_);
        display_.Present();
        GrantRequests();
      }
      // Kept outside the condition above, so that the mixer also hears that the window has been
      // minimised.
      mixer_.Follow(/*silenced=*/minimised_);
      const auto frame =
          std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(Application::Requested().frameRate, 1);
      // A late frame moves the schedule instead of being made up for by a burst of short ones. At
      // 60 frames a second, with the last one due at 100 ms, work done by 110 sleeps until about
      // 116.7; work done at 130 goes straight on, and the next is counted from 130.
      due = std::max(due + frame, Clock::now());
      std::this_thread::sleep_until(due);
    }
    game_.Quit();
  }

 private:
  void Take(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return Application::Quit();
      case SDL_WINDOWEVENT:
        return TakeWindowEvent(event.window.event);
      case SDL_MOUSEMOTION:
        return game_.MovePointer(display_.WindowToScreen({event.motion.x, event.motion.y}));
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = display_.WindowToScreen({event.button.x, event.button.y});
        return event.type == SDL_MOUSEBUTTONDOWN ? game_.PressPointer(point) : game_.ReleasePointer(point);
      }
      case SDL_MOUSEWHEEL:
        return game_.TurnWheel(event.wheel.preciseY);
      case SDL_TEXTINPUT:
        return game_.Type(event.text.text);
      case SDL_KEYDOWN:
        return TakeKey(event.key);
      default:
        return;
    }
  }

  void TakeKey(const SDL_KeyboardEvent& event) {
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Back},
                                                            {SDLK_RETURN, Key::Enter},
                                                            {SDLK_KP_ENTER, Key::Enter},
                                                            {SDLK_BACKSPACE, Key::Backspace},
                                                            {SDLK_q, Key::Q},
                                                            {SDLK_t, Key::T},
                                                            {SDLK_F3, Key::F3}};
    for (const auto& [code, key] : kKeys) {
      // Only Backspace repeats while held, so holding Escape goes back once.
      if (code == event.keysym.sym && (!event.repeat || key == Key::Backspace)) game_.PressKey(key);
    }
  }

  void TakeWindowEvent(int what) {
    if (what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_FOCUS_LOST) {
      game_.SetFocused(what == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    // Read from the window's flags whatever the event was, so a hidden window counts as minimised
    // too. The exchange lets the game hear only of changes.
    const bool minimised = (SDL_GetWindowFlags(display_.Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (std::exchange(minimised_, minimised) != minimised) game_.SetPaused(minimised);
  }

  void GrantRequests() {
    Application::Requests& requests = Application::Requested();
    // Taking the request out applies it once, so that a size the player chooses later is not
    // overridden. A width of zero means nothing was asked.
    if (const glm::ivec2 size = std::exchange(requests.windowSize, {}); size.x > 0) {
      SDL_SetWindowSize(display_.Window(), size.x, size.y);
    }
    if (requests.keepScreenAwake && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
  }

  Display& display_;
  Game& game_;
  Mixer mixer_;
  bool minimised_ = false;
};

}  // namespace

void RunInWindow(Environment environment, const GameSetup& setup, const WindowOptions& options) {
  // Lets the click that brings the window to the front count as a click in the game as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Made before the game, so a missing display is reported before any scene is loaded, and
  // destroyed after it.
  Display display(Display::Kind::Window, options.size.value_or(Vec2()), options.title);
  DescribeThisMachine(environment);
  environment.screen = LogicalScreen(options.size.value_or(kDesignScreen));
  Game game(std::move(environment), setup);
  SetIcon(display.Window(), options.icon);
  WindowLoop(display, game).Run();
}

std::string PackagedResourceFolder() {
  // The link leads to the program itself, whatever the working directory: /opt/game/play gives
  // /opt/game/resources.
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("resources");
}

Vec2 ParseSize(std::string_view text) {
  constexpr int kSmallest = 100;
  constexpr int kLargest = 8192;
  int width = 0;
  int height = 0;
  char rest = 0;
  // The last %c catches anything left over: "720x1280" fills two values and passes, "720x1280p"
  // fills three and fails. Five digits at most keep the numbers within an int.
  const bool parsed = std::sscanf(std::string(text).c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
  if (!parsed || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
    throw std::invalid_argument(
        fmt::format("\"{}\" is not a size like 720x1280 (sides from {} to {})", text, kSmallest, kLargest));
  }
  return {width, height};
}

std::string ParseDataFolder(std::string_view text) {
  if (text.empty())
    throw std::invalid_argument("the data folder has no name: give --data-dir a folder, or leave it out");
  return std::string(text);
}

}  // namespace qm
