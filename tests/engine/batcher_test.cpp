#include "engine/draw/batcher.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/environment.h"
#include "engine_fixture.h"

namespace qm {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
using Renderer = std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)>;

constexpr int kWidth = 180;
constexpr int kHeight = 320;

Quad Square(Sprite sprite, Vec2 min, float side, Color color) {
  const Vec2 max = min + side;
  return {.corners = {{min, {max.x, min.y}, max, {min.x, max.y}}},
          .uv = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
          .sprite = sprite,
          .color = color,
          .clip = {{0, 0}, Env().screen}};
}

// A software renderer's picture, drawn by a batcher of its own.
class Canvas {
 public:
  Canvas()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer),
        batcher_(std::make_unique<Batcher>(renderer_.get())) {}

  // Clears the canvas when asked to.
  DrawStats Draw(const DrawList& list, bool clear = true) {
    if (clear) {
      SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
      SDL_RenderClear(renderer_.get());
    }
    const float scale = kWidth / Env().screen.x;
    return batcher_->Draw(list, Affine::Of({0, kHeight}, 0, {scale, -scale}));
  }

  // Of the output pixel that shows this logical point.
  SDL_Color At(Vec2 point) {
    const std::vector<Uint8> pixels = Pixels();
    const float scale = kWidth / Env().screen.x;
    const size_t at = static_cast<size_t>(kHeight - 1 - static_cast<int>(point.y * scale)) * surface_->pitch +
                      static_cast<size_t>(point.x * scale) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  }

  std::vector<Uint8> Pixels() {
    SDL_RenderFlush(renderer_.get());
    const auto* pixels = static_cast<const Uint8*>(surface_->pixels);
    return {pixels, pixels + static_cast<size_t>(surface_->pitch) * kHeight};
  }

 private:
  Surface surface_;
  Renderer renderer_;
  std::unique_ptr<Batcher> batcher_;
};

class BatcherTest : public EngineTest {
 protected:
  BatcherTest() { LoadSample(); }

  // The list in a frame of its own, against each of its quads drawn by a call of its own.
  void ExpectDrawnAsInOrder(const std::vector<Quad>& quads, int expectedCalls) {
    Canvas batched;
    EXPECT_EQ(batched.Draw({quads}).drawCalls, expectedCalls);
    Canvas oneByOne;
    oneByOne.Draw({});
    for (const Quad& quad : quads) oneByOne.Draw({{quad}}, /*clear=*/false);
    EXPECT_TRUE(batched.Pixels() == oneByOne.Pixels()) << "the batches change the picture";
  }

  const Quad cover = Square(nullptr, {0, 0}, Env().screen.y, {0.1f, 0.1f, 0.1f, 1});
  Sprite red = Resources::FindSprite("Sample/red");
};

TEST_F(BatcherTest, JoinsEarlierBatchesOnlyWhereNothingBetweenOverlaps) {
  ASSERT_TRUE(red);
  const Color blue{0.2f, 0.3f, 1, 0.6f};
  const Color green{0, 1, 0, 1};
  // The red balls share a page of pictures; plain colour is drawn without one.
  ExpectDrawnAsInOrder({Square(red, {40, 40}, 200, kWhite), Square(nullptr, {400, 40}, 200, blue),
                        Square(red, {40, 400}, 200, kWhite), Square(nullptr, {400, 400}, 200, green)},
                       2);
  ExpectDrawnAsInOrder(
      {Square(red, {40, 40}, 200, kWhite), Square(nullptr, {140, 140}, 200, blue), Square(red, {240, 240}, 200, kWhite),
       Square(nullptr, {400, 900}, 100, green), Square(red, {40, 1100}, 100, kWhite)},
      3);
}

TEST_F(BatcherTest, AnOpaqueCoverOverTheScreenHidesWhatWentBefore) {
  ASSERT_TRUE(red);
  ExpectDrawnAsInOrder({Square(red, {40, 40}, 200, kWhite), Square(nullptr, {400, 400}, 200, kWhite), cover,
                        Square(red, {40, 400}, 200, kWhite)},
                       2);
}

TEST_F(BatcherTest, ALargePictureUnderACoverIsReadiedWithoutWaitingAndDrawsAsOneThatWasWaitedFor) {
  const Quad large = Square(Resources::FindSprite("Sample/large"), {100, 300}, 500, kWhite);
  ASSERT_TRUE(large.sprite);
  Canvas readied;
  std::vector<int> pending;
  while (pending.size() < 1000 && (pending.empty() || pending.back() > 0)) {
    pending.push_back(readied.Draw({{large, cover}}).picturesPending);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(pending.back(), 0);
  EXPECT_GE(std::ranges::count(pending, 1), 1) << "the frames did not wait for it";
  readied.Draw({{large}});
  const SDL_Color top = readied.At({350, 790});
  const SDL_Color bottom = readied.At({350, 310});
  EXPECT_GT(top.r, 200);
  EXPECT_LT(top.b, 100);
  EXPECT_GT(bottom.b, 200);
  EXPECT_LT(bottom.r, 100);
  Canvas waited;
  waited.Draw({{large}});
  EXPECT_TRUE(readied.Pixels() == waited.Pixels());
}

}  // namespace
}  // namespace qm
