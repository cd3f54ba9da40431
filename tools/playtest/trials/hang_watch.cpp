/*
 * Runs two standstill timers, one over scene, board and open windows and one over scene and board
 * alone, and fails the game once either has gone kHangSeconds without a change. IsWorried speaks
 * up after kWorrySeconds, so the player has time left to try other inputs.
 */
#include "playtest/trials/hang_watch.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "board/rules/candy_change.h"
#include "board/rules/level_manage.h"
#include "board/scene/flow/game_scene.h"
#include "board/scene/hud/game_scene_setting.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "map/hub/level_scene.h"
#include "platform/desktop/video_card.h"

namespace qm {
namespace {

constexpr double kWorrySeconds = 15;

// What changes whenever the scene gets on.
std::string SceneProgress() {
  if (const Ref<GameScene> board = GameScene::Instance()) {
    return fmt::format("{} {}", LevelManage::Instance()->iMove, board->toScore);
  }
  return Scenes::Current();
}

bool IsSceneWaitedFor(const GameDriver& game) {
  if (!game.Windows().empty()) return false;
  if (GameScene::Instance()) return !GameSceneSetting::Instance()->isShowSetting && !CandyChange::Instance()->isDebug;
  return !LevelScene::Instance() || !LevelScene::Instance()->initEnd;
}

bool IsVideoShowing() { return Time::Scale() == 0 && Scenes::FindComponent<VideoCard>(); }

}  // namespace

// The step that brings a new state counts for nothing: steps of 2, 3 and 4 seconds, of which the
// second changes the state, leave 4.
void HangWatch::Standstill::Note(std::string now, double passed) {
  seconds = now == state ? seconds + passed : 0;
  state = std::move(now);
}

void HangWatch::Check(const GameDriver& game, double seconds) {
  if (IsVideoShowing()) return;
  const std::string progress = SceneProgress();
  game_.Note(fmt::format("{} {}", progress, fmt::join(game.Windows(), " ")), seconds);
  // Zero seconds hold the count without clearing it, so windows that open and close over a stuck
  // scene cannot hide it.
  scene_.Note(progress, watchesScenes && IsSceneWaitedFor(game) ? seconds : 0);
  if (game_.seconds >= kHangSeconds) game.Fail("hang: no input leads anywhere from " + game.State().dump());
  if (scene_.seconds >= kHangSeconds) game.Fail("hang: the scene does not get on from " + game.State().dump());
}

bool HangWatch::IsWorried() const { return game_.seconds >= kWorrySeconds || scene_.seconds >= kWorrySeconds; }

}  // namespace qm
