// The app root: it starts the services and the player's data, routes between scenes, and holds the sound switches.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/statics.h"
#include "framework/core/application_manager.h"

namespace qm {

// The calls that go from the scene flow up into the game. They are set in src/app, and skipped while they are not.
struct FlowHooks {
  // Just before a routed change leaves a scene, whichever that is: the board's exit step, when a board is loaded.
  std::function<void()> exitBoard;
  // The analytics login entry, with "startgame", "entergame" or "leavegame".
  std::function<void(std::string_view state)> login;
};

class GameEntry : public Component, public Published<GameEntry> {
 public:
  static constexpr int LiuHaiHigh = 35;  // "fringe height": how far the top bar drops on a tall screen

  static void Init();
  static FlowHooks& Hooks();

  // Closes every window and goes to the scene under the transition overlay, by way of the loading scene; or straight
  // to the chapter story, when that is due on the way to the map. Of two requests the first wins.
  static void ChangeScene(std::string_view sceneName);
  // Whether the player has just finished a chapter and not yet seen the story that follows it.
  static bool IsChapterStoryDue();

  static bool GetMusic();
  static bool GetSFX();
  static void SetMusic();  // toggles
  static void SetSFX();    // toggles

  static bool GetFullWindow();  // a tall phone
  static bool GetPadWindow();   // a tablet

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
};

}  // namespace qm
