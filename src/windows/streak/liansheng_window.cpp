/*
 * Shows the win streak as a bar, a marker and a lit crown, all placed from one table indexed by
 * step. Opening clears what an earlier showing left, so InitWinning has to come after it.
 * InitWinning then either sets the finished picture at once or starts a routine that climbs from
 * the step below. Closing destroys the crown's light.
 */
#include "windows/streak/liansheng_window.h"

#include "data/player/user_data.h"
#include "data/tables.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"
#include "windows/level/play_face.h"

namespace qm {

namespace {

// The bar's fill, and the heights of the marker beside it.
struct Step {
  float fill;
  float shownAt;  // in the still view
  float overshoot;
  float rebound;
  float rest;
};

// Indexed by the number of crowns, with row 0 as the start of the climb to step 1. Climbing from 1
// to 2, the bar goes from 0.15 to 0.5, while the marker starts at -140, rises to 10, drops to -5
// and settles at 0.
constexpr Step kSteps[PlayFace::kCrownCount + 1] = {
    {0, -170, -170, -170, -170},
    {0.15f, -150, -130, -145, -140},
    {0.5f, 0, 10, -5, 0},
    {1, 170, 180, 165, 170},
};

constexpr const char* kCrownLight = "FXPre/UI/fx_ui_liansheng_boomlizi_loop/fx_ui_liansheng_boomlizi_loop";
constexpr const char* kCrownBurst = "FXPre/UI/fx_ui_liansheng_boomlizi/fx_ui_liansheng_boomlizi";
constexpr float kClimbDelay = 0.2f;
constexpr float kClimbTime = 0.3f;
constexpr float kBurstTime = 1;

}  // namespace

void LianshengWindow::Awake() {
  marker_ = Child("winningArrow");
  bar_ = Child<Image>("winningProgress");
  Bind("BtnOK", &LianshengWindow::OnClickClose);
  Bind("BtnClose", &LianshengWindow::OnClickClose);
}

Ref<Image> LianshengWindow::Highlight(int step) const { return GetImage(fmt::format("Step{}/Highlight", step)); }
Ref<SceneObject> LianshengWindow::Crown(int step) const { return Child(fmt::format("Step{}/Crown", step)); }

void LianshengWindow::OnOpen() {
  for (int step = 1; step <= PlayFace::kCrownCount; ++step) {
    // A fade still running from an earlier showing would go on changing the alpha that is set
    // next.
    KillTweens(Highlight(step));
    Highlight(step)->SetAlpha(0);
  }
  KillTweens(bar_);
  KillTweens(marker_);
  bar_->SetFillAmount(0);
  marker_->SetActive(false);
}

void LianshengWindow::OnClose() {
  // Empty if no crown has been lit, as with a streak of 0.
  if (crownLight_) crownLight_->Destroy();
}

void LianshengWindow::PlaceMarker(float fill, float y) {
  bar_->SetFillAmount(fill);
  marker_->SetActive(true);
  marker_->SetLocalPosition({marker_->LocalPosition().x, y});
}

void LianshengWindow::LightCrown(int step) { crownLight_ = Instantiate(kCrownLight, Crown(step)); }

void LianshengWindow::InitWinning(bool isAdd) {
  const int step = PlayFace::Crown();
  if (isAdd) AudioPlayManager::PlaySFX2D(AudioKey::ui_slider);
  if (step == 0) return;
  if (!isAdd) {
    Highlight(step)->SetAlpha(1);
    PlaceMarker(kSteps[step].fill, kSteps[step].shownAt);
    LightCrown(step);
  } else if (step == UserData::Instance()->GetNowWinningStreak()) {
    StartRoutine(PlayWinning(step));
  }
}

// Needs a step of at least 1, since it reads the row below; InitWinning returns early on 0.
Routine LianshengWindow::PlayWinning(int step) {
  if (step > 1) Highlight(step - 1)->SetAlpha(1);
  PlaceMarker(kSteps[step - 1].fill, kSteps[step - 1].rest);
  co_await Seconds(kClimbDelay);

  FillTo(bar_, kSteps[step].fill, kClimbTime);
  FadeTo(Highlight(step), 1, 0.2f);
  if (step > 1) FadeTo(Highlight(step - 1), 0, 0.1f);
  Sequence(marker_)
      .Append(LocalMoveYTo(marker_, kSteps[step].overshoot, kClimbTime))
      .Append(LocalMoveYTo(marker_, kSteps[step].rebound, 0.1f))
      .Append(LocalMoveYTo(marker_, kSteps[step].rest, 0.1f));
  // Waits for the bar to fill and the marker to reach its overshoot. The marker's last 0.2 seconds
  // of rebound then play while the crown bounces.
  co_await Seconds(kClimbTime);

  const Ref<SceneObject> crown = Crown(step);
  Sequence(crown)
      .Append(ScaleTo(crown, 1.3f, 0.2f))
      .Append(ScaleTo(crown, 0.8f, 0.1f))
      .Append(ScaleTo(crown, 1.1f, 0.1f))
      .Append(ScaleTo(crown, 0.92f, 0.1f))
      .Append(ScaleTo(crown, 1, 0.05f));
  // The light stays until OnClose, so it is kept in crownLight_; the burst removes itself after
  // kBurstTime.
  LightCrown(step);
  Instantiate(kCrownBurst, crown)->DestroyAfter(kBurstTime);
  AudioPlayManager::PlaySFX2D(AudioKey::ui_taira);
}

}  // namespace qm
