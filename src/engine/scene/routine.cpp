/*
 * Runs coroutines as stacks of frames, one RoutineRun for each started routine. Awaiting a Routine
 * pushes its frame and awaiting a Wait records it; either way control falls back to Resume, which
 * goes on or leaves the run for a later Step or EndFrame. All runs share one static list, and only
 * EndFrame takes entries out.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/scene/scene_tree.h"

namespace qm {

// A started routine with the routines it is waiting on. Stopping only marks it; its frames are freed later, when none
// of them can be running.
struct detail::RoutineRun {
  RoutineRun(Component& component, Routine started)
      : owner(component), stint(component.Object()), routine(std::move(started)) {
    Push(routine.frame_);
  }

  void Push(Routine::Frame frame) {
    frame.promise().run = this;
    stack.push_back(frame);
  }

  bool Running() const {
    // An empty self alone does not tell a routine that never had an object from one whose object
    // is gone; hasSelf does. One orphaned frame anywhere in the stack ends the whole run.
    const auto orphaned = [](Routine::Frame frame) { return frame.promise().hasSelf && !frame.promise().self; };
    return !stopped && !stack.empty() && stint.Lasts() && std::ranges::none_of(stack, orphaned);
  }

  bool Due(bool endOfFrame) const {
    if (endOfFrame || wait->kind_ == Wait::Kind::EndOfFrame) return endOfFrame && wait->kind_ == Wait::Kind::EndOfFrame;
    // NextFrame rests on this line: its wait of 0 seconds has already run out when it is made, and
    // only the frame number holds it back.
    if (waitingSince == Time::Frame()) return false;
    if (wait->kind_ == Wait::Kind::Condition) return wait->condition_();
    if (wait->kind_ == Wait::Kind::Scaled) return Time::Reached(wait->until_);
    return Time::UnscaledNow() >= wait->until_;
  }

  void Resume() {
    wait = nullptr;
    waitingSince = Time::Frame();
    // Without a wait the loop goes on in the same frame: into a routine just pushed, or back into
    // the caller of one that has ended and been popped.
    do {
      const Routine::Frame frame = stack.back();
      frame.resume();
      if (frame.done()) stack.pop_back();
    } while (!wait && Running());
    // Nobody awaits the outermost routine, so an exception stored in its promise is rethrown here
    // for Guarded to handle.
    if (stack.empty()) Guarded([&] { routine.await_resume(); });
  }

  Ref<Component> owner;
  Stint stint;
  Routine routine;
  std::vector<Routine::Frame> stack;  // outermost first
  const Wait* wait = nullptr;         // lives in the innermost frame
  std::int64_t waitingSince = 0;
  bool stopped = false;
};

namespace {

using Runs = std::vector<std::shared_ptr<detail::RoutineRun>>;

void ResumeDue(bool endOfFrame) {
  Runs& runs = Static<Runs>();
  // Resuming may start routines, which grows the list. The new ones have already run to their
  // first wait and are left out of this pass.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    detail::RoutineRun& run = *runs[i];
    if (!run.Running()) continue;
    const bool sound = Guarded([&] {
      if (run.Due(endOfFrame)) run.Resume();
    });
    run.stopped |= !sound;
  }
}

}  // namespace

void Routine::await_suspend(Frame caller) const { caller.promise().run->Push(frame_); }

void Routine::await_resume() const {
  if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

bool RoutineHandle::Running() const {
  const auto run = run_.lock();
  return run && run->Running();
}

void RoutineHandle::Stop() const {
  if (const auto run = run_.lock()) run->stopped = true;
}

Wait::Wait(Kind kind, double seconds, std::function<bool()> condition)
    : kind_(kind),
      until_(seconds + (kind == Kind::Scaled ? Time::Now() : Time::UnscaledNow())),
      condition_(std::move(condition)) {}

void Wait::await_suspend(Routine::Frame frame) const { frame.promise().run->wait = this; }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!Object().ActiveInHierarchy()) return {};
  const auto run = std::make_shared<detail::RoutineRun>(*this, std::move(routine));
  // Listed before it first runs, so that StopAllRoutines finds it even when called from inside the
  // routine.
  Static<Runs>().push_back(run);
  run->Resume();
  return RoutineHandle(run);
}

void Component::StopAllRoutines() {
  for (const auto& run : Static<Runs>()) run->stopped |= run->owner.Get() == this;
}

void Routines::Step() { ResumeDue(/*endOfFrame=*/false); }

void Routines::EndFrame() {
  ResumeDue(/*endOfFrame=*/true);
  // They are freed outside the list, because the destructor of a local may start another routine.
  Runs ended;
  for (auto& run : Static<Runs>()) {
    // Moving leaves a null in the list, which the erase below clears away before ended goes out of
    // scope.
    if (!run->Running()) ended.push_back(std::move(run));
  }
  std::erase(Static<Runs>(), nullptr);
}

}  // namespace qm
