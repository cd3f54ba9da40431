// The overlay that hides a routed scene change: it fades in, stays up through the loading scene, and fades out over
// the new one. Until it is gone it takes every touch, and further requests are dropped.
#pragma once

#include <string>
#include <string_view>

#include "engine/motion/ease.h"
#include "engine/ui/image.h"
#include "framework/core/singleton.h"

namespace qm {

// Template fields: "duration" (of one fade), "color" and "curve" (from progress to opacity).
class TransitionManager : public SceneSingleton<TransitionManager> {
 public:
  bool IsTransition() const { return stage_ != Stage::Idle; }
  // The cover hides the whole screen, and stays as it is.
  bool IsCovered() const { return stage_ == Stage::Covered || holding_; }

  // Fades in with that picture as the cover, runs the board's exit step and loads the scene.
  void LoadSceneIn(std::string_view sceneName, Sprite cover);
  // Loads the scene under the cover, and fades out.
  void LoadSceneOut(std::string_view sceneName);
  // Covers the screen at once, and fades out.
  void InScene(Sprite cover);

  // The drawing steps: up but still clear, at that opacity, and filled in whole.
  void SceneTransitionInit(Color color);
  void SceneTransitionDirection(float opacity);
  void SceneTransitionEnd();

  // The curve run backwards: a fade in becomes its fade out.
  static Curve FlipCurve(const Curve& curve);

 private:
  enum class Stage { Idle, FadingIn, Covered, FadingOut };

  void Configure(const Props& props) override;
  void Awake() override;

  Routine FadeIn(std::string sceneName);
  Routine FadeOut(float delay);
  Routine Fade(Curve curve);
  void ChooseNextPicture();

  Ref<Image> cover_;
  Ref<Image> picture_;
  Ref<Image> nextPicture_;
  Stage stage_ = Stage::Idle;
  bool holding_ = false;
  float duration_ = 0.03f;
  Color color_ = kWhite;
  Curve curve_ = Curve::Linear(0, 0, 1, 1);
};

}  // namespace qm
