#include "engine/draw/picture_readying.h"

#include "draw_fixture.h"
#include "engine/run/display.h"

namespace qm {
namespace {

using PictureReadyingTest = DrawTest;

// How many frames a picture of a few strips takes, at most, once it has been decoded: each takes a step towards it.
constexpr int kFramesToReady = 10;

TEST_F(PictureReadyingTest, ALargePictureUnderACoverIsReadiedWithoutWaitingAndDrawsAsOneThatWasWaitedFor) {
  const Quad large = Square(Resources::FindSprite("Sample/large"), {100, 300}, 500, kWhite);
  ASSERT_TRUE(large.sprite);
  SoftwareCanvas readied;
  readied.Drawer().HoldDecoding(true);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(readied.Draw({{large, cover}}).picturesPending, 1) << "the frames waited for its decoding, or not for it";
  }
  readied.Drawer().HoldDecoding(false);
  int frames = 1;
  while (frames < kFramesToReady && readied.Draw({{large, cover}}).picturesPending > 0) ++frames;
  EXPECT_LT(frames, kFramesToReady);
  readied.Draw({{large}});
  const SDL_Color top = readied.At({350, 790});
  const SDL_Color bottom = readied.At({350, 310});
  EXPECT_GT(top.r, 200);
  EXPECT_LT(top.b, 100);
  EXPECT_GT(bottom.b, 200);
  EXPECT_LT(bottom.r, 100);
  SoftwareCanvas waited;
  waited.Draw({{large}});
  EXPECT_TRUE(readied.Pixels() == waited.Pixels());
}

// A large picture that a frame does not show: one expected, which counts as pending until it is ready, as one under a
// cover does, and one in a quad that is not visible yet, such as a window's as it starts to fade in. Each goes to its
// texture a strip at a time over the frames before the one that shows it, and draws as one that was waited for.
TEST_F(PictureReadyingTest, APictureNotShownYetIsReadiedAheadOfTheFrameThatShowsIt) {
  const Quad large = Square(Resources::FindSprite("Sample/large"), {100, 300}, 500, kWhite);
  ASSERT_TRUE(large.sprite);
  Quad unseen = large;
  unseen.color.a = 0;
  SoftwareCanvas waited;
  waited.Draw({{large}});
  for (const bool expected : {true, false}) {
    SCOPED_TRACE(expected ? "expected" : "not visible yet");
    SoftwareCanvas readied;
    readied.Drawer().HoldDecoding(true);
    const DrawList before = expected ? DrawList{} : DrawList{{unseen}};
    if (expected) readied.Drawer().Expect(std::array{large.sprite});
    // Of each frame that left it unready, before its decoding was done and after.
    std::vector<int> pending;
    for (int frame = 0; frame < kFramesToReady && !readied.Drawer().IsReady(large.sprite); ++frame) {
      if (frame == 3) readied.Drawer().HoldDecoding(false);
      const int left = readied.Draw(before).picturesPending;
      if (!readied.Drawer().IsReady(large.sprite)) pending.push_back(left);
    }
    ASSERT_TRUE(readied.Drawer().IsReady(large.sprite));
    EXPECT_EQ(readied.Draw(before).picturesPending, 0);
    EXPECT_GE(pending.size(), 3);
    EXPECT_THAT(pending, testing::Each(expected ? 1 : 0))
        << (expected ? "a frame did not wait for it"
                     : "a cover would wait for the next cover picture, which waits unseen");
    readied.Draw({{large}});
    EXPECT_TRUE(readied.Pixels() == waited.Pixels());
  }
}

// What is expected and not shown by a scene change is let go with the other large pictures, and not readied again.
TEST_F(PictureReadyingTest, AnExpectedPictureThatIsNotShownGoesAtATrim) {
  const Sprite large = Resources::FindSprite("Sample/large");
  SoftwareCanvas canvas;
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
TEST_F(PictureReadyingTest, ACoverWaitsForWhatIsExpectedAfterTheSceneChange) {
  const std::array large{Resources::FindSprite("Sample/large")};
  game.GetDisplay().HoldDecoding(true);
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

// Only pictures that the frame does not show count as pending, while the store has not found them: those under the
// cover and those expected; one that the frame shows, or one that it names but does not show yet, never.
TEST_F(PictureReadyingTest, OnlyWhatIsUnderTheCoverOrExpectedCountsAsPending) {
  SoftwareCanvas canvas;
  const Quad large = Square(Resources::FindSprite("Sample/large"), {100, 300}, 500, kWhite);
  ASSERT_TRUE(large.sprite);
  Quad unseen = large;
  unseen.color.a = 0;
  struct Case {
    const char* what;
    std::vector<Quad> quads;
    size_t firstSeen;
    bool expected;
  };
  const Case cases[] = {
      {"under the cover", {large, cover}, 1, false},
      {"expected", {cover}, 0, true},
      {"shown", {large}, 0, false},
      {"not shown yet", {unseen}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextureStore textures(canvas.Output(), true);
    PictureReadying readying(textures);
    if (c.expected) readying.Expect(std::array{large.sprite});
    const bool counts = c.expected || c.firstSeen > 0;
    for (int frame = 0; frame < 5; ++frame) {
      const int pending = readying.Ready(c.quads, c.firstSeen, 1);
      EXPECT_EQ(pending, counts && !textures.IsFound(large.sprite) ? 1 : 0) << "frame " << frame;
    }
    readying.Forget();
    EXPECT_EQ(readying.Ready({}, 0, 1), 0) << "what is forgotten still counts";
  }
}

}  // namespace
}  // namespace qm
