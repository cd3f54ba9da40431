/*
 * Once a frame, InputRouter::Step takes in the queued raw input, updates the state that the Input
 * functions read, and runs at most one of Press, Release and Move. These look up the object under
 * the pointer, climb from it to the nearest one with handlers, and call them through Tell. Press
 * sets hit_, pressed_ and inside_; Move and Release work from them, and Release clears the objects
 * again. Everything is kept in one static InputRouter, whose routing flag EventSystem switches.
 */
#include "engine/ui/input.h"

#include <algorithm>

#include "engine/core/statics.h"
#include "engine/draw/renderer.h"
#include "engine/draw/scene_walk.h"
#include "engine/ui/button.h"
#include "engine/ui/input_router.h"
#include "engine/ui/scroll_rect.h"

namespace qm {
namespace {

constexpr float kDragThreshold = 12;

template <class Handler>
void Tell(const Ref<SceneObject>& object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  // Checked anew at each call, so an object that is switched off in OnPointerUp gets no
  // OnPointerClick.
  if (!object || !object->ActiveInHierarchy()) return;
  for (Handler* handler : SceneWalk::Enabled<Handler>(*object)) Guarded([&] { (handler->*hook)(event); });
}

// The object itself or its nearest ancestor that is wanted.
template <class Wanted>
Ref<SceneObject> Nearest(Ref<SceneObject> object, Wanted wanted) {
  // Just the starting object is tested here; the climb does not test the ancestors.
  if (object && !object->Interactable()) return {};
  while (object && !wanted(*object)) object = object->Parent();
  return object;
}

Ref<SceneObject> ListenerOf(const Ref<SceneObject>& hit) {
  const Ref<SceneObject> listener =
      Nearest(hit, [](const SceneObject& object) { return !SceneWalk::Enabled<PointerHandler>(object).empty(); });
  const Ref<Button> button = listener ? listener->TryGet<Button>() : nullptr;
  // A button that is not interactable ends the search with nothing, so the press does not pass to
  // a listener above it.
  return button && !button->Interactable() ? nullptr : listener;
}

}  // namespace

Vec2 Input::PointerPosition() { return Static<InputRouter>().pointer.position; }
bool Input::PointerHeld() { return Static<InputRouter>().held; }
bool Input::PointerDown() { return Static<InputRouter>().wentDown; }
bool Input::PointerUp() { return Static<InputRouter>().wentUp; }
bool Input::KeyDown(Key key) { return std::ranges::count(Static<InputRouter>().keyboard.keys, key) > 0; }
const std::string& Input::TypedText() { return Static<InputRouter>().keyboard.text; }

Ref<SceneObject> Input::ObjectAt(Vec2 screenPoint) {
  const std::vector<SceneWalk::Visit> visits = SceneWalk::BackToFront();
  for (auto visit = visits.rbegin(); visit != visits.rend(); ++visit) {
    if (!visit->clip.Contains(screenPoint)) continue;
    SceneObject& object = *visit->object;
    const Vec2 local = visit->toScreen.Inverse() * screenPoint;
    if (object.LocalRect().Contains(local) && !SceneWalk::Enabled<HitArea>(object).empty()) return object;
    for (const Renderer* renderer : SceneWalk::Enabled<Renderer>(object)) {
      if (renderer->Hit(local)) return object;
    }
  }
  return {};
}

void EventSystem::OnEnable() { Static<InputRouter>().routing = true; }

// A press already under way still gets its moves and its release, but no click.
void EventSystem::OnDisable() { Static<InputRouter>().routing = false; }

void InputRouter::Step() {
  using Kind = PointerChange::Kind;
  keyboard = std::exchange(queuedKeyboard, {});
  wentDown = wentUp = false;
  const Vec2 before = pointer.position;
  // Stops at the first press or release, so a quick tap whose two changes arrive together is
  // spread over two frames and both can be polled.
  while (!queuedPointer.empty() && !wentDown && !wentUp) {
    const PointerChange change = queuedPointer.front();
    pointer.position = change.position;
    // The last stretch of a quick flick gets a frame of its own, in which the pointer is still held.
    if (change.kind == Kind::Release && held && change.position != before) break;
    queuedPointer.pop_front();
    wentDown = change.kind == Kind::Press && !held;
    wentUp = change.kind == Kind::Release && held;
  }
  pointer.delta = pointer.position - before;

  if (wentDown) {
    Press();
  } else if (wentUp) {
    Release();
  } else if (held && pointer.delta != Vec2()) {
    Move();
  }
  // The notches are taken even while routing is off, so they don't pile up and scroll later.
  if (const float notches = std::exchange(queuedWheel, 0); notches != 0 && routing) TurnWheel(notches);
}

void InputRouter::HideFromPolling() {
  // held stays as it is, because Step needs it to recognise the release.
  keyboard = {};
  wentDown = false;
}

void InputRouter::Press() {
  held = inside_ = true;
  pointer.pressPosition = pointer.position;
  hit_ = routing ? Input::ObjectAt(pointer.position) : nullptr;
  pressed_ = ListenerOf(hit_);
  Tell(pressed_, &PointerHandler::OnPointerDown, pointer);
}

void InputRouter::Move() {
  // The exit is told once per press. Coming back does not undo it, yet a release over the object
  // still clicks.
  if (pressed_ && ListenerOf(Input::ObjectAt(pointer.position)) != pressed_) Leave();

  const Vec2 way = pointer.position - pointer.pressPosition;
  // Measured from the press, not from the last frame: (8, 8) is about 11.3 and waits, (8, 9) is
  // about 12.04 and starts. Emptying hit_ means a press gets one chance to become a drag, even if
  // nobody accepts it.
  if (hit_ && Length(way) >= kDragThreshold) {
    dragged_ = Nearest(std::exchange(hit_, nullptr), [way](const SceneObject& object) {
      const std::vector<DragHandler*> handlers = SceneWalk::Enabled<DragHandler>(object);
      const auto accepts = [way](const DragHandler* handler) { return handler->AcceptsDrag(way); };
      return !handlers.empty() && std::ranges::all_of(handlers, accepts);
    });
    // When another object takes the drag, the pressed one is let go here and can't be clicked
    // later. An object that handles both keeps its press.
    if (dragged_ && dragged_ != pressed_) {
      Tell(pressed_, &PointerHandler::OnPointerUp, pointer);
      Leave();
      pressed_ = nullptr;
    }
    Tell(dragged_, &DragHandler::OnBeginDrag, pointer);
  }
  Tell(dragged_, &DragHandler::OnDrag, pointer);
}

void InputRouter::Release() {
  held = false;
  // Decided before any handler runs, since OnPointerUp may change what lies under the pointer.
  const bool over = pressed_ && routing && ListenerOf(Input::ObjectAt(pointer.position)) == pressed_;
  Tell(pressed_, &PointerHandler::OnPointerUp, pointer);
  if (over) {
    Tell(pressed_, &PointerHandler::OnPointerClick, pointer);
  } else {
    Leave();
  }
  Tell(dragged_, &DragHandler::OnEndDrag, pointer);
  hit_ = pressed_ = dragged_ = nullptr;
}

void InputRouter::Leave() {
  if (std::exchange(inside_, false)) Tell(pressed_, &PointerHandler::OnPointerExit, pointer);
}

// The search is run for its side effect: it climbs until a ScrollRect takes the turn, so nested
// views don't scroll together.
void InputRouter::TurnWheel(float notches) const {
  Nearest(Input::ObjectAt(pointer.position), [notches](const SceneObject& object) {
    return std::ranges::any_of(SceneWalk::Enabled<ScrollRect>(object),
                               [notches](ScrollRect* view) { return view->OnWheel(notches); });
  });
}

}  // namespace qm
