// How a piece moves: swaps, falls, merging into a special, hints, jitter, and the sway that blasts give it.
// The piece's object travels between cells; whatever stays within the cell moves only its picture.
#include <algorithm>
#include <cmath>

#include "board/rules/candy_manage.h"
#include "board/rules/game_manage.h"
#include "board/scene/effects/effect_manage.h"
#include "board/scene/effects/scale_pulse.h"
#include "board/scene/flow/game_scene.h"
#include "board/scene/piece/candy_obj.h"
#include "engine/core/random.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/timer.h"

namespace qm {

namespace {

// A failed swap.
constexpr float kTryTime = 0.15f;
// Counted from the start of the swap: the way out ends at 0.15, so the piece waits 0.1 seconds
// before it turns back.
constexpr float kTryReturnDelay = 0.25f;
constexpr float kTryScale = 1.3f;
constexpr float kWobbleTime = 0.07f;

// Merging: every piece of the match swells and settles, then shrinks into the special.
constexpr ScaleStep kSwell{1.5f, 0.05f};
constexpr ScaleStep kSettle{1, 0.07f};
constexpr ScaleStep kShrink{0.2f, 0.12f};
// 0.05 + 0.07 + 0.12 = 0.24 seconds. The special and the copies that shrink into it both go by
// this sum, so they stay in step.
constexpr float kMergeTime = kSwell.seconds + kSettle.seconds + kShrink.seconds;
constexpr float kMergeMargin = 0.02f;
constexpr ScaleStep kEmerge{1.3f, 0.1f};

constexpr float kStandInLifetime = 5;

// Taken off the time of every fall.
constexpr float kFallHeadStart = 0.1f;
constexpr float kPortalFallWeight = 0.9f;
constexpr int kHardestLanding = 5;  // a longer fall bounces no higher

constexpr float kJitterReach = 0.04f;
constexpr float kJitterTime = 0.04f;
constexpr float kHintReach = 0.2f;
constexpr float kHintStroke = 0.2f;
constexpr float kNudgeReach = 0.15f;
constexpr float kNudgeTime = 0.25f;

// Columns become x and rows become y. A step of one column and one row goes the full distance
// along each axis.
Vec2 Along(Cell step, float distance) { return Vec2(step.col, step.row) * distance; }

}  // namespace

// True only for the call that sets the piece moving. A piece already under way stays in Move and
// the caller must start nothing, or two motions would pull at it.
bool CandyObj::StartMove() { return std::exchange(moveState, CandyMoveState::Move) != CandyMoveState::Move; }

void CandyObj::Spawn(Vec2 worldPosition, bool isSelect) {
  if (isSelect) SetSelected(true);
  moveState = CandyMoveState::Move;
  // Arrives a hundredth of a second before GetOneTime is up.
  qm::MoveTo(this, worldPosition, CandyManage::Instance()->GetOneTime() - 0.01f)
      .SetEase(Ease::InSine)
      .OnComplete([this] { SpawnEnd(); });
}

void CandyObj::SpawnEnd() {
  SetSelected(false);
  moveState = CandyMoveState::None;
  GameScene::Instance()->CheckRemoveTarget4(*this);
}

void CandyObj::PlaySwop(Side direction) { EffectManage::Instance()->PlayCandySwop(this, direction); }

void CandyObj::SetBackAnimation(Candy& partner, bool isSelect) {
  if (isSelect) SetSelected(true);
  if (StartMove()) Exchange(partner.Object().WorldPosition());
}

// The piece reaches the target at 0.15 seconds, turns back at 0.25, is home at 0.4 and then
// wobbles. All the tweens are started at once, and their delays put them in order.
void CandyObj::Exchange(Vec2 target) {
  constexpr float kHalf = kTryTime / 2;
  // Read before any tween starts, since the way back needs the place the piece set out from.
  const Vec2 home = Object().WorldPosition();
  qm::MoveTo(this, target, kTryTime);
  ScaleTo(this, kTryScale, kHalf);
  ScaleTo(this, 1, kHalf).SetDelay(kHalf);
  ScaleTo(this, kTryScale, kHalf).SetDelay(kTryReturnDelay);
  ScaleTo(this, 1, kHalf).SetDelay(0.31f);
  qm::MoveTo(this, home, kTryTime).SetDelay(kTryReturnDelay).OnComplete([this] { Shake(); });
}

// Turns the picture by 20, then -15, then 0 degrees from its resting angle, so the last turn
// restores it. The piece counts as moving until the wobble ends, and StartMove refuses other
// motions until then.
void CandyObj::Shake() {
  SetSelected(false);
  const float rest = candySprite->Object().Rotation();
  const Sequence wobble(candySprite);
  for (const float degrees : {20.f, -15.f, 0.f}) wobble.Append(RotateTo(candySprite, rest + degrees, kWobbleTime));
  wobble.OnComplete([this] { EndExchange(); });
}

// The piece itself stays in its cell, unseen, until its removal; a copy makes the trip.
Candy& CandyObj::StandIn() {
  // Scale 0 hides the piece without switching it off. The flag lets CCShake know that it must be
  // made visible again.
  Object().SetScale(0);
  skillCompoundMove = true;
  // Whoever asks for a copy must also have it destroyed; both MoveTo methods do so.
  return CandyManage::Instance()->CandyInstantiate(row, col, key, true, false);
}

void CandyObj::MoveTo(Vec2 localPosition) {
  Candy& copy = StandIn();
  LocalMoveTo(copy, localPosition, kSwell.seconds);
  GameScene::Instance()->DestroyCandyObject(copy, kStandInLifetime);
}

void CandyObj::MoveTo(Candy& host) {
  if (IsCovered()) return;
  Candy& copy = StandIn();
  // The trip to the host takes as long as the shrinking step.
  ScaleThrough(copy, {kSwell, kSettle, kShrink})
      .Join(qm::MoveTo(copy, host.Object().WorldPosition(), kShrink.seconds))
      .OnComplete([&copy] { copy.Object().SetScale(0); });
  // The callback above holds a reference to the copy, so the copy must outlive the tween: that
  // ends at 0.24 seconds and the copy goes at 0.26.
  GameScene::Instance()->DestroyCandyObject(copy, kMergeTime + kMergeMargin);
}

void CandyObj::ChangeToSkilAnim() {
  // The first three steps match those of the merging pieces; then the special grows to 1.3 and
  // settles at full size.
  ScaleThrough(this, {kSwell, kSettle, kShrink, kEmerge, {1, 0.1f}});
  // Runs at 0.34 seconds, when the special is at its largest, and looks at the type only then.
  Timer::DelayCallBack(this, kMergeTime + kEmerge.seconds, [this] {
    if (candyType == kColourBallType) EffectManage::Instance()->PlayCaiqiuGenerate(this);
  });
  EffectManage::Instance()->PlayCandyCompose(this);
  // Holds the board for 0.26 seconds, the time after which the merged copies are destroyed.
  Board().SetDelayTime(kMergeTime + kMergeMargin);
}

Tween CandyObj::Fall(std::vector<Vec2> path, float weight) {
  // Time grows with the square root of the distance, as in free fall: before the head start is
  // taken off, four cells take twice as long as one. A weight of 0.9 shortens that by about five
  // per cent. The path needs at least one point, or the time is negative.
  const float seconds = Board().DropSpeed * std::sqrt(weight * static_cast<float>(path.size())) - kFallHeadStart;
  return LocalMoveAlong(this, std::move(path), seconds).SetEase(Ease::InSine);
}

void CandyObj::FallingAction(std::vector<Vec2> path) {
  // Counted now, because the move below empties the path.
  const int count = static_cast<int>(path.size());
  if (StartMove()) Fall(std::move(path), 1).OnComplete([this, count] { MoveEnd(count); });
}

void CandyObj::fallingActionChuanSong(std::vector<Vec2> path) {
  // Finishes in Remove2End and skips MoveEnd, so there is no landing bounce.
  if (StartMove()) Fall(std::move(path), 1).OnComplete([this] { Remove2End(); });
}

void CandyObj::fallingActionChuanSong2(std::vector<Vec2> path) {
  // A count of 0 gives the gentlest bounce.
  if (StartMove()) Fall(std::move(path), kPortalFallWeight).OnComplete([this] { MoveEnd(0); });
}

void CandyObj::MoveEnd(int count) {
  moveState = CandyMoveState::None;
  // Elements beyond the colour ball may rest at another order, which SetSelected would overwrite.
  if (candyType <= kColourBallType) SetSelected(false);
  AudioPlayManager::PlaySFX2D(AudioKey::candy_fall1);
  // Jitter owns the picture now, and a bounce would fight with it.
  if (onShaking) return;

  Object().SetScale(1);
  // Snaps to the exact place of the cell that the piece now belongs to.
  Object().SetLocalPosition(GameManage::GetPosition(GetCell()));
  // A fall of 3 bounces to 0.039 in 0.11 seconds and then to 0.009 in 0.06. Falls of 5 or more all
  // reach 0.045.
  const auto force = static_cast<float>(std::min(count, kHardestLanding));
  Sequence(candySprite)
      .Append(LocalMoveYTo(candySprite, 0.03f + 0.003f * force, 0.08f + 0.01f * force).SetEase(Ease::OutSine))
      .Append(LocalMoveYTo(candySprite, 0, 0.07f + 0.01f * force).SetEase(Ease::InSine))
      .Append(LocalMoveYTo(candySprite, 0.003f + 0.002f * force, 0.03f + 0.01f * force).SetEase(Ease::OutSine))
      .Append(LocalMoveYTo(candySprite, 0, 0.02f + 0.004f * force).SetEase(Ease::InSine));
  // The bounce moves only y, so any sideways shift left by a hint or a nudge is removed here.
  LocalMoveXTo(candySprite, 0, 0);
  GameScene::Instance()->CheckRemoveTarget4(*this);
}

void CandyObj::CCShake() {
  // A second call during a shake is ignored, so only one jitter loop runs.
  if (onShaking || IsStrawberry()) return;
  onShaking = true;
  // A bomb that was part of a merge still has a blast to come, and must be seen waiting for it.
  if (skillCompoundMove) Object().SetScale(1);
  Jitter();
}

void CandyObj::Jitter() {
  RandomStream& dice = Random::Looks();
  const Vec2 offset{dice.Range(-kJitterReach, kJitterReach), dice.Range(-kJitterReach, kJitterReach)};
  // Each short move ends in CCShakePingPong, which starts the next one, and the two alternate
  // every 0.04 seconds.
  LocalMoveTo(candySprite, offset, kJitterTime).OnComplete([this] { CCShakePingPong(); });
}

void CandyObj::CCShakePingPong() {
  AudioPlayManager::PlaySFX2D(AudioKey::skill_shake);
  // The shake lasts until the piece's state is None or something else clears onShaking; then the
  // picture returns to its centre.
  if (onShaking && state != CandyState::None) return Jitter();
  onShaking = false;
  candySprite->Object().SetLocalPosition({});
}

void CandyObj::ShowTip() {
  tipFX_->SetActive(true);
  // Four strokes of 0.2 seconds end at normal size, and the tip goes out with the last. Reset puts
  // the tip out itself for a piece that is recycled sooner.
  ScaleThrough(candySprite, {{1.2f, kHintStroke}, {0.95f, kHintStroke}, {1.1f, kHintStroke}, {1, kHintStroke}})
      .OnComplete([this] { tipFX_->SetActive(false); });
}

void CandyObj::ShowTipMove(Candy& toward, int order) {
  const Vec2 out = Along(StepOf(SideOf(GetCell(), toward.GetCell())), kHintReach);
  // Raised only for the two trips out and back, 0.8 seconds in all, then set to kOrder.
  candySprite->SetOrder(order);
  const Sequence strokes(candySprite);
  for (const Vec2 to : {out, Vec2(), out, Vec2()}) strokes.Append(LocalMoveTo(candySprite, to, kHintStroke));
  strokes.OnComplete([this] { candySprite->SetOrder(kOrder); });
}

void CandyObj::Nudge(Cell step) {
  // A shaking picture is busy already, and a strawberry block's picture rests off centre, so
  // ending at zero would misplace it.
  if (onShaking || IsStrawberry()) return;
  Sequence(candySprite)
      .Append(LocalMoveTo(candySprite, Along(step, kNudgeReach), kNudgeTime))
      .Append(LocalMoveTo(candySprite, {}, kNudgeTime));
}

void CandyObj::Push(Cell step, float time, float move) {
  // Nothing here brings the picture back; each push needs a later SetBackAnim.
  if (!onShaking && !IsStrawberry()) LocalMoveTo(candySprite, Along(step, move), time);
}

void CandyObj::SetBackAnim(float time) {
  if (!IsStrawberry()) LocalMoveTo(candySprite, {}, time);
}

void CandyObj::PlaySkillTAnim() {
  if (!IsStrawberry()) ScaleThrough(candySprite, {{1.6f, 0.15f}, {0.9f, 0.1f}, {1, 0.05f}});
}

}  // namespace qm
