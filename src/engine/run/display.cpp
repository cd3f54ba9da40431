#include "engine/run/display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <malloc.h>

#include <glm/common.hpp>
#include <optional>

#include "engine/draw/batcher.h"
#include "engine/run/game.h"

namespace qm {
namespace {

constexpr SDL_Color kSurround{26, 22, 64, 255};
constexpr int kSmallestMappedBlock = 4 * 1024 * 1024;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

class Video {
 public:
  explicit Video(Display::Kind kind) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Display::Kind::Offscreen ? "1" : "0");
    if (kind == Display::Kind::Offscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
      // Left to itself, SDL falls back to drawing where nobody can see it.
      if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("there is no display to open a window on (DISPLAY is not set)");
      }
      SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  // SDL keeps its hints for the life of the process: a window opened after an offscreen display must not inherit its
  // driver.
  ~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
};

// The design shape, as tall as leaves room for a title bar.
Vec2 SizeForDesktop() {
  constexpr float kShareOfHeight = 0.9f;
  SDL_Rect usable{0, 0, 0, static_cast<int>(kDesignScreen.y)};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float steps = std::floor(std::min(static_cast<float>(usable.h) * kShareOfHeight, kDesignScreen.y) / 16);
  return Vec2(9, 16) * steps;
}

struct Placement {
  glm::ivec2 corner{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
  glm::ivec2 size{};
};

// How far the window manager's frame reaches beyond the window on each side: left and top, right and bottom.
struct Frame {
  glm::ivec2 before{};
  glm::ivec2 after{};

  bool operator==(const Frame&) const = default;
};

// Centred in the desktop's usable area, frame and all. A window asked for larger than that area would hang over its
// edges, out of reach, so it is shrunk to fit, keeping its shape: the game's screen is scaled into it all the same.
Placement PlaceOnDesktop(Vec2 size, const Frame& frame = {}) {
  Placement placement{.size = size};
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return placement;
  const glm::ivec2 room = glm::ivec2(usable.w, usable.h) - frame.before - frame.after;
  const float scale = std::min({1.f, static_cast<float>(room.x) / size.x, static_cast<float>(room.y) / size.y});
  placement.size = glm::max(glm::ivec2(glm::floor(size * scale)), 1);
  placement.corner = glm::ivec2(usable.x, usable.y) + frame.before + (room - placement.size) / 2;
  return placement;
}

// Whether the window, frame and all, lies inside the desktop's usable area.
bool OnDesktop(SDL_Window* window, const Frame& frame) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return true;
  glm::ivec2 corner{};
  glm::ivec2 size{};
  SDL_GetWindowPosition(window, &corner.x, &corner.y);
  SDL_GetWindowSize(window, &size.x, &size.y);
  const glm::ivec2 low = corner - frame.before;
  const glm::ivec2 high = corner + size + frame.after;
  return glm::all(glm::greaterThanEqual(low, glm::ivec2(usable.x, usable.y))) &&
         glm::all(glm::lessThanEqual(high, glm::ivec2(usable.x + usable.w, usable.y + usable.h)));
}

}  // namespace

class Display::Device {
 public:
  Device(Kind kind, Vec2 size, const std::string& title) : kind(kind), video(kind) {
    if (size == Vec2()) size = SizeForDesktop();
    const Placement placement = kind == Kind::Window ? PlaceOnDesktop(size) : Placement{.size = size};
    if (kind == Kind::Window) unframed = Unframed{.asked = size, .placed = placement.size};
    const Uint32 flags = kind == Kind::Window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    // SDL's software renderer draws into the window's own pixels, so it is asked for no GL context at all.
    const char* const driver = SDL_getenv("SDL_RENDER_DRIVER");
    const bool software = driver && std::string_view(driver) == "software";
    for (const Uint32 backing : {software ? Uint32{0} : Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
      if (window) break;
      window.reset(SDL_CreateWindow(title.c_str(), placement.corner.x, placement.corner.y, placement.size.x,
                                    placement.size.y, flags | backing));
    }
    if (!window) Fail("cannot open a window");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer.reset(SDL_CreateRenderer(window.get(), -1, kind == Kind::Window ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) Fail("cannot draw");
    batcher.emplace(renderer.get());
  }

  Vec2 OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {width, height};
  }

  // In the colour of the surround, which shows where the logical screen's shape differs from the output's.
  void Clear() const {
    SDL_SetRenderDrawColor(renderer.get(), kSurround.r, kSurround.g, kSurround.b, kSurround.a);
    SDL_RenderClear(renderer.get());
  }

  // Centres the logical screen in an area whose y runs down.
  static Affine Fit(Vec2 area) {
    const Vec2 screen = Env().screen;
    const float scale = std::min(area.x / screen.x, area.y / screen.y);
    return Affine::Of((area + Vec2(-screen.x, screen.y) * scale) / 2.f, 0, {scale, -scale});
  }

  Kind kind;
  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, &SDL_DestroyWindow};
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{nullptr, &SDL_DestroyRenderer};
  std::optional<Batcher> batcher;
  DrawList list;
  int releasesSeen = 0;
  DrawStats stats;

