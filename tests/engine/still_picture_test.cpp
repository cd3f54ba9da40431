#include "engine/draw/still_picture.h"

#include <algorithm>

#include "draw_fixture.h"

namespace qm {
namespace {

// Holes that overlap, and one that reaches past the area: every pixel of the area lies in just one part, inside the
// holes where it lies in one, and outside them where not.
TEST(StillPictureHoles, SplittingAnAreaByHolesCoversEachPixelOnce) {
  const Rect area{{0, 0}, {100, 100}};
  const std::vector<Rect> holes{
      {{10, 10}, {40, 60}}, {{30, 50}, {70, 90}}, {{20, 20}, {35, 30}}, {{80, -20}, {120, 30}}};
  std::vector<Rect> outside;
  std::vector<Rect> inside;
  SplitByHoles(area, holes, outside, inside);
  int wrong = 0;
  for (int x = 0; x < 100; ++x) {
    for (int y = 0; y < 100; ++y) {
      const Vec2 pixel{x + 0.5f, y + 0.5f};
      const auto in = [&](const Rect& rect) { return rect.Contains(pixel); };
      const bool inHole = std::ranges::any_of(holes, in);
      wrong += std::ranges::count_if(inside, in) != (inHole ? 1 : 0) ||
               std::ranges::count_if(outside, in) != (inHole ? 0 : 1);
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels";
}

// Holes that overlap much become the box around them, and those that overlap little, such as the arms of an L, stay
// apart; however many are added, there are few, and each lies within one of them.
TEST(StillPictureHoles, HolesJoinWhereThatCostsLittleAndStayFew) {
  std::vector<Rect> holes;
  AddHole(holes, {{0, 0}, {100, 100}});
  AddHole(holes, {{10, 5}, {110, 105}});
  EXPECT_EQ(holes, (std::vector<Rect>{{{0, 0}, {110, 105}}}));

  holes.clear();
  AddHole(holes, {{0, 0}, {500, 40}});
  AddHole(holes, {{460, 0}, {500, 800}});
  EXPECT_EQ(holes.size(), 2u) << "the box around an L";

  holes.clear();
  std::vector<Rect> added;
  for (int i = 0; i < 30; ++i) {
    const Vec2 at{static_cast<float>(i % 5) * 140, static_cast<float>(i) * 40};
    added.push_back({at, at + 12.f});
    AddHole(holes, added.back());
  }
  EXPECT_LE(holes.size(), 8u);
  for (const Rect& hole : added) {
    EXPECT_TRUE(std::ranges::any_of(holes, [&](const Rect& h) { return h.Intersection(hole) == hole; }));
  }
}

// Drawn without a batcher: a backdrop that stands still and a piece that bobs, under a dim. Once they have stood still
// the picture is drawn, once, and from then on copied each frame, with the backdrop in it and the dim but for a hole
// around the piece, which is drawn afresh; it is drawn again once it is outdated, and forgotten when the view changes.
TEST(StillPicture, IsDrawnOnceItHasSettledAndAgainOnlyWhenItMust) {
  SoftwareCanvas canvas;
  SDL_Renderer* const renderer = canvas.Output();
  StillPicture still(renderer, KeepsPicturesUpsideDown(renderer));
  const Quad backdrop = Square(nullptr, {0, 0}, Env().screen.y, {0.3f, 0.5f, 0.2f, 1});
  const Quad dim = Square(nullptr, {0, 0}, Env().screen.y, {0.1f, 0.1f, 0.2f, 0.7f});
  int pictures = 0;
  const auto drawPicture = [&](const Affine&) {
    EXPECT_NE(SDL_GetRenderTarget(renderer), nullptr) << "not drawn into the picture";
    ++pictures;
  };
  const auto frame = [&](int number, const Affine& toOutput) {
    const Quad piece = Square(nullptr, {300 + 4.f * static_cast<float>(number % 3), 500}, 100, kWhite);
    const std::vector<Quad> seen{backdrop, piece, dim};
    DrawStats stats;
    const bool copied = still.Draw(seen, seen, 2, {}, toOutput, drawPicture, stats);
    EXPECT_EQ(SDL_GetRenderTarget(renderer), nullptr);
    return copied;
  };
  std::vector<bool> copied;
  for (int number = 0; number < 80; ++number) copied.push_back(frame(number, canvas.ToOutput()));
  EXPECT_FALSE(copied.front());
  EXPECT_TRUE(copied.back());
  EXPECT_EQ(std::ranges::find(copied, true), std::ranges::find(copied.rbegin(), copied.rend(), false).base())
      << "once copied, it is copied every frame";
  EXPECT_EQ(pictures, 1);
  using enum StillPicture::Share;
  EXPECT_EQ(still.ShareOf(0), InPicture);
  EXPECT_EQ(still.ShareOf(1), Afresh);
  EXPECT_EQ(still.ShareOf(2), OutsideHoles);
  const Rect piece{{300, 500}, {408, 600}};
  EXPECT_TRUE(std::ranges::any_of(still.InsideHoles(), [&](const Rect& part) {
    return part.Intersection(piece) == piece;
  })) << "no hole around the piece";
  float dimmed = 0;
  for (const auto parts : {still.InsideHoles(), still.OutsideHoles()}) {
    for (const Rect& part : parts) dimmed += Area(part);
  }
  EXPECT_FLOAT_EQ(dimmed, Area({{}, Env().screen}));

  still.Outdate();
  EXPECT_TRUE(frame(80, canvas.ToOutput()));
  EXPECT_EQ(pictures, 2);
  const Affine moved = Affine::Of({1, 0}, 0, {1, 1}) * canvas.ToOutput();
  EXPECT_FALSE(frame(81, moved)) << "a picture of the view before is copied";
}

using StillPictureTest = DrawTest;

// A backdrop and pictures that stand still, a piece that moves through them under a picture that stands still too, and
// two bars that never stop, in an L; then a dim, and over it a window, a label over one of the bars, and a ray that
// never stops under a label of its own. Every frame looks as it would drawn afresh, and once the rest has stood still
// it is copied, with the dim and the window in it, the dim but for holes around what moves beneath it (one for each
// bar, not the box around the L), and the labels not.
TEST_F(StillPictureTest, AStillSceneUnderADimIsDrawnOnceAndWhatMovesThroughItShows) {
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
  SoftwareCanvas kept;
  std::vector<float> filled;
  for (int frame = 0; frame < kMovingFrames + 55; ++frame) {
    const float bob = 4.f * static_cast<float>(frame % 3);
    const DrawList list{
        scene(100 + 8.f * static_cast<float>(std::min(frame, kMovingFrames)), bob, frame < kWindowFadesAt ? 1 : 0.6f)};
    filled.push_back(kept.Draw(list).filled);
    SoftwareCanvas afresh;
    afresh.Draw(list);
    ASSERT_LE(WorstDifference(kept.Pixels(), afresh.Pixels()), 2) << "frame " << frame;
  }
  EXPECT_LT(filled[kMovingFrames - 1], filled[0]) << "what stands still is drawn all the same";
  EXPECT_LT(filled.back(), filled[kMovingFrames - 1]);
  // The copy, what moves and the dim over it, and the labels: a quarter of a screen on top of the copy.
  EXPECT_LT(filled.back(), 1.3f * kCanvasWidth * kCanvasHeight)
      << "the window, or the dim around the bars, is drawn afresh";
}

// A window over what moves beneath a still dim goes into the picture too, but for the hole around what moves, where it
// is drawn afresh in its order over what moves and the dim, as is the label over it: of plain colour, cut at the hole's
// edge, or a picture, which a renderer in software would show a texel off along such a cut, and so is drawn afresh.
TEST_F(StillPictureTest, AWindowOverWhatMovesUnderADimIsDrawnAfreshOnlyInTheHole) {
  ASSERT_TRUE(red);
  const Quad backdrop = Square(nullptr, {0, 0}, Env().screen.y, {0.3f, 0.5f, 0.2f, 1});
  const Quad dim = Square(nullptr, {0, 0}, Env().screen.y, {0.1f, 0.1f, 0.2f, 0.7f});
  const Quad panel = Square(nullptr, {40, 300}, 640, {0.9f, 0.8f, 0.6f, 0.9f});  // through which the piece shows
  for (const Sprite picture : {Sprite(), Resources::FindSprite("Sample/large")}) {
    SCOPED_TRACE(picture ? "a picture" : "plain");
    const Quad label = Square(picture, {150, 320}, 137, {0.2f, 0.4f, 1, 0.7f});  // over the panel and the hole
    SoftwareCanvas kept;
    float filled = 0;
    for (int frame = 0; frame < 80; ++frame) {
      const Quad piece = Square(red, {80 + 4.f * static_cast<float>(frame % 3), 340}, 100, kWhite);  // it bobs
      const DrawList list{{backdrop, piece, dim, panel, label}};
      filled = kept.Draw(list).filled;
      SoftwareCanvas afresh;
      afresh.Draw(list);
      ASSERT_LE(WorstDifference(kept.Pixels(), afresh.Pixels()), 2) << "frame " << frame;
    }
    // The copy, and in the hole the piece, the dim, the panel and the label: a tenth of a screen.
    EXPECT_LT(filled, 1.3f * kCanvasWidth * kCanvasHeight) << "the window is drawn afresh";
  }
}

// Sparks that never stop, scattered under a dim that stands still: however many there are, the dim keeps few holes, and
// each frame looks as it would drawn afresh.
TEST_F(StillPictureTest, ManyThingsMovingUnderAStillDimLeaveItFewHoles) {
  const Quad backdrop = Square(nullptr, {0, 0}, Env().screen.y, {0.3f, 0.5f, 0.2f, 1});
  const Quad dim = Square(nullptr, {0, 0}, Env().screen.y, {0.1f, 0.1f, 0.2f, 0.7f});
  constexpr int kSparks = 40;
  SoftwareCanvas kept;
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
    SoftwareCanvas afresh;
    afresh.Draw(list);
    ASSERT_LE(WorstDifference(kept.Pixels(), afresh.Pixels()), 2) << "frame " << frame;
  }
  EXPECT_LT(drawn.filled, 2 * kCanvasWidth * kCanvasHeight) << "the still scene is drawn afresh";
  // Each spark in a hole of its own would cut the dim into some five parts a spark; the copy is two triangles.
  const int dimParts = (drawn.triangles - 2 - 2 * kSparks) / 2;
  EXPECT_LT(dimParts, 2 * kSparks) << "the dim has a hole for each spark";
}

// Labels at odd positions stand still under a dim, over a backdrop and under a window: once the picture of the still
// scene is copied, their edges lie where the screen has them.
TEST_F(RealScaleTest, AStillPictureUnderADimDrawsEdgesWhereTheScreenDoes) {
  ASSERT_TRUE(red);
  const std::vector<Quad> quads{Square(nullptr, {0, 0}, Env().screen.y, {0.3f, 0.5f, 0.2f, 1}),
                                Square(nullptr, {41, 101}, 67, {1, 0.9f, 0.2f, 1}), Square(red, {151, 201}, 33, kWhite),
                                Square(nullptr, {0, 0}, Env().screen.y, {0.1f, 0.1f, 0.2f, 0.7f}),
                                Square(nullptr, {61, 301}, 45, {0.9f, 0.8f, 0.6f, 1})};
  ExpectDrawnAsAfresh([&](int) { return quads; }, 36);
}

}  // namespace
}  // namespace qm
