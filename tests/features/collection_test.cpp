/*
 * Checks the picture gallery and the window that announces a new picture against the number of
 * completed levels. Gallery rows are found by their height on the screen and turned into short
 * strings, so one comparison covers both the picture and the level range.
 */
#include "features/feature_game.h"

namespace qm {
namespace {

// The row whose middle is nearest to that height on the screen.
Ref<SceneObject> RowAt(const UIWindowBase& gallery, float worldY) {
  // At least one row must be active, since ranges::min has no result for an empty range.
  std::vector<Ref<SceneObject>> rows = gallery.Child("Content")->Children();
  std::erase_if(rows, [](const auto& row) { return !row->ActiveSelf(); });
  return std::ranges::min(rows, {}, [=](const auto& row) { return std::abs(row->WorldPosition().y - worldY); });
}

// Its picture and its levels, or "end".
std::string Describe(const SceneObject& row) {
  for (const char* name : {"Unlocked", "Locked"}) {
    const Ref<SceneObject> look = row.Child(name);
    if (!look->ActiveSelf()) continue;
    const std::string& path = look->Child<Image>("Background")->GetSprite()->path;
    // Keeps what follows the last slash: GameScene/BG/picture_2 becomes picture_2.
    return path.substr(path.rfind('/') + 1) + " " + look->Child<Text>("LevelInfo")->GetText();
  }
  return row.Child("UnlockedEnd")->ActiveSelf() ? "end" : "nothing";
}

constexpr float kUpperRow = 2.5f;
constexpr float kLowerRow = -3.3f;

TEST(Collection, TheGalleryOpensAtThePlayersProgress) {
  // The upper row is the range holding the next level: 99 completed means level 100, still in
  // 81-100, while 100 means level 101 and the sixth picture. At 1500 no level is left, so the last
  // picture stays up with the end below. The final case goes back down, so the position must be
  // worked out anew at each opening.
  const struct {
    int completed;
    const char* upper;
    const char* lower;
  } cases[] = {{0, "picture_1 Levels 1-20", "bg_2 Levels 21-40"},
               {20, "picture_2 Levels 21-40", "bg_3 Levels 41-60"},
               {99, "picture_5 Levels 81-100", "bg_6 Levels 101-140"},
               {299, "picture_10 Levels 261-300", "bg_11 Levels 301-400"},
               {1500, "picture_22 Levels 1401-1500", "end"},
               {100, "picture_6 Levels 101-140", "bg_7 Levels 141-180"}};
  MapGame game(0);
  for (const auto& [completed, upper, lower] : cases) {
    game.User().SetUserLevel(completed);
    const Ref<UIWindowBase> gallery = game.Open("PuzzleUIWindow");
    EXPECT_EQ(Describe(*RowAt(*gallery, kUpperRow)), upper);
    EXPECT_EQ(Describe(*RowAt(*gallery, kLowerRow)), lower);
    game.Tap("BtnClose");
  }
}

TEST(Collection, RowsThatScrollIntoViewGetTheirPictures) {
  MapGame game(100);
  const Ref<UIWindowBase> gallery = game.Open("PuzzleUIWindow");
  // The gallery opens around the sixth picture, so the first row has to be scrolled to.
  for (int i = 0; i < 5; ++i) game.Drag({360, 1000}, {360, 100});
  game.Wait(3);
  EXPECT_EQ(Describe(*RowAt(*gallery, kUpperRow)), "picture_1 Levels 1-20");
}

TEST(Collection, TheAnnouncementTypesTheNewestTitleBeforeItOffersItsButton) {
  FeatureGame game;
  const struct {
    int completed;
    int picture;
    const char* title;
  } cases[] = {{20, 2, "华夫木屋"}, {300, 11, "果冻灯塔"}, {1500, 22, "火山晚霞"}};
  for (const auto& [completed, picture, title] : cases) {
    game.User().SetUserLevel(completed);
    const Ref<UIWindowBase> window = game.Open("PuzzleUnlockUIWindow");
    EXPECT_EQ(game.Pictures("PuzzleUnlockUIWindow/Background"), fmt::format("GameScene/BG/picture_{}", picture));
    game.Wait(1.8f);
    EXPECT_FALSE(game.CanTap("BtnOk"));
    std::string typed;
    // Skipping inactive children leaves just the letters already shown, in child order.
    for (const Ref<SceneObject>& letter : window->Child("TextParent")->Children()) {
      if (letter->ActiveSelf()) typed += letter->Get<Text>()->GetText();
    }
    EXPECT_EQ(typed, title);
    game.Wait(0.3f);
    game.Press("BtnOk");
  }
}

}  // namespace
}  // namespace qm
