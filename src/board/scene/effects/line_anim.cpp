/*
 * Init puts both ends of the beam on the source and sends head_ off to the target, while Update
 * redraws the line from start_ to wherever head_ has got. Two clocks run from Init with the same
 * time: arrival_ turns Update from widening to thinning, and the timer calls Arrive for the shake
 * and the hit.
 */
#include "board/scene/effects/line_anim.h"

#include <algorithm>

#include "board/scene/effects/effect_manage.h"
#include "engine/core/time.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/timer.h"

namespace qm {

namespace {

constexpr float kShortestWidth = 1.2f;
constexpr float kWidthPerUnit = 0.01f;
constexpr float kWidest = 1.4f;
constexpr float kLaunchNarrowing = 0.4f;
constexpr float kGrowthPerFrame = 0.035f;
constexpr float kThinningPerFrame = 0.025f;
constexpr float kThinnest = 0.5f;

}  // namespace

void LineAnim::Init(Candy& source, Candy& target, float time) {
  AudioPlayManager::PlaySFX2D(AudioKey::magic_blast);
  source_ = source;
  target_ = target;
  start_ = source.Object().WorldPosition();
  const Vec2 end = target.Object().WorldPosition();
  arrival_ = Time::Now() + time;
  // A distance of 10 gives 1.2 + 0.1 = 1.3, and from 20 on the cap of 1.4 holds. The flight starts
  // 0.4 narrower and gains 0.035 per Update, so it takes about twelve of them to reach the full
  // width.
  width_ = std::min(kShortestWidth + kWidthPerUnit * Distance(start_, end), kWidest);
  nowWidth_ = width_ - kLaunchNarrowing;

  line_ = Object().Get<LineRenderer>();
  line_->SetPoints(start_, start_);
  line_->SetWidth(width_);
  head_ = Child("moveObj");
  head_->SetWorldPosition(start_);
  MoveTo(head_, end, time);
  Timer::DelayCallBack(this, time, [this] { Arrive(); });
}

void LineAnim::Arrive() {
  if (!target_) return;
  target_->CCShake();
  PlayHit(*target_->fxParent);
  AudioPlayManager::PlaySFX2D(AudioKey::magic_shake);
}

void LineAnim::Update() {
  if (Time::Now() < arrival_) {
    nowWidth_ += kGrowthPerFrame;
    line_->SetWidth(std::min(nowWidth_, width_));
  } else {
    width_ -= kThinningPerFrame;
    if (width_ < kThinnest) return Object().Destroy();
    line_->SetWidth(width_);
    // The flight ended where the target stood at Init; from now on the end follows the piece
    // wherever it moves.
    if (target_) head_->SetWorldPosition(target_->Object().WorldPosition());
  }
  if (source_) start_ = source_->Object().WorldPosition();
  line_->SetPoints(start_, head_->WorldPosition());
}

void LineAnim::PlayHit(SceneObject& parent) { EffectManage::Instance()->PlayCaiqiuHit(parent); }

void MQLineAnim::PlayHit(SceneObject& parent) { EffectManage::Instance()->PlayMQHit(parent); }

}  // namespace qm
