#include "engine/draw/cover_culling.h"

#include "draw_fixture.h"

namespace qm {
namespace {

Quad Box(Sprite sprite, Rect rect, Color color) {
  return {.corners = {{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}},
          .uv = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
          .sprite = sprite,
          .color = color,
          .clip = {{0, 0}, Env().screen}};
}

// Of a glyph with a tail, such as a 'g', where its shape lies from its pen, in its sizes.
const Rect kTailed{{0, -0.3f}, {0.8f, 0.9f}};
Rect TailedBox(Glyph) { return kTailed; }

// What shows of the quad, if it is a glyph as one with a tail.
Rect Visible(const Quad& quad) {
  const Rect drawn = quad.glyph.code == 0 ? Bounds(quad.corners) : Rect{quad.corners[0], quad.corners[2]};
  const Vec2 size = drawn.Size();
  const Rect tailed{drawn.min + kTailed.min * size, drawn.min + kTailed.max * size};
  return (quad.glyph.code == 0 ? drawn : tailed).Intersection(quad.clip);
}

const Picture kOpaque{.id = 1};
const Picture kClear{.id = 2};

// A cover hides the screen: of plain colour or an opaque picture, opaque, normally blended, unmasked and over all of
// it.
TEST(CoverCulling, TheLastCoverIsTheLastQuadThatHidesAllOfTheScreen) {
  const Rect screen{{0, 0}, Env().screen};
  const auto opaque = [](Sprite sprite) { return sprite == &kOpaque; };
  const Quad plain = Box(nullptr, screen, kBlack);
  Quad masked = plain;
  masked.masked = true;
  Quad added = plain;
  added.blend = Blend::Add;
  Quad glyph = plain;
  glyph.glyph.code = 'A';
  const Quad small = Box(nullptr, {{0, 0}, {720, 1200}}, kBlack);
  const Quad dim = Box(nullptr, screen, kBlack.WithAlpha(0.6f));
  struct Case {
    const char* what;
    std::vector<Quad> quads;
    size_t lastCover;
  };
  const Case cases[] = {
      {"plain colour, then a dim", {small, plain, dim}, 1},
      {"the later of two", {plain, small, Box(&kOpaque, screen, kWhite), small}, 2},
      {"a picture with clear pixels", {small, Box(&kClear, screen, kWhite)}, 0},
      {"masked, added, a glyph, short of the screen", {small, masked, added, glyph, small}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(LastCover(c.quads, opaque), c.lastCover) << c.what;
}

// Of a picture, the part over its opaque core, whichever part of it the quad shows and whichever way up; of plain
// colour, all of it; and nothing of what lets anything through or is turned.
TEST(CoverCulling, TheOpaquePartOfAQuadIsWhereItHidesAllBeneath) {
  const auto core = [](Sprite) { return Rect{{0.25f, 0.25f}, {0.75f, 0.75f}}; };
  const Rect square{{100, 100}, {300, 300}};
  const auto picture = [&](std::array<Vec2, 4> uv) {
    Quad quad = Box(&kOpaque, square, kWhite);
    quad.uv = uv;
    return quad;
  };
  Quad added = Box(nullptr, square, kWhite);
  added.blend = Blend::Add;
  Quad turned = Box(nullptr, square, kWhite);
  turned.corners[2].x += 10;
  struct Case {
    const char* what;
    Quad quad;
    Rect part;
  };
  const Case cases[] = {
      {"plain colour", Box(nullptr, square, kBlack), square},
      {"a picture", picture({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}), {{150, 150}, {250, 250}}},
      {"its right half", picture({{{0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}}}), {{100, 150}, {200, 250}}},
      {"upside down", picture({{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}), {{150, 150}, {250, 250}}},
      {"translucent", Box(nullptr, square, kBlack.WithAlpha(0.99f)), {}},
      {"added light", added, {}},
      {"turned", turned, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(OpaquePart(c.quad, core), c.part) << c.what;
}

// Under a panel drawn later: what lies wholly under it goes, what it spans is cut to what shows beyond its edge, and
// what it only overlaps at a corner, a dim, what is drawn after it and what lies under a cover too small to count stay.
TEST(CoverCulling, WhatAnOpaqueQuadHidesIsLeftOutOrCutToWhatShows) {
  const Rect screen{{0, 0}, Env().screen};
  const auto core = [](Sprite) { return Rect{}; };
  const Quad panel = Box(nullptr, {{100, 300}, {600, 800}}, kWhite);
  const Quad speck = Box(nullptr, {{0, 0}, {50, 50}}, kWhite);
  const Color orange{1, 0.5f, 0, 1};
  const auto letter = [&](Vec2 pen) {
    Quad quad = Box(nullptr, {pen, pen + 60.f}, orange);
    quad.glyph = {.code = 'g', .size = 60};
    return quad;
  };
  struct Case {
    const char* what;
    Quad quad;
    Rect shows;
  };
  const Case cases[] = {
      {"wholly under", Box(nullptr, {{200, 400}, {500, 700}}, orange), {}},
      {"reaching below", Box(nullptr, {{200, 200}, {500, 500}}, orange), {{200, 200}, {500, 300}}},
      {"reaching right", Box(nullptr, {{500, 400}, {700, 700}}, orange), {{600, 400}, {700, 700}}},
      {"at a corner", Box(nullptr, {{50, 250}, {150, 350}}, orange), {{50, 250}, {150, 350}}},
      {"a dim", Box(nullptr, screen, kBlack.WithAlpha(0.6f)), screen},
      {"under a speck", Box(nullptr, {{10, 10}, {40, 40}}, orange), {{10, 10}, {40, 40}}},
      {"a glyph whose tail reaches below", letter({200, 310}), {{200, 292}, {248, 300}}},
      {"a glyph wholly under", letter({300, 330}), {}},
  };
  std::vector<Quad> quads;
  for (const Case& c : cases) quads.push_back(c.quad);
  quads.push_back(speck);
  quads.push_back(panel);
  quads.push_back(Box(nullptr, {{200, 400}, {300, 500}}, kBlack));  // after it
  CoverCulling culling;
  ASSERT_TRUE(culling.LeaveOutHidden(quads, core, TailedBox));
  ASSERT_EQ(culling.Shown().size(), quads.size());
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Rect shows = Visible(culling.Shown()[i]);
    EXPECT_TRUE(cases[i].shows.Empty() ? shows.Empty() : shows == cases[i].shows) << cases[i].what;
  }
  for (size_t i = std::size(cases); i < quads.size(); ++i) EXPECT_EQ(culling.Shown()[i], quads[i]);
  EXPECT_FALSE(culling.LeaveOutHidden(std::span(quads).last(2), core, TailedBox)) << "nothing lies under the panel";
}

using CoverCullingTest = DrawTest;

TEST_F(CoverCullingTest, AnOpaqueCoverOverTheScreenHidesWhatWentBefore) {
  ASSERT_TRUE(red);
  ExpectDrawnAsInOrder({Square(red, {40, 40}, 200, kWhite), Square(nullptr, {400, 400}, 200, kWhite), cover,
                        Square(red, {40, 400}, 200, kWhite)},
                       2);
}

// What lies wholly under an opaque quad drawn after it is left out, and what it spans is cut to what shows: a piece
// that moves under a window's panel costs nothing and leaves no hole in the dim, and one that moves out from under the
// panel's edge leaves one around what shows of it, or in software around all of it, where a picture cut at the edge
// would show a texel off. A picture hides what lies under its opaque middle. Every frame looks as it does drawn a quad
// at a time. (A panel that lies over a hole is of plain colour: in software, a picture there is drawn afresh.)
TEST_F(CoverCullingTest, WhatLiesUnderAnOpaqueQuadIsLeftOut) {
  const Sprite panelPicture = Resources::FindSprite("Sample/panel");
  const Sprite large = Resources::FindSprite("Sample/large");
  ASSERT_TRUE(panelPicture && large);
  const Quad backdrop = Square(nullptr, {0, 0}, Env().screen.y, {0.3f, 0.5f, 0.2f, 1});
  const Quad dim = Square(nullptr, {0, 0}, Env().screen.y, {0.1f, 0.1f, 0.2f, 0.7f});
  for (const bool plain : {false, true}) {
    SCOPED_TRACE(plain ? "plain colour, and pieces at its edges" : "a picture");
    const Quad panel =
        Square(plain ? nullptr : panelPicture, {60, 200}, 600, plain ? Color{0.9f, 0.8f, 0.6f, 1} : kWhite);
    SoftwareCanvas kept;
    float filled = 0;
    int differing = 0;
    for (int frame = 0; frame < 80; ++frame) {
      const float bob = 4.f * static_cast<float>(frame % 3);
      std::vector<Quad> quads{backdrop, Square(nullptr, {320 + bob, 380}, 220, {1, 0.5f, 0, 1})};
      if (plain) {
        quads.push_back(Square(nullptr, {20 + bob, 380}, 220, {0, 0.5f, 1, 0.8f}));
        quads.push_back(Square(large, {250 + bob, 700}, 200, kWhite));
      }
      quads.insert(quads.end(), {dim, panel});
      filled = kept.Draw({quads}).filled;
      differing += WorstDifference(kept.Pixels(), DrawnOneByOne(quads)) > 2;
    }
    EXPECT_EQ(differing, 0) << "frames";
    // The copy, and in the holes around what shows of the pieces at the edges, those, the dim and the panel.
    EXPECT_LT(filled, 1.3f * kCanvasWidth * kCanvasHeight) << "what moves under the panel is drawn, or leaves a hole";
  }
}

// A window's panel grows over studs, as a window scales in: what it leaves out beneath its opaque middle is only what
// it hides to the pixel, though its edges fall within pixels and its picture is filtered there.
TEST_F(RealScaleTest, WhatAGrowingPictureLeavesOutIsWhatItHidesToThePixel) {
  const Sprite panel = Resources::FindSprite("Sample/panel");
  ASSERT_TRUE(panel);
  ExpectDrawnAsAfresh(
      [&](int frame) {
        std::vector<Quad> quads{Square(nullptr, {0, 0}, Env().screen.y, {0.3f, 0.5f, 0.2f, 1})};
        for (int i = 0; i < 64; ++i) {
          const Vec2 at{20 + 41.3f * static_cast<float>(i % 8), 60 + 41.3f * static_cast<float>(i / 8)};
          quads.push_back(Square(nullptr, at, 23.3f, {1, 0.9f, 0.6f, 1}));
        }
        const float side = 120 + 9.7f * static_cast<float>(frame);
        quads.push_back(Square(panel, Vec2(175, 215) - side / 2, side, kWhite));
        return quads;
      },
      24);
}

}  // namespace
}  // namespace qm
