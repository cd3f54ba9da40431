/*
 * Runs tweens from a shared list that StepTweens walks once per call. Advance turns elapsed time
 * into rounds and progress, and Show hands the eased progress to a writer or, for a sequence,
 * advances its steps, which are tweens themselves. Channels settle conflicts: a tween that begins
 * takes its channels from others on the same subject, and these run on without them. Ending a
 * tween only marks it over; StepTweens drops it after the walk and then rebuilds the list of
 * writers.
 */
#include "engine/motion/tween.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/motion/tween_state.h"

namespace qm {
namespace {

using detail::TweenState;
using StatePtr = std::shared_ptr<TweenState>;

constexpr float kRounding = 1e-4f;

struct Player {
  std::vector<StatePtr> playing;
  std::vector<TweenState*> writers;  // those that hold channels; rebuilt before any is freed
};

bool Live(const TweenState& tween) { return !tween.over && tween.target; }

// A ScaleXTo that begins during a ScaleTo on the same object takes the X channel, and the older
// tween goes on with Y alone.
void Begin(TweenState& tween) {
  tween.started = true;
  // The start value is read here, not when the tween is made. A later round keeps its writer and
  // so starts from the same value.
  if (tween.begin && !tween.write) tween.write = tween.begin();
  if (tween.channels == 0) return;
  std::vector<TweenState*>& writers = Static<Player>().writers;
  for (TweenState* other : writers) {
    if (other->subject == tween.subject) other->heldChannels &= ~tween.channels;
  }
  // After the loop, which may have stripped this very tween if it was listed in an earlier round.
  tween.heldChannels = tween.channels;
  writers.push_back(&tween);
}

// Readies the steps of a looping sequence for another round. They keep their start values.
void Rewind(TweenState& sequence) {
  for (const TweenState::Step& step : sequence.steps) {
    step.tween->started = step.tween->over = false;
    step.tween->round = 0;
    Rewind(*step.tween);
  }
}

// The way back of a yoyo: poses without calling anything back.
void Unwind(TweenState& tween, float t) {
  if (tween.write && tween.target) tween.write(t, tween.channels);
  // Backwards, so that earlier steps have the last word. With steps at 0–1 and 1–2 seconds on one
  // property, time 0.5 writes the second step first and the first over it.
  for (auto step = tween.steps.rbegin(); step != tween.steps.rend(); ++step) {
    TweenState& part = *step->tween;
    const float time = t * tween.duration - step->at - part.delay;
    if (time <= part.duration) Unwind(part, Eased(part.ease, time / std::max(part.duration, kRounding)));
  }
}

void Advance(TweenState& tween, double time);

void Show(TweenState& tween, float progress) {
  const bool backwards = tween.loopType == LoopType::Yoyo && tween.round % 2 == 1;
  const float t = Eased(tween.ease, backwards ? 1 - progress : progress);
  if (tween.write) {
    tween.write(t, tween.heldChannels);
  } else if (backwards) {
    Unwind(tween, t);
  } else {
    // Live is asked before each step because a step's callback may kill the sequence or destroy
    // its owner.
    for (size_t i = 0; i < tween.steps.size() && Live(tween); ++i) {
      Advance(*tween.steps[i].tween, t * tween.duration - tween.steps[i].at);
    }
  }
}

// Brings the tween to a time that counts from the start of its delay.
void Advance(TweenState& tween, double time) {
  time -= tween.delay;
  if (!Live(tween) || time < -kRounding) return;
  if (!tween.started) Begin(tween);

  const bool instant = tween.duration <= kRounding;
  // With duration 0.5, three loops and time 1.2, two rounds are done and progress is 2.4 - 2 =
  // 0.4. An instant tween skips the division and finishes at once, even if it loops forever.
  const int roundsDone = instant ? 0 : static_cast<int>((time + kRounding) / tween.duration);
  const bool finished = instant || (tween.loops != Tween::kForever && roundsDone >= tween.loops);
  for (const int round = finished ? tween.loops - 1 : roundsDone; tween.round < round; ++tween.round) {
    // Rounds that a long frame jumps over are still shown to their end, so the callbacks of a
    // sequence's steps are not lost.
    Show(tween, 1);
    if (!Live(tween)) return;
    Rewind(tween);
  }
  Show(tween, finished ? 1 : static_cast<float>(time / tween.duration - tween.round));
  if (!finished || !Live(tween)) return;
  // Set before the callback, which therefore finds Running false.
  tween.over = true;
  if (tween.onComplete) Guarded(tween.onComplete);
}

bool Touches(const TweenState& tween, const SceneObject& object) {
  return (tween.target && &*tween.target == &object) ||
         std::ranges::any_of(tween.steps, [&](const auto& step) { return Touches(*step.tween, object); });
}

void CollectWriters(TweenState& tween, std::vector<TweenState*>& writers) {
  if (tween.over || !tween.started) return;
  // One that has lost its channels has nothing left to give up.
  if (tween.heldChannels != 0) writers.push_back(&tween);
  for (const TweenState::Step& step : tween.steps) CollectWriters(*step.tween, writers);
}

}  // namespace

Tween detail::StartTween(SceneObject& target, float seconds, const void* subject, unsigned channels,
                         std::function<TweenState::Writer()> begin) {
  auto state = std::make_shared<TweenState>(TweenState{target, subject, channels, std::move(begin)});
  state->duration = std::max(seconds, 0.f);
  Static<Player>().playing.push_back(state);
  return Tween(std::move(state));
}

// Tweens that a callback makes start with the next frame.
void detail::StepTweens() {
  Player& player = Static<Player>();
  const float delta = Time::Delta();
  // The count is fixed beforehand, and the list is indexed afresh each time because a callback may
  // append to it and move its storage.
  for (size_t i = 0, count = player.playing.size(); i < count; ++i) {
    TweenState& tween = *player.playing[i];
    const float seconds = tween.unscaled ? Time::UnscaledDelta() : delta;
    // A sequence advances its own steps. Without elapsed time nothing runs, so even an instant
    // tween waits while its clock stands still.
    if (tween.inSequence || seconds == 0) continue;
    tween.elapsed += seconds;
    if (!Guarded([&] { Advance(tween, tween.elapsed); })) tween.over = true;
  }
  // Steps leave this list but live on through the pointer their sequence holds.
  std::erase_if(player.playing, [](const StatePtr& tween) { return tween->inSequence || !Live(*tween); });
  player.writers.clear();
  for (const StatePtr& tween : player.playing) CollectWriters(*tween, player.writers);
}

Tween Tween::SetDelay(float seconds) const {
  state_->delay = seconds;
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  state_->ease = ease;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  // Any negative count means forever, and zero becomes one.
  state_->loops = count < 0 ? kForever : std::max(count, 1);
  state_->loopType = type;
  return *this;
}

Tween Tween::SetUnscaled() const {
  state_->unscaled = true;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  state_->onComplete = std::move(callback);
  return *this;
}

bool Tween::Running() const { return state_ && Live(*state_); }

void Tween::Kill() const {
  if (state_) state_->over = true;
}

Sequence::Sequence(ObjectArg owner) : Tween(detail::StartTween(*owner, 0).SetEase(Ease::Linear)) {}

Sequence Sequence::Insert(float at, const Tween& step) const {
  step.state_->inSequence = true;
  auto& steps = state_->steps;
  // upper_bound puts a step after those with the same time, so they run in the order they were
  // added.
  steps.insert(std::ranges::upper_bound(steps, at, {}, &TweenState::Step::at), {at, step.state_});
  state_->duration = std::max(state_->duration, at + step.state_->Span());
  return *this;
}

// After a step of 0.5 and an interval of 0.1 the next Append lands at 0.6, and a Join after it
// lands there too.
Sequence Sequence::Append(const Tween& step) const {
  state_->lastAppendedAt = state_->duration;
  return Join(step);
}

Sequence Sequence::Join(const Tween& step) const { return Insert(state_->lastAppendedAt, step); }

Sequence Sequence::AppendInterval(float seconds) const {
  // A Join after an interval starts with the interval, not after it.
  state_->lastAppendedAt = state_->duration;
  state_->duration += seconds;
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  return Append(After(*state_->target, 0, std::move(callback)));
}

// It has no writer and no channels: it only lets time pass until onComplete.
Tween After(ObjectArg owner, float seconds, std::function<void()> callback) {
  return detail::StartTween(*owner, seconds).OnComplete(std::move(callback));
}

void KillTweens(ObjectArg target) {
  for (const StatePtr& tween : Static<Player>().playing) {
    // A sequence with a matching step dies whole. Marking without erasing lets a callback call
    // this while StepTweens walks the list.
    if (!tween->inSequence && Touches(*tween, *target)) tween->over = true;
  }
}

}  // namespace qm
