/*
 * Plays the rise, then the fade, and switches the object off at the end.
 */
#include "map/hub/rising_tip.h"

#include "engine/motion/tween.h"

namespace qm {
namespace {

constexpr float kRiseTime = 1;
constexpr float kFadeTime = 1;

}  // namespace

void RisingTip::Configure(const Props& props) {
  from_ = props.Require<Vec2>("from");
  to_ = props.Require<Vec2>("to");
}

void RisingTip::Show() {
  // Otherwise the fade of an earlier call would hide the tip partway through this one.
  KillTweens(this);
  Object().SetActive(true);
  Object().SetAlpha(1);
  Object().SetAnchoredPosition(from_);
  AnchorMoveTo(this, to_, kRiseTime);
  FadeGroupTo(this, 0, kFadeTime).SetDelay(kRiseTime).OnComplete([this] { Object().SetActive(false); });
}

}  // namespace qm
