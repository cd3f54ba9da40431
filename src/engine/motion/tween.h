// Tweens and sequences. One starts by being made:
//
//   ScaleTo(card, 1.3f, 0.17f).SetDelay(0.1f).SetEase(Ease::OutBack).OnComplete([this] { Reveal(); });
//   Sequence(card).Append(ScaleTo(card, 1.5f, 0.05f)).AppendInterval(0.1f).Append(ScaleTo(card, 1, 0.07f));
//
// A tween reads its start value when its delay ends. It runs on scaled time, goes on while its target is switched off,
// and dies, without completing, when the target is destroyed or parked. Of two on one property the one that started
// later wins; the other still completes. The default ease is out-quad.
//
// A callback may use whatever dies with the tween's target (so `this`, when the target is its own object or a
// descendant that stays one). Anything else it captures is a Ref or a Lease.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Renderer;

namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };

// A handle. Dropping it leaves the tween running.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  Tween SetDelay(float seconds) const;
  Tween SetEase(Ease ease) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetUnscaled() const;  // runs while the game is paused
  Tween OnComplete(std::function<void()> callback) const;

  bool Running() const;
  void Kill() const;

 protected:
  friend class Sequence;

  std::shared_ptr<detail::TweenState> state_;
};

// Plays tweens one after another or together; it dies with its owner. Give a step its delay and loops before adding it.
// SetEase on a sequence bends the time of the whole; it is linear at first.
class Sequence : public Tween {
 public:
  explicit Sequence(ObjectArg owner);

  Sequence Append(const Tween& step) const;
  Sequence Join(const Tween& step) const;  // together with the step appended last
  Sequence Insert(float at, const Tween& step) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
};

Tween MoveTo(ObjectArg target, Vec2 worldPosition, float seconds);
Tween MoveXTo(ObjectArg target, float worldX, float seconds);
Tween MoveYTo(ObjectArg target, float worldY, float seconds);
Tween LocalMoveTo(ObjectArg target, Vec2 position, float seconds);
Tween LocalMoveXTo(ObjectArg target, float x, float seconds);
Tween LocalMoveYTo(ObjectArg target, float y, float seconds);
Tween AnchorMoveTo(ObjectArg target, Vec2 position, float seconds);
Tween AnchorMoveXTo(ObjectArg target, float x, float seconds);
Tween AnchorMoveYTo(ObjectArg target, float y, float seconds);

// From where the target is, through the points, at an even speed before easing.
Tween MoveAlong(ObjectArg target, std::vector<Vec2> worldPoints, float seconds, PathType type = PathType::Linear);
Tween LocalMoveAlong(ObjectArg target, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);

Tween ScaleTo(ObjectArg target, float scale, float seconds);
Tween ScaleTo(ObjectArg target, Vec2 scale, float seconds);
Tween ScaleXTo(ObjectArg target, float scale, float seconds);
Tween ScaleYTo(ObjectArg target, float scale, float seconds);
Tween RotateTo(ObjectArg target, float degrees, float seconds);  // the whole way, not the shortest
Tween TiltTo(ObjectArg target, Vec2 degrees, float seconds);
Tween SizeDeltaTo(ObjectArg target, Vec2 sizeDelta, float seconds);
Tween FadeGroupTo(ObjectArg target, float alpha, float seconds);  // the opacity of the whole subtree

Tween FadeTo(const Ref<Renderer>& target, float alpha, float seconds);
Tween ColorTo(const Ref<Renderer>& target, Color color, float seconds);
Tween FillTo(const Ref<Image>& target, float amount, float seconds);

// Any number, handed to apply each frame.
Tween ValueTo(ObjectArg owner, float from, float to, float seconds, std::function<void(float)> apply);
// A single delayed call that dies with its owner.
Tween After(ObjectArg owner, float seconds, std::function<void()> callback);

// Kills the tweens of the object and its components, and the sequences that it owns or has a step in.
void KillTweens(ObjectArg target);

}  // namespace qm
