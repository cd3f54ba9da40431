// The scenes of the gallery: the splash, the opening and chapter stories, the map and its pages, the transition and
// the board.
#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "framework/core/application_manager.h"
#include "framework/core/resource_manager.h"
#include "framework/flow/game_entry.h"
#include "map/hub/level_scene.h"
#include "playtest/gallery.h"
#include "playtest/gallery_stages.h"

namespace qm {
namespace {

using namespace gallery;

// Islands are counted from zero in the code and from one in the file names.
constexpr int kIslands = 6;
constexpr int kLevelsPerIsland = 60;
constexpr int kLoadingPictures = 6;
constexpr int kChapterLevel = 60;  // the first voyage from one island to the next
constexpr int kBusyLevel = 240;
constexpr int kQuietLevel = 30;  // no tutorial step covers its board
constexpr float kPageTurnTime = 1;
constexpr float kSettingsDelay = 5;  // the board's settings take no tap before that

// Taps Next until the condition holds, reading each line for a moment.
void ReadUntil(GameDriver& game, const std::function<bool()>& done) {
  // The tap happens inside the condition and steps the game by eleven frames, which the wait does
  // not count. Testing again afterwards ends the wait as soon as that tap has brought the goal, so
  // no further line is tapped away.
  game.WaitUntil("the story", [&] {
    if (!done() && game.CanTap("BtnNext")) game.Tap("BtnNext");
    return done();
  });
}

bool Shows(std::string_view path) {
  const Ref<SceneObject> object = Scenes::Find(path);
  // The object has to exist and be active together with all that it hangs under; one that is
  // loaded but hidden does not show.
  return object && object->ActiveInHierarchy();
}

GalleryPicture Island(int island) {
  // Half an island is added to land in its middle: island 2 gives 2 * 60 + 30 = 150 completed
  // levels, under the name map-island-3.
  const int completed = island * kLevelsPerIsland + kLevelsPerIsland / 2;
  // The stage runs long after this function has returned, so it captures the number by value.
  return {fmt::format("map-island-{}", island + 1), "", [=](GameDriver& game) { GoToMap(game, completed); }};
}

GalleryPicture Page(const char* name, const char* tab) {
  return {fmt::format("map-page-{}", name), "", [=](GameDriver& game) {
            GoToMap(game, 700);
            game.Tap(tab);
            // The tap returns before the page has finished turning, so the picture waits for it.
            game.Wait(kPageTurnTime);
          }};
}

void OpenBoardSettings(GameDriver& game) {
  GoToBoard(game, kQuietLevel);
  // Must come before the tap, which would otherwise have no effect.
  game.Wait(kSettingsDelay);
  game.Tap("SettingBtn");
  game.Wait(1);
}

GalleryPicture Transition(int picture) {
  return {fmt::format("transition-{}", picture), "", [=](GameDriver& game) {
            GoToMap(game, 12);
            GameEntry::ChangeScene(ApplicationManager::GameScene);
            // The logo belongs to the loading scene, so it can be found only once that scene is
            // current.
            game.WaitUntil("the loading scene", [] { return Scenes::Current() == ApplicationManager::LoadingScene; });
            // Puts the wanted picture in place of the one showing, so that each of them gets its
            // own file whichever the game has picked.
            Scenes::Find("Transition Image Logo")
                ->Get<Image>()
                ->SetSprite(ResourceManager::Load<Sprite>(fmt::format("LoadingScene/loading_img_{}", picture)));
          }};
}

}  // namespace

std::vector<GalleryPicture> GalleryScenes() {
  std::vector<GalleryPicture> pictures{
      {"splash", "",
       [](GameDriver& game) {
         // Stays at the boot, so the splash is still up when the picture is taken.
         game.HoldBoot();
         game.Wait(1);
       }},
      {"opening", "PlotTalkWindow",
       [](GameDriver& game) {
         // Sets no progress first: the game has to reach this scene from boot by itself.
         game.WaitForScene(ApplicationManager::LoadLevelScene);
         game.WaitForWindow("PlotTalkWindow");
         game.Wait(1);
       }},
      {"chapter-dialogue", "PlotTalkWindow",
       [](GameDriver& game) {
         // The variant with the story lets the voyage begin; the picture is taken at its first
         // dialogue.
         GoToMapWithStory(game, kChapterLevel);
         game.WaitForScene(ApplicationManager::LoadLevelScene);
         game.WaitForWindow("PlotTalkWindow");
         game.Wait(1);
       }},
      {"chapter-voyage", "",
       [](GameDriver& game) {
         GoToMapWithStory(game, kChapterLevel);
         game.WaitForScene(ApplicationManager::LoadLevelScene);
         // Starts like the dialogue picture, but taps through the lines until the voyage itself
         // shows, then gives it time to get under way.
         ReadUntil(game, [] { return Shows("Entries"); });
         game.Wait(2.5f);
       }},
      {"map-dialogue", "PlotTalkWindow",
       [](GameDriver& game) {
         GoToMapWithStory(game, 25);
         game.WaitForScene(ApplicationManager::LevelScene);
         game.WaitForWindow("PlotTalkWindow");
         game.Wait(1);
       }},
      {"map-early", "", [](GameDriver& game) { GoToMap(game, 3); }},
      {"map-middle", "", [](GameDriver& game) { GoToMap(game, 700); }},
      {"map-late", "", [](GameDriver& game) { GoToMap(game, 1480); }},
      Page("shop", "TabShop"),
      Page("lives", "TabLives"),
      {"board-tutorial", "",
       [](GameDriver& game) {
         GoToBoard(game, 1);
         game.Wait(1);
       }},
      {"board-settings", "", OpenBoardSettings},
      {"board-settings-switched-off", "",
       [](GameDriver& game) {
         OpenBoardSettings(game);
         // The path names the button above, since both buttons have a child called Face.
         game.Tap("BtnMusic/Face");
         game.Tap("BtnSound/Face");
         game.Wait(1);
       }},
      {"board-busy", "",
       [](GameDriver& game) {
         GoToBoard(game, kBusyLevel);
         // Some moves are played first, so that the board is seen in mid-game and not as it was
         // dealt.
         PlayMoves(game, 6);
       }},
  };
  // The islands run from 0 to 5, but the loading pictures from 1 to 6, because their number is
  // part of the name of the resource.
  for (int island = 0; island < kIslands; ++island) pictures.push_back(Island(island));
  for (int picture = 1; picture <= kLoadingPictures; ++picture) pictures.push_back(Transition(picture));
  return pictures;
}

}  // namespace qm
