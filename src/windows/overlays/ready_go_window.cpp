/*
 * Plays the opening banner and lets its skeleton set the pace. Cues in the animation bring the
 * goal and send it away, and its completion fades the mask, closes the window and starts the
 * board, in that order. ShowGoal fills in the goal separately from OnOpen.
 */
#include "windows/overlays/ready_go_window.h"

#include "board/rules/candy_game_manage.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/ui/ui_manager.h"

namespace qm {

namespace {

constexpr float kSlideAway = 800;
constexpr std::string_view kBanner = "FXPre/Role/fx_role_kaichang/fx_role_kaichang";

}  // namespace

void ReadyGoWindow::ExpectPictures() { UIManager::ExpectUIWindow("ReadyGoWindow", {kBanner}); }

void ReadyGoWindow::OnOpen() {
  iCount_ = 0;
  // An earlier show leaves the goal active and 800 to the right, so both are reset before the
  // first cue.
  Child("Goal")->SetActive(false);
  Child("Goal")->SetLocalPosition({0, 0});
  AudioPlayManager::PlaySFX2D(AudioKey::target_in);
  DimTo(0.5f);

  const Ref<Skeleton> role = PutOnStage(kBanner)->Get<Skeleton>();
  role->onEvent.Connect(*this, [this, role](const std::string&) { AnimationState_Event(role->CurrentAnimation()); });
  role->onComplete.ConnectOnce(*this, [this](const std::string&) { FadeOutAndStart(); });
}

void ReadyGoWindow::ShowGoal(Sprite icon, int count) {
  const Ref<Image> picture = GetImage("imgTarget");
  picture->SetSprite(icon);
  picture->SetNativeSize();
  GetText("txtTarget")->SetNumber(count);  // anchored to the picture's right edge
}

// The banner's first cue brings the goal, and any later one sends it off.
void ReadyGoWindow::AnimationState_Event(const std::string& animation) {
  Debug::Log("ReadyGoWindow::AnimationState_Event(): {}", animation);
  // Cues from other animations are logged but must not advance the count.
  if (animation != "kaichang") return;
  const Ref<SceneObject> goal = Child("Goal");
  // The first cue sees 0 and stops here; the second sees 1 and slides the goal from x 0 to 800.
  if (iCount_++ == 0) return goal->SetActive(true);
  LocalMoveXTo(goal, goal->LocalPosition().x + kSlideAway, 0.3f);
}

void ReadyGoWindow::FadeOutAndStart() {
  FadeTo(GetImage("Mask"), 0, 0.2f).OnComplete([this] {
    UIManager::CloseUIWindow(*this);
    // The board may have gone during the fade, so it is looked up only now.
    if (const auto board = CandyGameManage::InstanceManage()) board->InitEnd();
  });
}

}  // namespace qm
