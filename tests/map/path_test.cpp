// The island, its points, the bird and the scrolling; and the slice map.
#include <gtest/gtest.h>

#include "data/data_manage.h"
#include "engine/draw/camera.h"
#include "engine/run/display.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "map/path/my_map_manager.h"
#include "map/path/my_map_scroll_rect.h"
#include "map/slices/maps_manager.h"
#include "playtest/trials/frame_check.h"
#include "support/map_game.h"

namespace qm {
namespace {

Ref<MapItem> Point(int number) { return Scenes::Find("mapBtn" + std::to_string(number))->Get<MapItem>(); }

bool BirdIsOn(int point) {
  return Distance(Scenes::Find("Bird")->AnchoredPosition(), Point(point)->Object().AnchoredPosition() + Vec2(0, 30)) <
         1;
}

TEST(MapPath, ShowsTheIslandOfTheLevelToPlay) {
  const struct {
    int completed;
    int island;
    int point;
    const char* label;
  } cases[] = {{0, 0, 1, "关卡1"},       {59, 0, 60, "关卡60"},  {60, 1, 61, "关卡61"},
               {359, 5, 360, "关卡360"}, {360, 0, 1, "关卡361"}, {1500, 0, 60, "冠军关卡0"}};
  for (const auto& [completed, island, point, label] : cases) {
    SCOPED_TRACE(completed);
    MapGame game(completed);
    game.EnterReady();
    EXPECT_EQ(Scenes::Find("Island")->Get<Image>()->GetSprite()->path, "LevelScene/Map/map_" + std::to_string(island));
    EXPECT_EQ(game.Says("BtnPlay/Label"), label);
    EXPECT_EQ(Point(point)->LevelID(), std::min(completed + 1, 1500));
    EXPECT_TRUE(BirdIsOn(point));
    for (int i = island * 60 + 1; i <= island * 60 + 60; ++i) EXPECT_EQ(Point(i)->IsReached(), i <= point) << i;
  }
}

TEST(MapPath, KeepsEveryPointClearOfTheBarsAndButtonsWhenItIsTheOneToPlay) {
  for (const Vec2 size : {Vec2(720, 1280), Vec2(1080, 2400), Vec2(1536, 2048)}) {
    MapGame game(55, {.size = size});
    game.EnterReady();
    for (int level = 1; level <= 360; ++level) {
      MyMapManager::Instance()->SelectLevelID = level;
      MyMapManager::Instance()->InitMap();
      const SceneObject& point = Point(level)->Object();
      EXPECT_EQ(Input::ObjectAt(Camera::WorldToScreen(point.WorldPosition())).Get(), &point) << level;
    }
  }
}

// A big point's number lies inside its berry disc, clear of the disc's rim, however many digits it has. Four digits
// once ran out onto the gold ring, and three touched the rim.
TEST(MapPath, EveryNumberFitsInsideItsDisc) {
  // The disc inside its rim, as UI/Map/map.svg.j2 draws it: its centre above the point's, and its radii.
  constexpr Vec2 kDiscCentre(0, 1);
  constexpr Vec2 kDiscRadii(31.2f, 28.9f);
  constexpr float kMargin = 2;
  MapGame game(1480);
  game.EnterReady();
  const Ref<MapItem> point = Point(50);  // clear of the bird
  Display& display = game.GetDisplay();
  const auto draw = [&] {
    display.Draw(game.GetGame());
    return display.Picture();
  };
  const Vec2 screenCentre = Camera::WorldToScreen(point->Object().WorldPosition()) + kDiscCentre;
  // A logical pixel is a pixel of the picture, whose rows run from the top.
  const Vec2 centre(screenCentre.x, display.WindowSize().y - screenCentre.y);
  for (const int number : {1, 95, 100, 445, 1000, 1480, 1500}) {  // 4 is the widest digit
    SCOPED_TRACE(number);
    point->Init(number, true);
    ASSERT_EQ(point->Object().Child<Text>("Text")->GetText(), std::to_string(number));
    const Bitmap numbered = draw();
    point->Object().Child<Text>("Text")->SetText("");
    const FrameDifference ink = Compare(numbered, draw());
    ASSERT_GT(ink.pixels, 0);
    float reach = 0;  // of the farthest corner of the ink, where the disc's edge less the margin is 1
    for (const Vec2 corner :
         {Vec2(ink.min), Vec2(ink.max.x + 1, ink.min.y), Vec2(ink.min.x, ink.max.y + 1), Vec2(ink.max + 1)}) {
      reach = std::max(reach, Length((corner - centre) / (kDiscRadii - kMargin)));
    }
    EXPECT_LE(reach, 1) << "ink from " << ink.min.x << "," << ink.min.y << " to " << ink.max.x << "," << ink.max.y;
  }
}

TEST(MapPath, TheBirdFliesOnAfterAWinUnlessItStartsAnIsland) {
  for (const int completed : {59, 61}) {
    MapGame game(completed);
    game.EnterAfterWin(0);
    game.Wait(0.9f);
    EXPECT_TRUE(BirdIsOn(completed));
    game.Wait(1);
    EXPECT_FALSE(BirdIsOn(completed) || BirdIsOn(completed + 1) || Point(completed + 1)->IsReached());
    game.Wait(1.3f);
    EXPECT_TRUE(BirdIsOn(completed + 1) && Point(completed + 1)->IsReached());
  }
  MapGame game(60);
  game.EnterAfterWin(0);
  EXPECT_TRUE(BirdIsOn(61) && Point(61)->IsReached());
}

TEST(MapPath, ScrollsFreelyBehindThePlayerAndSpringsBackFromAhead) {
  MapGame game(30);
  game.EnterReady();
  const Ref<MyMapScrollRect> view = Scenes::FindComponent<MyMapScrollRect>();
  const float home = view->VerticalPosition();

  game.Drag({360, 900}, {360, 400});
  EXPECT_GT(view->VerticalPosition(), home + 0.02f);
  game.Wait(1);
  EXPECT_NEAR(view->VerticalPosition(), home, 1e-4);

  for (int i = 0; i < 4; ++i) {
    game.Drag({360, 400}, {360, 1000});
    EXPECT_GE(view->VerticalPosition(), -0.0101f);
  }
  game.Wait(2);
  EXPECT_NEAR(view->VerticalPosition(), 0, 1e-3);
}

TEST(SliceMap, NumbersItsButtonsAndBringsSlicesNearAsItScrolls) {
  MapGame game(3);
  game.EnterReady();
  Instantiate("LevelScene/Slices/SliceMap", Scenes::Find("Hub"))->SetLayer(1);
  MapsManager::Instance()->InitMap();
  const std::vector<Ref<SceneObject>> slices = Scenes::Find("CloudsRoot")->Children();
  game.Tap("Button2");
  EXPECT_EQ(DataManage::Instance()->iSelectLevel, 2);
  EXPECT_FALSE(slices.at(4)->ActiveSelf());

  const float farScale = slices[2]->Scale().x;
  game.Drag({360, 1250}, {360, 10});
  EXPECT_FALSE(slices[0]->ActiveSelf());
  EXPECT_GT(slices[2]->Scale().x, farScale);
}

}  // namespace
}  // namespace qm
