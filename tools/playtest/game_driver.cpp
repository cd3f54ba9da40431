/*
 * Ties the general driver to the real game: it boots the game on a playtest host and adds waits
 * and queries in terms of scenes and windows. Waiting is done by stepping the game until a
 * condition holds, so nothing advances between calls.
 */
#include "playtest/game_driver.h"

#include <nlohmann/json.hpp>

#include "app/setup.h"
#include "framework/flow/main_scene.h"
#include "framework/flow/transition_manager.h"
#include "framework/ui/ui_manager.h"
#include "playtest/board_driver.h"

namespace qm {

GameDriver::GameDriver(const RunOptions& options)
    : Driver(options, MakeGameSetup(), std::make_shared<PlaytestHost>(options.dev)) {}

// The constructor always supplies a PlaytestHost, so the cast holds; any other host would throw
// std::bad_cast.
PlaytestHost& GameDriver::Host() const { return dynamic_cast<PlaytestHost&>(*Env().host); }

void GameDriver::HoldBoot() {
  Step();
  // Once the splash scene is gone there may be no instance, and the call then costs one frame.
  if (const Ref<MainScene> boot = MainScene::Instance()) boot->StopAllRoutines();
}

void GameDriver::WaitForScene(std::string_view name) {
  Driver::WaitForScene(name);
  WaitUntil("the end of the transition", [] { return !TransitionManager::Instance()->IsTransition(); });
}

Ref<UIWindowBase> GameDriver::Open(std::string_view window) {
  HoldBoot();
  Ref<UIWindowBase> opened = UIManager::OpenUIWindow(window);
  if (!opened) Fail(fmt::format("{} is the top window already", window));
  Step();
  return opened;
}

void GameDriver::WaitForWindow(std::string_view name) {
  WaitUntil(fmt::format("the window {}", name), [name] {
    const Ref<UIWindowBase> window = UIManager::GetUI(name);
    return window && window->ActiveAndEnabled();
  });
}

std::vector<std::string> GameDriver::Windows() const {
  std::vector<std::string> names;
  for (const Ref<UIWindowBase>& window : UIManager::OpenWindows()) names.push_back(window->UIName());
  return names;
}

nlohmann::ordered_json GameDriver::State() const {
  nlohmann::ordered_json state;
  state["scene"] = Scenes::Current();
  state["windows"] = Windows();
  BoardDriver::AddState(state);
  return state;
}

}  // namespace qm