  // The window as the game placed it, before the window manager framed it.
  struct Unframed {
    Vec2 asked;
    glm::ivec2 placed;
  };
  std::optional<Unframed> unframed;
};

// Pictures and textures come and go in blocks of megabytes. Left to itself, glibc raises the size that it maps on its
// own each time such a block is freed, so the next ones land in heaps that fragment and never shrink, and the game
// grows level after level. A fixed threshold gives those blocks back when they go; it is set above the renderer's
// buffers of each frame, which would cost far more to map and unmap every time.
Display::Display(Kind kind, Vec2 size, const std::string& title) {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
#endif
  device_ = std::make_unique<Device>(kind, size, title);
}

Display::~Display() = default;

void Display::Draw(const Game& game) {
  Device& device = *device_;
  game.Draw(device.list);
  if (std::exchange(device.releasesSeen, Resources::ReleaseRequests()) != Resources::ReleaseRequests()) {
    device.batcher->Trim(device.list);
#ifdef __GLIBC__
    // What the scene that went has freed, its pictures among it, lies between blocks still in use, where the heaps
    // would keep it: pictures readied ahead of a window are made long before they are freed. It is given back as the
    // large pictures are let go, which a scene change does under its cover.
    malloc_trim(0);
#endif
  }
  // Taken after the trim, which lets go of what was expected before it, so that a new scene's own expectations stay.
  device.batcher->Expect(Resources::TakeExpectedPictures());
  device.Clear();
  device.stats = device.batcher->Draw(device.list, Device::Fit(device.OutputSize()));
  Resources::SetPicturesPending(device.stats.picturesPending);
}

DrawStats Display::DrawAfresh() {
  Device& device = *device_;
  device.Clear();
  return device.batcher->DrawAfresh(device.list, Device::Fit(device.OutputSize()));
}

void Display::Present() {
  if (device_->kind == Kind::Window) return SDL_RenderPresent(device_->renderer.get());
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(device_->renderer.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

std::vector<std::uint8_t> Display::Pixels() {
  const glm::ivec2 size = device_->OutputSize();
  std::vector<std::uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 3);
  if (SDL_RenderReadPixels(device_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), size.x * 3) != 0) {
    Fail("cannot read what was drawn");
  }
  return pixels;
}

void Display::Save(const std::string& file) {
  const glm::ivec2 size = device_->OutputSize();
  std::vector<std::uint8_t> pixels = Pixels();
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 24, size.x * 3, SDL_PIXELFORMAT_RGB24),
      &SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("cannot write " + file);
}

void Display::FitFrame() {
  if (!device_->unframed) return;
  SDL_Window* const window = device_->window.get();
  Frame frame;
  if (SDL_GetWindowBordersSize(window, &frame.before.y, &frame.before.x, &frame.after.y, &frame.after.x) != 0) {
    device_->unframed.reset();  // this video driver never says
    return;
  }
  glm::ivec2 size{};
  SDL_GetWindowSize(window, &size.x, &size.y);
  if (size != device_->unframed->placed) {
    device_->unframed.reset();  // the player has chosen a size of their own
    return;
  }
  // Not framed yet, or never: without a window manager nothing draws a frame.
  if (frame == Frame{}) return;
  const Vec2 asked = device_->unframed->asked;
  device_->unframed.reset();
  if (OnDesktop(window, frame)) return;
  const Placement placement = PlaceOnDesktop(asked, frame);
  SDL_SetWindowSize(window, placement.size.x, placement.size.y);
  SDL_SetWindowPosition(window, placement.corner.x, placement.corner.y);
}

Bitmap Display::Picture() {
  const glm::ivec2 size = device_->OutputSize();
  const std::vector<std::uint8_t> rows = Pixels();
  Bitmap bitmap(size.x, size.y);
  for (size_t i = 0; i < bitmap.pixels.size(); ++i)
    bitmap.pixels[i] = {rows[3 * i + 2], rows[3 * i + 1], rows[3 * i], 255};
  return bitmap;
}

SDL_Window* Display::Window() const { return device_->window.get(); }

Vec2 Display::WindowToScreen(Vec2 windowPoint) const { return Device::Fit(WindowSize()).Inverse() * windowPoint; }

Vec2 Display::WindowSize() const {
  glm::ivec2 size{};
  SDL_GetWindowSize(Window(), &size.x, &size.y);
  return size;
}

const DrawStats& Display::Stats() const { return device_->stats; }

void Display::HoldDecoding(bool held) { device_->batcher->HoldDecoding(held); }

}  // namespace qm
