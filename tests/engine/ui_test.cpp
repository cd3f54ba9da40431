/*
 * Drives the UI of a running game with taps, drags, wheel turns and typed text, then checks
 * clicks, scroll positions and rendered pixels. Scenes come from inline JSON, the sample scene or
 * files written to the overlay folder. Scroll checks wait in game time because a view goes on
 * moving after release. Line breaking is tested apart from any scene, by calling LayOutText
 * directly.
 */
#include "engine/core/files.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/painter.h"
#include "engine/engine_fixture.h"
#include "engine/run/display.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text_layout.h"

namespace qm {
namespace {

using testing::ElementsAre;
using UiTest = EngineTest;

// Only two of the five gestures may click. Raised beats the later Cover through its order; the
// centre tap is swallowed by Cover; the drag starts on Under and ends 200 to the right, on Raised,
// so neither gets it; and nothing clicks while the pad is not interactable.
TEST_F(UiTest, TopmostGraphicTakesThePointer) {
  Provide("Pad", R"({"Canvas": {}, "children": [
      {"name": "Raised", "order": 1, "pos": [200, 0], "include": "Sample/Row", "size": [100, 100]},
      {"name": "Under", "include": "Sample/Row", "size": [100, 100]},
      {"name": "Cover", "anchor": "stretch", "Image": {}}]})");
  const Ref<SceneObject> pad = Instantiate("Pad");
  std::vector<std::string> clicks;
  for (const char* name : {"Raised", "Under"}) {
    pad->Child<Button>(name)->onClick.Connect([&, name] { clicks.emplace_back(name); });
  }
  game.Tap("Raised");
  game.Tap({360, 640});
  pad->Child("Cover")->SetActive(false);
  game.Drag({360, 640}, {560, 640});
  pad->SetInteractable(false);
  game.Tap({360, 640});
  pad->SetInteractable(true);
  game.GetGame().PressPointer({360, 640});  // both within one frame
  game.GetGame().ReleasePointer({360, 640});
  game.Step(2);
  EXPECT_THAT(clicks, ElementsAre("Raised", "Under"));
}

TEST_F(UiTest, NestedViewsShareDragsGlideAndSpringBack) {
  LoadSample();
  const Ref<ScrollRect> pager = Scenes::Find("Pager")->Get<ScrollRect>();
  const Ref<RecyclingList> list = Scenes::FindComponent<RecyclingList>();
  for (const RecyclingList::Row& row : list->Rows()) {
    row.object->Get<Button>()->onClick.Connect([] { ADD_FAILURE() << "a drag is no click"; });
  }

  game.Drag({360, 700}, {360, 500});
  EXPECT_LT(list->ContentPosition(), -20);
  game.Wait(2);
  EXPECT_NEAR(list->ContentPosition(), 0, 0.1f);

  // This drag leaves speed behind, so the content travels over 200 more after release. The pager
  // must not take any of a vertical drag.
  game.Drag({360, 500}, {360, 700});
  const float released = list->ContentPosition();
  game.Wait(5);
  EXPECT_GT(list->ContentPosition(), released + 200);
  EXPECT_EQ(pager->HorizontalPosition(), 0);

  game.GetGame().TurnWheel(-1000);
  game.Step();
  // The range ends at the content length less the view, 5000 - 450 = 4550. Six row objects suffice
  // to show index 49, so rows are reused.
  EXPECT_NEAR(list->ContentPosition(), 5000 - 450, 0.1f);
  EXPECT_EQ(list->Rows().size(), 6U);
  EXPECT_THAT(list->Rows(), testing::Contains(testing::Field(&RecyclingList::Row::index, 49)));

  game.Drag({500, 600}, {200, 600});
  game.Wait(3);
  EXPECT_NEAR(pager->HorizontalPosition(), 1, 0.01f);
}

