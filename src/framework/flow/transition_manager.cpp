/*
 * Runs the overlay as routines that move stage_ along. LoadSceneIn fades in, loads the scene and
 * leaves the stage at Covered; the loading scene then calls LoadSceneOut, whose fade ends at Idle.
 * Requests test the stage first, so that one change does not cut into another. Both fades go
 * through Fade, which turns elapsed time into opacity.
 */
#include "framework/flow/transition_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "framework/core/resource_manager.h"
#include "framework/flow/game_entry.h"

namespace qm {

namespace {

constexpr int kLoadingPictures = 6;
constexpr float kHoldTime = 0.1f;
constexpr double kLongestWaitForPictures = 0.5;
constexpr float kPictureLag = 0.15f;  // how much less opaque than the cover the picture is

}  // namespace

void TransitionManager::Configure(const Props& props) {
  props.Read("duration", duration_);
  props.Read("color", color_);
  curve_.Read(props, "curve");
}

void TransitionManager::Awake() {
  // Set before the base Awake, which reads it to keep this object across scenes; the overlay has
  // to outlast the scene loads that it hides.
  isDontDestroy = true;
  SceneSingleton::Awake();
  cover_ = Child<Image>("Transition Image");
  picture_ = Child<Image>("Transition Image Logo");
  nextPicture_ = Child<Image>("Next Picture");
  cover_->Object().SetActive(false);
  ChooseNextPicture();
}

// The next one waits, unseen, so that it is decoded by the time that it is wanted.
void TransitionManager::ChooseNextPicture() {
  const int number = Random::Looks().Range(1, kLoadingPictures + 1);
  nextPicture_->SetSprite(ResourceManager::Load<Sprite>(fmt::format("LoadingScene/loading_img_{}", number)));
}

void TransitionManager::LoadSceneIn(std::string_view sceneName, Sprite cover) {
  if (IsTransition()) return;
  cover_->SetSprite(cover);
  // Takes the waiting picture before ChooseNextPicture replaces it.
  picture_->SetSprite(nextPicture_->GetSprite());
  if (picture_->GetSprite()) picture_->SetNativeSize();
  ChooseNextPicture();
  StartRoutine(FadeIn(std::string(sceneName)));
}

void TransitionManager::LoadSceneOut(std::string_view sceneName) {
  // Covered is let through, unlike in LoadSceneIn: that is the stage in which the loading scene
  // calls.
  if (stage_ == Stage::FadingIn || stage_ == Stage::FadingOut) return;
  StartRoutine(FadeOut(kHoldTime));
  Scenes::Load(sceneName);
}

void TransitionManager::InScene(Sprite cover) {
  if (IsTransition()) return;
  cover_->SetSprite(cover);
  StartRoutine(FadeOut(0));
}

Routine TransitionManager::FadeIn(std::string sceneName) {
  stage_ = Stage::FadingIn;
  SceneTransitionInit(color_);
  co_await Fade(curve_);
  if (GameEntry::Hooks().exitBoard) Guarded(GameEntry::Hooks().exitBoard);
  Guarded([&] { Scenes::Load(sceneName); });
  stage_ = Stage::Covered;

  // The loading scene takes over as it starts. Any other scene must not stay covered.
  co_await NextFrame();
  // Still Covered means that LoadSceneOut has not taken over; otherwise its own fade is running,
  // and a second one would work against it.
  if (stage_ == Stage::Covered) co_await FadeOut(kHoldTime);
}

Routine TransitionManager::FadeOut(float delay) {
  stage_ = Stage::FadingOut;
  SceneTransitionInit(color_);
  // SceneTransitionInit has just cleared the opacity, so it goes back to 1 before the first wait.
  SceneTransitionDirection(1);
  holding_ = true;
  if (delay > 0) co_await Seconds(delay);
  // What the cover hides shows only once its pictures are ready, lest the first frames stall.
  const double readyBy = Time::Now() + kLongestWaitForPictures;
  // After a delay of 0.1 s the cover is held for up to about 0.5 s more, however many pictures are
  // still pending.
  co_await Until([readyBy] { return Resources::PicturesPending() == 0 || Time::Reached(readyBy); });
  holding_ = false;
  co_await Fade(FlipCurve(curve_));
  cover_->Object().SetActive(false);
  stage_ = Stage::Idle;
}

Routine TransitionManager::Fade(Curve curve) {
  const double start = Time::Now();
  while (!Time::Reached(start + duration_)) {
    SceneTransitionDirection(curve.Evaluate(static_cast<float>(Time::Now() - start) / duration_));
    co_await NextFrame();
  }
}

void TransitionManager::SceneTransitionInit(Color color) {
  cover_->Object().SetActive(true);
  cover_->SetColor(color);
  SceneTransitionDirection(0);
  SceneTransitionEnd();
}

void TransitionManager::SceneTransitionDirection(float opacity) {
  const Color color = cover_->GetColor();
  cover_->SetColor(color.WithAlpha(opacity));
  // At opacity 1 the picture gets 0.85; at 0.1 it stays at 0 rather than going negative.
  picture_->SetColor(color.WithAlpha(std::max(opacity - kPictureLag, 0.f)));
}

void TransitionManager::SceneTransitionEnd() {
  cover_->SetFillAmount(1);
  picture_->SetFillAmount(1);
}

Curve TransitionManager::FlipCurve(const Curve& curve) {
  Curve flipped;
  for (auto key = curve.keys.rbegin(); key != curve.keys.rend(); ++key) {
    // Mirrors time, so a key at 0.2 lands at 0.8; reading the keys backwards keeps the times
    // rising. Slopes change sign, and the incoming and outgoing ones trade places.
    flipped.keys.push_back({1 - key->time, key->value, -key->outTangent, -key->inTangent});
  }
  return flipped;
}

}  // namespace qm
