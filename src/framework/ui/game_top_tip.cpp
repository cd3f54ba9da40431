#include "framework/ui/game_top_tip.h"

#include <optional>

#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "framework/flow/transition_manager.h"

namespace qm {

namespace {

constexpr float kStartScale = 0.5f;
constexpr float kPopTime = 0.1f;
constexpr float kRise = 50;
constexpr float kRiseTime = 2;

}  // namespace

void GameTopTip::Awake() {
  tip_ = Child("Tip");
  restingY_ = tip_->AnchoredPosition().y;
  tip_->SetActive(false);
}

void GameTopTip::Update() {
  if (Input::KeyDown(Key::T)) Tip("测试游戏提示");
  if (IsFlying()) return;
  // The cover of a scene change lies over the toast. Nothing is taken to tell under it, since this scene may go with
  // it: the scene that it uncovers tells what is due.
  const Ref<TransitionManager> overlay = Scenes::FindComponent<TransitionManager>();
  if (overlay && overlay->IsTransition()) return;
  if (const std::optional<std::string> line = records_.Next()) Tip(*line);
}

void GameTopTip::Tip(std::string_view text) {
  KillTweens(tip_);
  tip_->SetActive(true);
  tip_->FindInChildren<Text>()->SetText(text);
  tip_->SetAnchoredPosition({tip_->AnchoredPosition().x, restingY_});
  tip_->SetScale(kStartScale);
  ScaleTo(tip_, 1, kPopTime);
  AnchorMoveYTo(tip_, restingY_ + kRise, kRiseTime).OnComplete([this] { tip_->SetActive(false); });
}

}  // namespace qm
