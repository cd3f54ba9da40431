#include "engine/draw/polygon_cutting.h"

#include <array>
#include <glm/common.hpp>
#include <vector>

#include "draw_fixture.h"

namespace qm {
namespace {

// Twice the area of a triangle, signed by its turn.
float TwiceArea(const Corner& a, const Corner& b, const Corner& c) {
  const Vec2 ab = b.position - a.position;
  const Vec2 ac = c.position - a.position;
  return ab.x * ac.y - ab.y * ac.x;
}

// A quad upright and one turned, whole, clipped and in cells: each corner kept lies within the clip and shows the
// texel it showed on the quad whole, each triangle lies within a cell of a grid anchored on the quad (so that a clipped
// quad has its cells where it has them whole), and together they cover what the clip keeps, once, with nothing turned
// over.
TEST(PolygonCutting, WhatIsKeptLiesInTheClipAndItsCellsAndShowsWhatItShowedWhole) {
  const std::array<Vec2, 4> square{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  struct Case {
    const char* what;
    float degrees;
    Rect clip;
    int cellSide;
    float area;  // of what the clip keeps
  };
  const Rect everywhere{{-1000, -1000}, {1000, 1000}};
  const Case cases[] = {
      {"upright, whole", 0, everywhere, 0, 200 * 150},
      {"upright, clipped", 0, {{150, 380}, {220, 480}}, 0, 70 * 100},
      {"upright, in cells", 0, everywhere, 37, 200 * 150},
      {"upright, clipped into cells", 0, {{150, 380}, {220, 480}}, 23, 70 * 100},
      {"turned, in cells", 10, everywhere, 41, 200 * 150},
      {"turned, clipped into cells", 10, {{150, 380}, {420, 520}}, 29, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Affine quadToScreen = Affine::Of({100, 350}, c.degrees, {200, 150});
    const Affine screenToUv = quadToScreen.Inverse();
    std::array<Corner, 4> corners;
    std::array<Vec2, 4> positions;
    for (size_t i = 0; i < corners.size(); ++i) {
      positions[i] = quadToScreen * square[i];
      corners[i] = {positions[i], square[i]};
    }
    PolygonCutter cutter;
    std::vector<Corner> triangles;
    cutter.Triangles(corners, Bounds(positions), c.clip, Affine{}, c.cellSide, triangles);
    ASSERT_EQ(triangles.size() % 3, 0u);
    float area = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
      const float twice = TwiceArea(triangles[i], triangles[i + 1], triangles[i + 2]);
      EXPECT_GE(twice, -1e-3f) << "a triangle is turned over";
      area += twice / 2;
      std::array<Vec2, 3> points;
      for (size_t k = 0; k < 3; ++k) {
        const Corner& corner = triangles[i + k];
        points[k] = corner.position;
        EXPECT_TRUE((Rect{c.clip.min - 1e-3f, c.clip.max + 1e-3f}.Contains(corner.position)));
        const Vec2 uv = screenToUv * corner.position;
        EXPECT_NEAR(corner.uv.x, uv.x, 1e-4f);
        EXPECT_NEAR(corner.uv.y, uv.y, 1e-4f);
      }
      if (c.cellSide > 0) {
        // Within one cell of a grid anchored on the quad, wherever the clip lies.
        const Vec2 origin = glm::floor(Bounds(positions).min);
        const auto side = static_cast<float>(c.cellSide);
        const Rect triangle = Bounds(points);
        EXPECT_EQ(glm::floor((triangle.min - origin) / side + 1e-4f),
                  glm::floor((triangle.max - origin) / side - 1e-4f))
            << "a triangle crosses a cell's edge";
      }
    }
    if (c.area > 0) {
      EXPECT_NEAR(area, c.area, c.area * 1e-5f);
    }
    if (c.cellSide == 0) {
      EXPECT_LE(triangles.size(), 3u * 6) << "drawn whole, it is cut into cells";
    }
  }
}

using PolygonCuttingTest = DrawTest;

// Drawn in software over a large screen, a large picture is cut into cells that the renderer can sample, and each cell
// shows its own part of the picture. Drawn whole, its triangles came out of the wrong part of the picture, or out of
// memory that was not the picture's at all: so it stands on its head, and its triangles end far into it. And that
// renderer copies a pair of triangles that make an upright rectangle as that rectangle of its texture, unturned: so it
// is turned too, as the rays behind the win window are, whose cells drew as blocks.
TEST_F(PolygonCuttingTest, ALargePictureOverALargeScreenShowsItsOwnPixels) {
  const auto grid = [](std::initializer_list<float> xs, std::initializer_list<float> ys) {
    std::vector<Vec2> points;
    for (const float x : xs) {
      for (const float y : ys) points.push_back({x, y});
    }
    return points;
  };
  struct Case {
    const char* name;
    float side;
    std::array<Vec2, 4> uv;
    std::vector<Vec2> orange;  // the picture's bottom
    std::vector<Vec2> blue;    // and its top
    int least;                 // of the colour that shows there
    int most;                  // of the other
  };
  const Case cases[] = {
      {"on its head",
       Env().screen.y,
       {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}},
       grid({40, 360, 680}, {20, 150}),
       grid({40, 360, 680}, {1150, 1260}),
       200,
       100},
      {"turned",
       Env().screen.x,
       {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}},
       grid({40, 100}, {40, 360, 680}),
       grid({620, 680}, {40, 360, 680}),
       150,
       150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Quad large = Square(Resources::FindSprite("Sample/large"), {0, 0}, c.side, kWhite);
    ASSERT_TRUE(large.sprite);
    large.uv = c.uv;
    SoftwareCanvas tall(1080, 1920);
    tall.Draw({{large}});
    for (const bool blue : {false, true}) {
      for (const Vec2 point : blue ? c.blue : c.orange) {
        const SDL_Color seen = tall.At(point);
        EXPECT_GT(int{blue ? seen.b : seen.r}, c.least) << point.x << ", " << point.y;
        EXPECT_LT(int{blue ? seen.r : seen.b}, c.most) << point.x << ", " << point.y;
      }
    }
  }
}

// The cells of a large picture drawn in software meet: no row or column of the ground beneath shows between them, whole
// or cut by a clip where a cover would cut it, which must not move the cells' edges either. The picture lies at
// fractions of a pixel, as a map's do as it scrolls.
TEST_F(PolygonCuttingTest, TheCellsOfALargePictureMeetWholeAndClipped) {
  Quad large = Square(Resources::FindSprite("Sample/large"), {11.1f, 1.3f}, 1278.1f, kWhite);
  ASSERT_TRUE(large.sprite);
  const Quad ground = Square(nullptr, {0, 0}, Env().screen.y, {0, 1, 0, 1});
  for (const float clippedAt : {0.f, 407.7f}) {
    SCOPED_TRACE(clippedAt > 0 ? "clipped" : "whole");
    large.clip.min.y = clippedAt;
    SoftwareCanvas tall(1080, 1920);
    tall.Draw({{ground, large}});
    const std::vector<Uint8> pixels = tall.Pixels();
    // Within the picture's part of the canvas, a pixel short of its edges, which the renderer rounds.
    const Rect inside = Affine::Of({0, 1920}, 0, {1.5f, -1.5f})
                            .Bounds(Rect{large.corners[0], large.corners[2]}.Intersection(large.clip));
    const glm::ivec2 from = glm::ivec2(glm::ceil(inside.min)) + 1;
    const glm::ivec2 to = glm::ivec2(glm::floor(inside.max)) - 1;
    std::vector<int> rows(1920, 0);
    std::vector<int> columns(1080, 0);
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        const size_t at = (static_cast<size_t>(y) * 1080 + x) * 4;
        if (pixels[at] == 0 && pixels[at + 1] == 255 && pixels[at + 2] == 0) ++rows[y], ++columns[x];
      }
    }
    const auto across = [](const std::vector<int>& counts, int length) {
      std::vector<int> found;
      for (size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] > length / 2) found.push_back(static_cast<int>(i));
      }
      return found;
    };
    EXPECT_THAT(across(rows, to.x - from.x), testing::IsEmpty()) << "rows of the ground";
    EXPECT_THAT(across(columns, to.y - from.y), testing::IsEmpty()) << "columns of the ground";
  }
}

}  // namespace
}  // namespace qm
