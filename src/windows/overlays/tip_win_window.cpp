/*
 * Starts the fireworks at once and the mascot 0.8 seconds later. The end of the mascot's animation
 * closes the window and hands control back to the level through TipWinEnd.
 */
#include "windows/overlays/tip_win_window.h"

#include "board/scene/flow/game_scene.h"
#include "data/tables.h"
#include "engine/motion/skeleton.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/ui/ui_manager.h"

namespace qm {

namespace {

constexpr std::string_view kFireworks = "FXPre/UI/fx_ui_shengli_yanhua/fx_ui_shengli_yanhua";
constexpr std::string_view kMascot = "FXPre/Role/fx_role_win/fx_role_win";

}  // namespace

void TipWinWindow::ExpectPictures() { UIManager::ExpectUIWindow("TipWinWindow", {kFireworks, kMascot}); }

void TipWinWindow::OnOpen() {
  AudioPlayManager::PlaySFX2D(AudioKey::cheer);
  DimTo(0.8f);
  PutOnStage(kFireworks);
  StartRoutine(PlayRole());
}

Routine TipWinWindow::PlayRole() {
  const Ref<GameScene> scene = GameScene::Instance();  // the level that was won, and no later one
  co_await Seconds(0.8f);
  const Ref<Skeleton> role = PutOnStage(kMascot)->Get<Skeleton>();
  // The mascot alone sets the length of the show. The scene is tested when it ends, as it may have
  // gone by then.
  role->onComplete.ConnectOnce(*this, [this, scene](const std::string&) {
    UIManager::CloseUIWindow(*this);
    if (scene) scene->TipWinEnd();
  });
}

}  // namespace qm
