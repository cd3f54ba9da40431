#include "engine/draw/batcher.h"

#include <SDL.h>

#include <cstring>
#include <memory>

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

// Draws the lists in turn on a canvas of their own, and returns its pixels and the calls of the last list.
std::pair<std::vector<Uint8>, int> Paint(const std::vector<DrawList>& lists) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  const Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer.get());
  const float scale = kWidth / Env().screen.x;
  int calls = 0;
  {
    Batcher batcher(renderer.get());
    for (const DrawList& list : lists)
      calls = batcher.Draw(list, Affine::Of({0, kHeight}, 0, {scale, -scale})).drawCalls;
  }
  SDL_RenderFlush(renderer.get());
  const auto* pixels = static_cast<const Uint8*>(surface->pixels);
  return {{pixels, pixels + static_cast<size_t>(surface->pitch) * kHeight}, calls};
}

class BatcherTest : public EngineTest {
 protected:
  BatcherTest() { LoadSample(); }

  // The list in a frame of its own, against each of its quads drawn by a call of its own.
  void ExpectDrawnAsInOrder(const std::vector<Quad>& quads, int expectedCalls) {
    std::vector<DrawList> oneByOne;
    for (const Quad& quad : quads) oneByOne.push_back({{quad}});
    const auto [batched, calls] = Paint({{quads}});
    EXPECT_EQ(calls, expectedCalls);
    EXPECT_TRUE(batched == Paint(oneByOne).first) << "the batches change the picture";
  }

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
  const Quad cover = Square(nullptr, {0, 0}, Env().screen.y, {0.1f, 0.1f, 0.1f, 1});
  ExpectDrawnAsInOrder({Square(red, {40, 40}, 200, kWhite), Square(nullptr, {400, 400}, 200, kWhite), cover,
                        Square(red, {40, 400}, 200, kWhite)},
                       2);
}

}  // namespace
}  // namespace qm
