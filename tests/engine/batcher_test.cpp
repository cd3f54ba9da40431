#include "engine/draw/batcher.h"

#include <SDL.h>

#include "draw_fixture.h"
#include "engine/run/display.h"

namespace qm {
namespace {

using BatcherTest = DrawTest;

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

// Added light and normal blending in turn, over each other, then plain colour over them.
TEST_F(BatcherTest, PremultipliedColourDrawsBothBlendingsInOneCallAndLooksTheSame) {
  ASSERT_TRUE(red);
  SDL_Renderer* const renderer = SDL_GetRenderer(game.GetDisplay().Window());
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (SDL_SetRenderDrawBlendMode(renderer, premultiplied) != 0) GTEST_SKIP() << "this renderer cannot premultiply";

  std::vector<Quad> quads;
  for (int i = 0; i < 4; ++i) {
    quads.push_back(Square(red, {100 + 60.f * i, 300}, 300, {1, 0.8f, 0.5f, 0.7f}));
    quads.back().blend = i % 2 == 0 ? Blend::Normal : Blend::Add;
  }
  quads.push_back(Square(nullptr, {150, 350}, 200, {0.2f, 0.4f, 1, 0.5f}));
  const auto draw = [&](bool premultiply) {
    Batcher batcher(renderer, premultiply);
    SDL_SetRenderDrawColor(renderer, 90, 60, 30, 255);
    SDL_RenderClear(renderer);
    const glm::ivec2 size = game.GetDisplay().WindowSize();
    const float scale = static_cast<float>(size.x) / Env().screen.x;
    const int calls = batcher.Draw({quads}, Affine::Of({0, size.y}, 0, {scale, -scale})).drawCalls;
    std::vector<Uint8> pixels(static_cast<size_t>(size.x) * size.y * 4);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), size.x * 4);
    return std::pair(calls, pixels);
  };
  const auto [straightCalls, straight] = draw(false);
  const auto [premultipliedCalls, blended] = draw(true);
  EXPECT_EQ(straightCalls, 5);
  EXPECT_EQ(premultipliedCalls, 2);
  int differing = 0;
  int worst = 0;
  for (size_t i = 0; i < straight.size(); ++i) {
    const int difference = std::abs(straight[i] - blended[i]);
    worst = std::max(worst, difference);
    differing += difference > 2;
  }
  EXPECT_LT(differing, static_cast<int>(straight.size()) / 1000) << "worst " << worst;
  EXPECT_GT(std::ranges::count_if(std::span(straight).first(straight.size() / 2), [](Uint8 v) { return v > 200; }), 0);
}

}  // namespace
}  // namespace qm
