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

// Between the frames of a still scene under a dim with a window over it, each drawn afresh too: the still picture
// stands and is copied all the same, each frame looks as it does without, and drawn afresh as it does a quad at a time.
// A picture that no frame has readied is left out of one drawn afresh, and stays as it was.
TEST_F(BatcherTest, AFrameDrawnAfreshLeavesTheFramesAsTheyWere) {
  ASSERT_TRUE(red);
  const Quad backdrop = Square(nullptr, {0, 0}, Env().screen.y, {0.3f, 0.5f, 0.2f, 1});
  const Quad dim = Square(nullptr, {0, 0}, Env().screen.y, {0.1f, 0.1f, 0.2f, 0.7f});
  const Quad panel = Square(nullptr, {60, 200}, 600, {0.9f, 0.8f, 0.6f, 1});
  SoftwareCanvas alone;
  SoftwareCanvas checked;
  DrawStats drawn;
  for (int frame = 0; frame < 80; ++frame) {
    const Quad piece = Square(red, {20 + 4.f * static_cast<float>(frame % 3), 380}, 220, kWhite);  // it bobs
    const std::vector<Quad> quads{backdrop, Square(red, {300, 900}, 300, kWhite), piece, dim, panel};
    const DrawStats without = alone.Draw({quads});
    drawn = checked.Draw({quads});
    ASSERT_EQ(drawn.filled, without.filled) << "frame " << frame;
    ASSERT_TRUE(checked.Pixels() == alone.Pixels()) << "frame " << frame;
    checked.DrawAfresh({quads});
    ASSERT_LE(WorstDifference(checked.Pixels(), DrawnOneByOne(quads)), 2) << "frame " << frame;
  }
  EXPECT_LT(drawn.filled, 1.3f * kCanvasWidth * kCanvasHeight) << "the still scene is drawn afresh";
  const Quad large = Square(Resources::FindSprite("Sample/large"), {100, 300}, 500, kWhite);
  EXPECT_EQ(checked.DrawAfresh({{large}}).picturesPending, 1);
  EXPECT_FALSE(checked.Drawer().IsReady(large.sprite));
}

}  // namespace
}  // namespace qm
