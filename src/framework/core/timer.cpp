/*
 * Keeps one shared list of timers, which Step walks on each update once Init has connected it.
 * Advance adds the frame's time to a running timer, and CompleteTimer makes the call and decides
 * whether it was the last. Ending a timer, by handle, by name or all at once, only marks it; Step
 * drops the marked ones, and those whose owner is gone, after its walk. Lookups by name therefore
 * skip what is listed but no longer running.
 */
#include "framework/core/timer.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/time.h"
#include "framework/core/application_manager.h"

namespace qm {

struct TimerEvent {
  Owner owner;
  std::string name;
  TimerCallBack callBack;
  float interval = 0;
  int repeatCount = 0;
  bool ignoresTimeScale = false;
  int callsMade = 0;
  float elapsed = 0;
  bool ended = false;

  bool Running() const { return !ended && owner; }
  void CallBackTimer() const {
    if (callBack) Guarded(callBack);
  }
  // With repeatCount 0 nothing is counted, so 0 == 0 ends the timer after one call; with 3 it ends
  // when callsMade reaches 3; with kEndless the count stays 0 and never equals -1. Time beyond the
  // interval is dropped, not carried into the next round.
  void CompleteTimer() {
    CallBackTimer();
    elapsed = 0;
    if (repeatCount > 0) ++callsMade;
    if (callsMade == repeatCount) ended = true;
  }
  void ResetTimer() {
    callsMade = 0;
    elapsed = 0;
  }
};

namespace {

// Six frames of 1/60 s are 0.1 s, however their sum is rounded.
constexpr float kRounding = 1e-5f;

// A timer that has ended stays listed until the step is over, so callbacks never disturb the walk.
std::vector<TimerHandle>& Timers() {
  struct State {
    std::vector<TimerHandle> timers;
  };
  return Static<State>().timers;
}

// Matches come in the order they were made. An empty name finds nothing, since that is what
// unnamed timers carry. The handles are copies, so callbacks may change the list while a caller
// goes through them.
std::vector<TimerHandle> Named(std::string_view name) {
  std::vector<TimerHandle> found;
  for (const TimerHandle& timer : Timers()) {
    if (timer->Running() && !name.empty() && timer->name == name) found.push_back(timer);
  }
  return found;
}

void End(TimerEvent& timer, bool isCallBack) {
  if (!timer.Running()) return;
  // Marked before the call, so a callback that destroys its own timer finds it ended and is not
  // called twice.
  timer.ended = true;
  if (isCallBack) timer.CallBackTimer();
}

void Advance(TimerEvent& timer) {
  timer.elapsed += timer.ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
  if (timer.elapsed + kRounding >= timer.interval) timer.CompleteTimer();
}

void Step() {
  std::vector<TimerHandle>& timers = Timers();
  // By index: a timer that a callback adds is stepped in the same pass.
  for (size_t index = 0; index < timers.size(); ++index) {
    // Advance gets the event itself, which stays in place when a callback makes the vector grow.
    if (timers[index]->Running()) Advance(*timers[index]);
  }
  std::erase_if(timers, [](const TimerHandle& timer) { return !timer->Running(); });
}

bool CheckRunning(const TimerHandle& timer, std::string_view operation) {
  if (Timer::IsRunning(timer)) return true;
  Debug::Error("Timer {} error: dont exist timer {}", operation, timer ? timer->name : "");
  return false;
}

}  // namespace

void Timer::Init() { ApplicationManager::Callbacks().onUpdate.Connect(Step); }

TimerHandle Timer::AddTimer(Owner owner, float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                            std::string timerName, TimerCallBack callBack) {
  return Timers().emplace_back(std::make_shared<TimerEvent>(TimerEvent{
      std::move(owner), std::move(timerName), std::move(callBack), spaceTime, callBackCount, isIgnoreTimeScale}));
}

TimerHandle Timer::DelayCallBack(Owner owner, float delayTime, TimerCallBack callBack, bool isIgnoreTimeScale) {
  return AddTimer(std::move(owner), delayTime, isIgnoreTimeScale, 0, "", std::move(callBack));
}

TimerHandle Timer::CallBackOfIntervalTimer(Owner owner, float spaceTime, TimerCallBack callBack, int callBackCount,
                                           bool isIgnoreTimeScale, std::string timerName) {
  return AddTimer(std::move(owner), spaceTime, isIgnoreTimeScale, callBackCount, std::move(timerName),
                  std::move(callBack));
}

void Timer::DestroyTimer(const TimerHandle& timer, bool isCallBack) {
  if (CheckRunning(timer, "DestroyTimer")) End(*timer, isCallBack);
}

void Timer::DestroyTimer(std::string_view timerName, bool isCallBack) {
  for (const TimerHandle& timer : Named(timerName)) End(*timer, isCallBack);
}

void Timer::DestroyAllTimer(bool isCallBack) {
  // Walks a copy, because a final call may add timers and move the list. What those calls have
  // added is then ended, uncalled, by the second loop.
  for (const TimerHandle& timer : std::vector(Timers())) End(*timer, isCallBack);
  for (const TimerHandle& addedMeanwhile : Timers()) addedMeanwhile->ended = true;
}

void Timer::ResetTimer(const TimerHandle& timer) {
  if (CheckRunning(timer, "ResetTimer")) timer->ResetTimer();
}

void Timer::ResetTimer(std::string_view timerName) {
  for (const TimerHandle& timer : Named(timerName)) ResetTimer(timer);
}

bool Timer::IsRunning(const TimerHandle& timer) { return timer && timer->Running(); }

bool Timer::GetIsExistTimer(std::string_view timerName) { return !Named(timerName).empty(); }

TimerHandle Timer::GetTimer(std::string_view timerName) {
  const std::vector<TimerHandle> found = Named(timerName);
  if (found.empty()) throw std::out_of_range(fmt::format("Get Timer  Exception not find ->{}<-", timerName));
  return found.front();
}

}  // namespace qm
