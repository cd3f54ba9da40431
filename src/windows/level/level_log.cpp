/*
 * Sends analytics entries through AliyunLog. LogLevel takes its figures from the current GameScene
 * and logs nothing when there is none.
 */
#include "windows/level/level_log.h"

#include "board/scene/flow/game_scene.h"

namespace qm {

void LogLevel(EMLevelState state) {
  const Ref<GameScene> board = GameScene::Instance();
  if (!board) return;
  const auto seconds = static_cast<float>(AliyunLog::NowSeconds() - board->startTime);
  AliyunLog::Instance()->LevelLog(state, seconds, board->dicUsePropCount);
}

void LogVideoOffer(EMAdLocaltion location) {
  AliyunLog::Instance()->AdsLog(EMADType::video, location, EMADState::exposure, EMADPlatform::none);
}

}  // namespace qm
