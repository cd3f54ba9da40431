// Where frames are drawn: a window, or a picture in memory. Pictures are decoded when they are first drawn, or earlier
// where they are expected (Resources::ExpectPictures).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/bitmap.h"

struct SDL_Window;

namespace qm {

class Game;
struct DrawStats;

class Display {
 public:
  enum class Kind { Window, Offscreen };

  // A size of zero suits the desktop. A window is centred on the desktop, shrunk to fit inside it if need be, keeping
  // its shape. Throws std::runtime_error, with the reason, when there is nothing to draw on.
  Display(Kind kind, Vec2 size, const std::string& title = "");
  ~Display();

  // Draws the game's logical screen as large as it fits. The same game must be given every time.
  void Draw(const Game& game);
  // Draws the last frame again over it, afresh (Batcher::DrawAfresh), to hold it against the frame as drawn.
  DrawStats DrawAfresh();
  // Shows what was drawn; offscreen, waits until it has been drawn.
  void Present();
  // Writes what was drawn as a PNG. Call it before Present.
  void Save(const std::string& file);
  // What was drawn, in rows of RGB from the top. Call it before Present.
  std::vector<std::uint8_t> Pixels();
  // The same, as a picture.
  Bitmap Picture();

  // The window manager frames a window only once it is shown, and only then says how thick the frame is: a window that
  // then hangs over the desktop's edges, frame and all, is shrunk and centred again, as long as the player has not
  // resized it. Call it after each round of events; it stops asking once the frame is known.
  void FitFrame();

  SDL_Window* Window() const;
  Vec2 WindowSize() const;
  Vec2 WindowToScreen(Vec2 windowPoint) const;
  const DrawStats& Stats() const;  // of the last frame
  // For a test, which decides so how long pictures take to decode (TextureStore::HoldDecoding).
  void HoldDecoding(bool held);

 private:
  class Device;

  std::unique_ptr<Device> device_;
};

}  // namespace qm
