#include "engine/draw/batcher.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/environment.h"
#include "engine/run/display.h"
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
  explicit Canvas(int width = kWidth, int height = kHeight)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer),
        batcher_(std::make_unique<Batcher>(renderer_.get())) {}

  // Clears the canvas when asked to.
  DrawStats Draw(const DrawList& list, bool clear = true) {
    if (clear) {
      SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
      SDL_RenderClear(renderer_.get());
    }
    return batcher_->Draw(list, Affine::Of({0, static_cast<float>(surface_->h)}, 0, {Scale(), -Scale()}));
  }

  // Of the output pixel that shows this logical point.
  SDL_Color At(Vec2 point) {
    const std::vector<Uint8> pixels = Pixels();
    const size_t at = static_cast<size_t>(surface_->h - 1 - static_cast<int>(point.y * Scale())) * surface_->pitch +
                      static_cast<size_t>(point.x * Scale()) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  }

  Batcher& Drawer() { return *batcher_; }

  std::vector<Uint8> Pixels() {
    SDL_RenderFlush(renderer_.get());
    const auto* pixels = static_cast<const Uint8*>(surface_->pixels);
    return {pixels, pixels + static_cast<size_t>(surface_->pitch) * surface_->h};
  }

 private:
  float Scale() const { return static_cast<float>(surface_->w) / Env().screen.x; }

  Surface surface_;
  Renderer renderer_;
  std::unique_ptr<Batcher> batcher_;
};

// Of any channel of any pixel. A dim drawn into a picture, rather than onto the screen, may round its blending a level
// or two the other way.
int WorstDifference(const std::vector<Uint8>& pixels, const std::vector<Uint8>& others) {
  int worst = pixels.size() == others.size() ? 0 : 255;
  for (size_t i = 0; i < std::min(pixels.size(), others.size()); ++i) {
    worst = std::max(worst, std::abs(pixels[i] - others[i]));
  }
  return worst;
}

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

