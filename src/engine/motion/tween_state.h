// The inside of a tween, shared by the player (tween.cpp) and the kinds of tween (tween_kinds.cpp).
#pragma once

#include "engine/motion/tween.h"

namespace qm::detail {

// The numbers of an object or renderer that a tween can hold.
enum TweenChannel : unsigned {
  kPositionX = 1 << 0,
  kScaleX = 1 << 2,
  kTiltX = 1 << 4,
  kSizeX = 1 << 6,  // the y of each of these four is the next bit
  kRotation = 1 << 8,
  kOpacity = 1 << 9,
  kTint = 1 << 10,
  kFill = 1 << 11,
};

struct TweenState {
  struct Step {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  // Writes the value at eased progress t, into those of its channels that no later tween has taken.
  using Writer = std::function<void(float t, unsigned channels)>;

  float Span() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

  Lease<SceneObject> target;
  const void* subject = nullptr;  // the object or renderer that the channels belong to
  unsigned channels = 0;
  std::function<Writer()> begin;  // reads the start value
  std::vector<Step> steps;        // of a sequence, in order of time
  float lastAppendedAt = 0;

  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  std::function<void()> onComplete;

  Writer write;
  unsigned heldChannels = 0;
  double elapsed = 0;
  int round = 0;
  bool started = false;
  bool over = false;
  bool inSequence = false;
};

Tween StartTween(SceneObject& target, float seconds, const void* subject = nullptr, unsigned channels = 0,
                 std::function<TweenState::Writer()> begin = {});

// The tweens' step of a frame.
void StepTweens();

}  // namespace qm::detail
