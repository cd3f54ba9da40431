// The textures of one SDL renderer. Small pictures and glyphs share atlas pages, so that they draw in few batches.
// Pictures are decoded by a few threads of its own; a large one may go to its texture a strip at a time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/draw/painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qm {

class TextureStore {
 public:
  struct Region {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    Vec2 uvOrigin{};                 // of the picture's bottom left corner
    Vec2 uvSpan{};
    Rect box;                  // of a glyph, in font sizes from its pen
    Rect ink{{0, 0}, {1, 1}};  // of a picture, in fractions of it: the rest is clear
    Rect core;                 // of a picture, in fractions of it: opaque throughout (Bitmap::OpaqueCore)
    bool opaque = false;
  };

  // Premultiplied, the pictures and glyphs keep colours scaled by their opacity.
  TextureStore(SDL_Renderer* renderer, bool premultiplied);
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;
  ~TextureStore();

  // Starts decoding the picture on another thread, unless that has been done.
  void Prefetch(Sprite sprite);
  // Waits for the picture's decoding, where it has not finished.
  const Region& Find(Sprite sprite);
  // Takes the picture towards its texture without waiting: a large one goes a strip at a time, until the deadline has
  // passed. True once it is found.
  bool Advance(Sprite sprite, std::chrono::steady_clock::time_point until);
  bool IsFound(Sprite sprite) const { return pictures_.contains(sprite->id); }
  // For a test, which decides so how long decoding takes: while held, no picture taken towards its texture without
  // waiting has been decoded yet, however far its thread has gone; once released, each has, its thread waited for
  // where need be. One that is found is waited for all the same.
  void HoldDecoding(bool held) { decodingHeld_ = held; }
  // Known to be, that is: false for a picture that has not been found yet.
  bool IsOpaque(Sprite sprite) const;
  // Of a picture that has been found, in fractions of it; empty for one that has not.
  Rect OpaqueCore(Sprite sprite) const;
  // density is texels to a logical pixel.
  const Region& Find(Glyph glyph, float density);
  // Whether Find has drawn the glyph at that density already.
  bool IsFound(Glyph glyph, float density) const;
  // Frees the large pictures that the list does not use, and the atlas once it has spilled onto a second page: the
  // next scene's pictures are packed afresh, so that they share one page and draw in few calls.
  void Trim(const DrawList& list);

 private:
  using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

  struct Shelf {
    SDL_Texture* page;
    int top;
    int height;
    int used = 0;
  };

  struct Decoded {
    Bitmap bitmap;
    bool opaque = false;
    Rect ink;
    Rect core;
    std::string error;
  };

  // A large picture on its way to its texture.
  struct Uploading {
    Decoded decoded;
    Texture texture;
    int rowsDone = 0;
  };

  // A glyph's size and outline in texels at a density, and its key among those drawn.
  struct GlyphSize {
    int size;
    int outline;
    std::uint64_t key;
  };

  static Decoded Decode(const std::string& file, const std::string& path, bool premultiplied);
  static GlyphSize SizeOf(Glyph glyph, float density);
  void Decoding();
  // Without a deadline, waits for whatever is left. False while something is.
  bool Step(int id, std::optional<std::chrono::steady_clock::time_point> until);
  Texture MakeTexture(int width, int height) const;
  Region Pack(const Bitmap& bitmap);
  Shelf& ShelfFor(int width, int height);

  SDL_Renderer* renderer_;
  bool premultiplied_;
  std::unordered_map<int, Region> pictures_;  // by id
  std::unordered_map<int, std::future<Decoded>> decoding_;
  std::unordered_map<int, Uploading> uploading_;
  std::unordered_map<std::uint64_t, Region> glyphs_;
  std::unordered_map<int, Texture> large_;
  std::vector<Texture> pages_;
  std::vector<Shelf> shelves_;
  int pageUsed_ = 0;                  // height of the last page that shelves have taken
  std::optional<bool> decodingHeld_;  // none: a picture has been decoded once its thread is done

  std::mutex jobsLock_;
  std::condition_variable jobsChanged_;
  std::deque<std::pair<int, std::packaged_task<Decoded()>>> jobs_;  // by picture id
  bool closing_ = false;
  std::vector<std::jthread> decoders_;  // last, so that they stop first
};

}  // namespace qm