TEST_F(UiTest, ChineseBreaksAnywhereButBeforePunctuationAndWordsStayWholeAndNoParagraphEndsOnALoneCharacter) {
  // Collects the characters whose pen is at x 0, the first of each line. A box 40 wide holds four
  // Chinese characters of size 10.
  const auto lineStarts = [](std::string_view text) {
    std::u32string starts;
    for (const auto& character :
         LayOutText(text, {10, 1, TextStyle::Align::Left, {}, true}, {{}, {40, 0}}).characters) {
      if (character.pen.x == 0) starts += character.code;
    }
    return starts;
  };
  EXPECT_EQ(lineStarts("一二三四五六七"), U"一五");
  // Filling the line would leave 五 alone on the next one, so 四 moves down with it.
  EXPECT_EQ(lineStarts("一二三四五"), U"一四");
  // A full stop is no company for 五, so 四 still moves down.
  EXPECT_EQ(lineStarts("一二三四五。"), U"一四");
  EXPECT_EQ(lineStarts("一二三四五六七八九。"), U"一五八");
  EXPECT_EQ(lineStarts("一二三四，五"), U"一四");
  EXPECT_EQ(lineStarts("一二三，四五"), U"一三");
  // The tags take no room, and 五 may stand alone because it is a whole paragraph.
  EXPECT_EQ(lineStarts("一二<color=#FF0000>三</color>四\n五"), U"一五");
  EXPECT_EQ(lineStarts("we sail home"), U"wh");
  EXPECT_EQ(lineStarts("\xff\xe4"), U"\uFFFD");
  EXPECT_LE(LayOutText("一二三四五六", {}, {{}, {100, 40}}).extent.x, 101);
}

TEST_F(UiTest, InputFieldEditsWholeCharacters) {
  Provide("Field", R"({"InputField": {"limit": 3}, "children": [{"name": "Text", "Text": {}}]})");
  const Ref<InputField> field = Instantiate("Field")->Get<InputField>();
  // The limit counts characters, not bytes: b would be the fourth and is dropped, then Backspace
  // removes all of 果.
  game.Type("a糖果b");
  game.GetGame().PressKey(Key::Backspace);
  game.Step();
  EXPECT_EQ(field->GetText(), "a糖");
}

TEST_F(UiTest, SampleSceneIsClippedMaskedAndTheSameTwice) {
  const auto shoot = [&](const std::string& name) {
    game.Restart();
    LoadSample();
    game.Wait(1.3f);
    game.Screenshot(overlay.Path() + name);
    return overlay.Path() + name;
  };
  const std::string first = shoot("/first.png");
  // EXPECT_TRUE keeps a failure from printing the bytes of both pictures.
  EXPECT_TRUE(ReadFile(first) == ReadFile(shoot("/second.png")));

  const Bitmap picture = Bitmap::Load(first);
  // Bitmap rows count from the top, while y here is measured from the bottom edge.
  const auto redAt = [&](int x, int y) { return picture.At(x, picture.height - y).r; };
  const int backdrop = redAt(5, 5);
  EXPECT_EQ(redAt(60, 1000), 255) << "the panel's stretched middle";
  EXPECT_EQ(redAt(200, 385), 255) << "the last row in view";
  EXPECT_EQ(redAt(200, 365), backdrop) << "the same row below the view";
  EXPECT_EQ(redAt(360, 210), 255) << "the piece inside its cell";
  EXPECT_EQ(redAt(360, 226), backdrop) << "the piece above its cell";
}

// A clear margin would cost as much to fill as the ink, so it is left out; the ink is drawn whole.
TEST_F(UiTest, PictureIsFilledOnlyAroundItsInk) {
  constexpr int kSide = 40;
  constexpr int kInk = 10;
  constexpr int kInkFrom = 15;
  Bitmap dot(kSide, kSide);
  for (int y = kInkFrom; y < kInkFrom + kInk; ++y) {
    for (int x = kInkFrom; x < kInkFrom + kInk; ++x) dot.At(x, y) = {.b = 0, .g = 0, .r = 255, .a = 255};
  }
  dot.Save(overlay.Write("Margin/dot.txt", "") + "/Margin/dot.png");
  overlay.Write("Pictures.json", R"({"Margin/dot": {"size": [40, 40], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}})");
  Provide("Scenes/Dot", R"({"children": [
      {"name": "Camera", "Camera": {}}, {"name": "Dot", "SpriteRenderer": {"picture": "Margin/dot"}}]})");
  game.Restart();
  Scenes::Load("Dot");
  game.Step();
  game.Screenshot(overlay.Path() + "/shot.png");

  // The ink and one clear pixel all round, for filtering to fade into.
  EXPECT_NEAR(game.GetDisplay().Stats().filled, (kInk + 2) * (kInk + 2), 1);
  const Bitmap shot = Bitmap::Load(overlay.Path() + "/shot.png");
  // The picture is drawn centred at its own size: in a shot of 720 by 1280, (680, 1240) / 2 + 15
  // puts the ink's first pixel at (355, 635).
  const glm::ivec2 corner = glm::ivec2(shot.width - kSide, shot.height - kSide) / 2 + kInkFrom;
  for (const glm::ivec2 at : {corner, corner + kInk - 1, corner + glm::ivec2(0, kInk - 1)}) {
    EXPECT_EQ(shot.At(at.x, at.y).r, 255) << at.x << " " << at.y;
  }
}

}  // namespace
}  // namespace qm
