// Small frames drawn by the engine's own drawing into a software renderer's picture, over the sample resources.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/environment.h"
#include "engine/draw/batcher.h"
#include "engine/run/display.h"
#include "engine_fixture.h"

namespace qm {

inline constexpr int kCanvasWidth = 180;
inline constexpr int kCanvasHeight = 320;

inline Quad Square(Sprite sprite, Vec2 min, float side, Color color) {
  const Vec2 max = min + side;
  return {.corners = {{min, {max.x, min.y}, max, {min.x, max.y}}},
          .uv = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
          .sprite = sprite,
          .color = color,
          .clip = {{0, 0}, Env().screen}};
}

// A software renderer's picture, drawn by a batcher of its own.
class SoftwareCanvas {
 public:
  explicit SoftwareCanvas(int width = kCanvasWidth, int height = kCanvasHeight)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer),
        batcher_(std::make_unique<Batcher>(renderer_.get())) {}

  // Clears the canvas when asked to.
  DrawStats Draw(const DrawList& list, bool clear = true) {
    if (clear) Clear();
    return batcher_->Draw(list, ToOutput());
  }

  DrawStats DrawAfresh(const DrawList& list) {
    Clear();
    return batcher_->DrawAfresh(list, ToOutput());
  }

  void Clear() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
  }

  // The logical screen to the canvas's pixels.
  Affine ToOutput() const { return Affine::Of({0, static_cast<float>(surface_->h)}, 0, {Scale(), -Scale()}); }

  // Of the output pixel that shows this logical point.
  SDL_Color At(Vec2 point) {
    const std::vector<Uint8> pixels = Pixels();
    const size_t at = static_cast<size_t>(surface_->h - 1 - static_cast<int>(point.y * Scale())) * surface_->pitch +
                      static_cast<size_t>(point.x * Scale()) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  }

  Batcher& Drawer() { return *batcher_; }
  SDL_Renderer* Output() { return renderer_.get(); }

  std::vector<Uint8> Pixels() {
    SDL_RenderFlush(renderer_.get());
    const auto* pixels = static_cast<const Uint8*>(surface_->pixels);
    return {pixels, pixels + static_cast<size_t>(surface_->pitch) * surface_->h};
  }

 private:
  float Scale() const { return static_cast<float>(surface_->w) / Env().screen.x; }

  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::unique_ptr<Batcher> batcher_;
};

// Of any channel of any pixel. A dim drawn into a picture, rather than onto the screen, may round its blending a level
// or two the other way.
inline int WorstDifference(const std::vector<Uint8>& pixels, const std::vector<Uint8>& others) {
  int worst = pixels.size() == others.size() ? 0 : 255;
  for (size_t i = 0; i < std::min(pixels.size(), others.size()); ++i) {
    worst = std::max(worst, std::abs(pixels[i] - others[i]));
  }
  return worst;
}

// The list drawn a quad at a time, each by a call of its own.
inline std::vector<Uint8> DrawnOneByOne(const std::vector<Quad>& quads) {
  SoftwareCanvas oneByOne;
  oneByOne.Draw({});
  for (const Quad& quad : quads) oneByOne.Draw({{quad}}, /*clear=*/false);
  return oneByOne.Pixels();
}

// The list in a frame of its own, against each of its quads drawn by a call of its own.
inline void ExpectDrawnAsInOrder(const std::vector<Quad>& quads, int expectedCalls) {
  SoftwareCanvas batched;
  EXPECT_EQ(batched.Draw({quads}).drawCalls, expectedCalls);
  EXPECT_TRUE(batched.Pixels() == DrawnOneByOne(quads)) << "the batches change the picture";
}

// An engine over the sample resources, with its pictures at hand. They are readied in time, as in a window, so that
// these frames are what a player sees.
class DrawTest : public EngineTest {
 protected:
  DrawTest() : EngineTest(Readying::InTime) { LoadSample(); }

  const Quad cover = Square(nullptr, {0, 0}, Env().screen.y, {0.1f, 0.1f, 0.1f, 1});
  Sprite red = Resources::FindSprite("Sample/red");
};

// Frames drawn by the game's own renderer at 1.5 output pixels to a logical one, as at 1080 x 2400, where every other
// position puts an edge through the centres of a row of pixels.
class RealScaleTest : public DrawTest {
 protected:
  // Each frame, drawn by one batcher as the game draws it and by another a quad at a time, with the game's renderer and
  // with one in software.
  void ExpectDrawnAsAfresh(const std::function<std::vector<Quad>(int)>& scene, int frames) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> software(SDL_CreateSoftwareRenderer(surface.get()),
                                                                          SDL_DestroyRenderer);
    for (SDL_Renderer* const renderer : {SDL_GetRenderer(game.GetDisplay().Window()), software.get()}) {
      SCOPED_TRACE(renderer == software.get() ? "in software" : "by the game's renderer");
      glm::ivec2 size{};
      SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
      const Affine toOutput = Affine::Of({0, static_cast<float>(size.y)}, 0, {1.5f, -1.5f});
      const auto pixels = [&](const auto& draw) {
        SDL_SetRenderDrawColor(renderer, 26, 22, 64, 255);
        SDL_RenderClear(renderer);
        draw();
        std::vector<Uint8> read(static_cast<size_t>(size.x) * size.y * 4);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, read.data(), size.x * 4);
        return read;
      };
      Batcher kept(renderer);
      Batcher afresh(renderer);
      int differing = 0;
      for (int frame = 0; frame < frames; ++frame) {
        const std::vector<Quad> quads = scene(frame);
        const std::vector<Uint8> drawn = pixels([&] { kept.Draw({quads}, toOutput); });
        differing += WorstDifference(drawn, pixels([&] {
                                       for (const Quad& quad : quads) afresh.Draw({{quad}}, toOutput);
                                     })) > 2;
      }
      EXPECT_EQ(differing, 0) << "frames of " << frames;
    }
  }
};

}  // namespace qm