// Drawn in software over a large screen, a large picture is cut into cells that the renderer can sample: drawn whole,
// its triangles came out of the wrong part of the picture, or out of memory that was not the picture's at all. The
// picture stands on its head, so that its triangles end far into it.
TEST_F(BatcherTest, ALargePictureOverALargeScreenShowsItsOwnPixels) {
  Quad large = Square(Resources::FindSprite("Sample/large"), {0, 0}, Env().screen.y, kWhite);
  ASSERT_TRUE(large.sprite);
  large.uv = {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
  Canvas tall(1080, 1920);
  tall.Draw({{large}});
  // It runs from orange at the bottom to blue at the top.
  for (const float x : {40.f, 360.f, 680.f}) {
    for (const float y : {20.f, 150.f, 1150.f, 1260.f}) {
      const SDL_Color seen = tall.At({x, y});
      const bool top = y > Env().screen.y / 2;
      EXPECT_GT(int{top ? seen.b : seen.r}, 200) << x << ", " << y;
      EXPECT_LT(int{top ? seen.r : seen.b}, 100) << x << ", " << y;
    }
  }
}

// A large picture that a frame does not show: one expected, which counts as pending until it is ready, as one under a
// cover does, and one in a quad that is not visible yet, such as a window's as it starts to fade in. Each goes to its
// texture a strip at a time over the frames before the one that shows it, and draws as one that was waited for.
TEST_F(BatcherTest, APictureNotShownYetIsReadiedAheadOfTheFrameThatShowsIt) {
  const Quad large = Square(Resources::FindSprite("Sample/large"), {100, 300}, 500, kWhite);
  ASSERT_TRUE(large.sprite);
  Quad unseen = large;
  unseen.color.a = 0;
  Canvas waited;
  waited.Draw({{large}});
  for (const bool expected : {true, false}) {
    SCOPED_TRACE(expected ? "expected" : "not visible yet");
    Canvas readied;
    const DrawList before = expected ? DrawList{} : DrawList{{unseen}};
    if (expected) readied.Drawer().Expect(std::array{large.sprite});
    // Of each frame that left it unready: a busy machine may decode it before the first.
    std::vector<int> pending;
    for (int frame = 0; frame < 1000 && !readied.Drawer().IsReady(large.sprite); ++frame) {
      const int left = readied.Draw(before).picturesPending;
      if (!readied.Drawer().IsReady(large.sprite)) pending.push_back(left);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(readied.Drawer().IsReady(large.sprite));
    EXPECT_EQ(readied.Draw(before).picturesPending, 0);
    EXPECT_THAT(pending, testing::Each(expected ? 1 : 0))
        << (expected ? "a frame did not wait for it"
                     : "a cover would wait for the next cover picture, which waits unseen");
    readied.Draw({{large}});
    EXPECT_TRUE(readied.Pixels() == waited.Pixels());
  }
}

// What is expected and not shown by a scene change is let go with the other large pictures, and not readied again.
TEST_F(BatcherTest, AnExpectedPictureThatIsNotShownGoesAtATrim) {
  const Sprite large = Resources::FindSprite("Sample/large");
  Canvas canvas;
  canvas.Drawer().Expect(std::array{large});
  canvas.Drawer().Trim({});
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(canvas.Draw({}).picturesPending, 0);
  canvas.Drawer().Expect(std::array{large});
  while (!canvas.Drawer().IsReady(large)) canvas.Draw({});
  canvas.Drawer().Trim({});
  EXPECT_FALSE(canvas.Drawer().IsReady(large));
}

// The display readies what the game expects, and a scene change's cover waits for it. What was expected before the
// release of unused pictures that a scene change asks for belongs to the scene that went.
TEST_F(BatcherTest, ACoverWaitsForWhatIsExpectedAfterTheSceneChange) {
  const std::array large{Resources::FindSprite("Sample/large")};
  for (const bool expectedFirst : {false, true}) {
    SCOPED_TRACE(expectedFirst ? "expected before the release" : "expected after it");
    if (expectedFirst) Resources::ExpectPictures(large);
    Resources::ReleaseUnused();
    if (!expectedFirst) Resources::ExpectPictures(large);
    game.Step();
    game.GetDisplay().Draw(game.GetGame());
    EXPECT_EQ(Resources::PicturesPending(), expectedFirst ? 0 : 1);
  }
}

// A backdrop and pictures that stand still, a piece that moves through them under a picture that stands still too, and
// two bars that never stop, in an L; then a dim, and over it a window, a label over one of the bars, and a ray that
// never stops under a label of its own. Every frame looks as it would drawn afresh, and once the rest has stood still
// it is copied, with the dim and the window in it, the dim but for holes around what moves beneath it (one for each
// bar, not the box around the L), and the labels not.
TEST_F(BatcherTest, AStillSceneUnderADimIsDrawnOnceAndWhatMovesThroughItShows) {
  ASSERT_TRUE(red);
  const Quad backdrop = Square(nullptr, {0, 0}, Env().screen.y, {0.3f, 0.5f, 0.2f, 1});
  const Quad dim = Square(nullptr, {0, 0}, Env().screen.y, {0.1f, 0.1f, 0.2f, 0.7f});
  const Quad panel = Square(nullptr, {40, 700}, 480, {0.9f, 0.8f, 0.6f, 0.9f});  // clear of all that moves
  const auto bar = [](Vec2 min, Vec2 max, float bob) {
    Quad quad = Square(nullptr, min, 1, {1, 0.5f, 0, 1});
    quad.corners = {{{min.x + bob, min.y}, {max.x + bob, min.y}, {max.x + bob, max.y}, {min.x + bob, max.y}}};
    return quad;
  };
  const auto scene = [&](float pieceAt, float bob, float windowAlpha) {
    std::vector<Quad> quads = {backdrop};
    for (int i = 0; i < 3; ++i) quads.push_back(Square(red, {40, 40 + 400.f * i}, 400, {1, 1, 1, 0.8f}));
    quads.push_back(Square(red, {pieceAt, 500}, 150, kWhite));
    quads.push_back(Square(nullptr, {440, 520}, 100, {0, 0, 1, 0.6f}));  // over the piece where it stops
    quads.push_back(Square(nullptr, {600, 1100}, 80, {1, 1, 0, 1}));     // clear of it
    quads.push_back(bar({40, 60}, {600, 100}, bob));
    quads.push_back(bar({580, 60}, {620, 1000}, bob));
    for (const Quad& quad : {dim, panel, Square(red, {100, 900}, 300, {1, 1, 1, windowAlpha})}) quads.push_back(quad);
    quads.push_back(Square(nullptr, {200, 70}, 40, kWhite));  // over the hole around a bar
    quads.push_back(Square(red, {450, 1000 + bob}, 100, kWhite));
    quads.push_back(Square(nullptr, {500, 1050}, 80, {0, 1, 1, 0.7f}));  // over the ray
    return quads;
  };
  constexpr int kMovingFrames = 40;
  constexpr int kWindowFadesAt = 50;  // once it is in the picture, and the scene under it is not
  Canvas kept;
  std::vector<float> filled;
  for (int frame = 0; frame < kMovingFrames + 55; ++frame) {
    const float bob = 4.f * static_cast<float>(frame % 3);
    const DrawList list{
        scene(100 + 8.f * static_cast<float>(std::min(frame, kMovingFrames)), bob, frame < kWindowFadesAt ? 1 : 0.6f)};
    filled.push_back(kept.Draw(list).filled);
    Canvas afresh;
    afresh.Draw(list);
    ASSERT_LE(WorstDifference(kept.Pixels(), afresh.Pixels()), 2) << "frame " << frame;
  }
  EXPECT_LT(filled[kMovingFrames - 1], filled[0]) << "what stands still is drawn all the same";
  EXPECT_LT(filled.back(), filled[kMovingFrames - 1]);
  // The copy, what moves and the dim over it, and the labels: a quarter of a screen on top of the copy.
  EXPECT_LT(filled.back(), 1.3f * kWidth * kHeight) << "the window, or the dim around the bars, is drawn afresh";
}

// A window over what moves beneath a still dim goes into the picture too, but for the hole around what moves, where it
// is drawn afresh in its order over what moves and the dim, as is the label over it.
TEST_F(BatcherTest, AWindowOverWhatMovesUnderADimIsDrawnAfreshOnlyInTheHole) {
  ASSERT_TRUE(red);
  const Quad backdrop = Square(nullptr, {0, 0}, Env().screen.y, {0.3f, 0.5f, 0.2f, 1});
  const Quad dim = Square(nullptr, {0, 0}, Env().screen.y, {0.1f, 0.1f, 0.2f, 0.7f});
  const Quad panel = Square(nullptr, {40, 300}, 640, {0.9f, 0.8f, 0.6f, 1});
  // Over the panel and the hole; of plain colour, since a renderer in software samples a picture cut in two a texel
  // off along the cut.
  const Quad label = Square(nullptr, {60, 320}, 200, {0.2f, 0.4f, 1, 0.7f});
  Canvas kept;
  float filled = 0;
  for (int frame = 0; frame < 80; ++frame) {
    const Quad piece = Square(red, {80 + 4.f * static_cast<float>(frame % 3), 340}, 100, kWhite);  // it bobs
    const DrawList list{{backdrop, piece, dim, panel, label}};
    filled = kept.Draw(list).filled;
    Canvas afresh;
    afresh.Draw(list);
    ASSERT_LE(WorstDifference(kept.Pixels(), afresh.Pixels()), 2) << "frame " << frame;
  }
  // The copy, and in the hole the piece, the dim, the panel and the label: a tenth of a screen.
  EXPECT_LT(filled, 1.3f * kWidth * kHeight) << "the window is drawn afresh";
}

// What lies wholly under an opaque quad drawn after it is left out, and what it spans is cut to what shows: a piece
// that moves under a window's panel costs nothing and leaves no hole in the dim, and one that moves out from under the
// panel's edge leaves one around what shows of it. A picture hides what lies under its opaque middle. Every frame looks
// as it does drawn a quad at a time. (A renderer in software samples a picture cut in two a texel off, so the panel
// that lies over a hole is of plain colour.)
TEST_F(BatcherTest, WhatLiesUnderAnOpaqueQuadIsLeftOut) {
  const Sprite panelPicture = Resources::FindSprite("Sample/panel");
  ASSERT_TRUE(panelPicture);
  const Quad backdrop = Square(nullptr, {0, 0}, Env().screen.y, {0.3f, 0.5f, 0.2f, 1});
  const Quad dim = Square(nullptr, {0, 0}, Env().screen.y, {0.1f, 0.1f, 0.2f, 0.7f});
  for (const bool plain : {false, true}) {
    SCOPED_TRACE(plain ? "plain colour, and a piece at its edge" : "a picture");
    const Quad panel =
        Square(plain ? nullptr : panelPicture, {60, 200}, 600, plain ? Color{0.9f, 0.8f, 0.6f, 1} : kWhite);
    Canvas kept;
    float filled = 0;
    int differing = 0;
    for (int frame = 0; frame < 80; ++frame) {
      const float bob = 4.f * static_cast<float>(frame % 3);
      std::vector<Quad> quads{backdrop, Square(nullptr, {320 + bob, 380}, 220, {1, 0.5f, 0, 1})};
      if (plain) quads.push_back(Square(nullptr, {20 + bob, 380}, 220, {0, 0.5f, 1, 0.8f}));
      quads.insert(quads.end(), {dim, panel});
      filled = kept.Draw({quads}).filled;
      Canvas oneByOne;
      oneByOne.Draw({});
      for (const Quad& quad : quads) oneByOne.Draw({{quad}}, /*clear=*/false);
      differing += WorstDifference(kept.Pixels(), oneByOne.Pixels()) > 2;
    }
    EXPECT_EQ(differing, 0) << "frames";
    // The copy, and in the hole around what shows of the piece at the edge, that, the dim and the panel.
    EXPECT_LT(filled, 1.15f * kWidth * kHeight) << "what moves under the panel is drawn, or leaves a hole";
  }
}

// Sparks that never stop, scattered under a dim that stands still: however many there are, the dim keeps few holes, and
// each frame looks as it would drawn afresh.
TEST_F(BatcherTest, ManyThingsMovingUnderAStillDimLeaveItFewHoles) {
  const Quad backdrop = Square(nullptr, {0, 0}, Env().screen.y, {0.3f, 0.5f, 0.2f, 1});
  const Quad dim = Square(nullptr, {0, 0}, Env().screen.y, {0.1f, 0.1f, 0.2f, 0.7f});
  constexpr int kSparks = 40;
  Canvas kept;
  DrawStats drawn;
  for (int frame = 0; frame < 40; ++frame) {
    std::vector<Quad> quads = {backdrop};
    for (int i = 0; i < kSparks; ++i) {
      const Vec2 at{20 + 140.f * static_cast<float>(i % 5) + 4.f * static_cast<float>(frame % 3),
                    20 + 31.f * static_cast<float>(i)};
      quads.push_back(Square(nullptr, at, 12, {1, 1, 0.5f, 1}));
    }
    quads.push_back(dim);
    const DrawList list{quads};
    drawn = kept.Draw(list);
    Canvas afresh;
    afresh.Draw(list);
    ASSERT_LE(WorstDifference(kept.Pixels(), afresh.Pixels()), 2) << "frame " << frame;
  }
  EXPECT_LT(drawn.filled, 2 * kWidth * kHeight) << "the still scene is drawn afresh";
  // Each spark in a hole of its own would cut the dim into some five parts a spark; the copy is two triangles.
  const int dimParts = (drawn.triangles - 2 - 2 * kSparks) / 2;
  EXPECT_LT(dimParts, 2 * kSparks) << "the dim has a hole for each spark";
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
