/*
 * Gives windows their default behaviour: reading the template's settings, closing through
 * UIManager, entering, pausing and leaving, refreshing on events and sliding children about. The
 * default animations report done without waiting for any tween, so the manager moves on at once,
 * while subclasses may override them to take longer.
 */
#include "framework/ui/ui_window_base.h"

#include <algorithm>

#include "data/tables.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_system_event.h"

namespace qm {

namespace {

constexpr Vec2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};
constexpr float kOffScreen = 1000;
constexpr float kFarOffScreen = 1200;
constexpr float kWobble = 10;
constexpr float kWobbleTime = 0.1f;

// In from that side, past its place and back.
void MoveIn(UIBase& ui, std::string_view name, Vec2 side, float time) {
  const Ref<SceneObject> child = ui.GetChildObject(name);
  const Vec2 home = ui.GetChildPosition(name);
  const float settleTime = side.x == 0 ? 0.09f : 0.1f;
  // An earlier slide of the same child must end first, or both would move it.
  KillTweens(child);
  // For a child at rest at x = 50 that enters from the left, the path is -950, 50, 60, 40 and back
  // to 50. The wobble adds 0.3 seconds to the given time, or 0.29 for a vertical slide.
  child->SetAnchoredPosition(home + side * kOffScreen);
  Sequence(child)
      .Append(AnchorMoveTo(child, home, time).SetEase(Ease::InOutBack))
      .Append(AnchorMoveTo(child, home - side * kWobble, kWobbleTime).SetEase(Ease::OutBack))
      .Append(AnchorMoveTo(child, home + side * kWobble, kWobbleTime).SetEase(Ease::OutBack))
      .Append(AnchorMoveTo(child, home, settleTime).SetEase(Ease::Linear));
}

// A step back, and out to that side.
Tween MoveOut(UIBase& ui, std::string_view name, Vec2 side, float time, float distance = kOffScreen) {
  const Ref<SceneObject> child = ui.GetChildObject(name);
  const Vec2 home = ui.GetChildPosition(name);
  KillTweens(child);
  // A child at rest at y = 0 that leaves downwards first rises to 10, then goes to -1200. The
  // tween is returned so that a caller can attach a step to its end.
  return Sequence(child)
      .Append(AnchorMoveTo(child, home - side * kWobble, kWobbleTime).SetEase(Ease::OutBack))
      .Append(AnchorMoveTo(child, home + side * distance, time).SetEase(Ease::Linear));
}

}  // namespace

void UIWindowBase::Configure(const Props& props) {
  // The names must stand in the order of UIType.
  props.ReadEnum("layer", type_, {"GameUI", "Fixed", "Normal", "TopBar", "PopUp"});
  props.Read("popIn", popIn_);
  props.Read("hideWhenPaused", hideWhenPaused_);
  props.Read("root", rootName_);
  props.Read("mask", maskName_);
  props.Read("cameraKey", cameraKey_);
}

void UIWindowBase::OnClickClose() {
  // UIManager throws for a window that is not open, so a second tap during the exit animation has
  // to stop here.
  if (open_) UIManager::CloseUIWindow(*this);
}

void UIWindowBase::OnClickNull() {
  AudioPlayManager::PlaySFX2D(AudioKey::button);
  OnClickClose();
}

Routine UIWindowBase::EnterAnim(UIAnimCallBack done) {
  if (const Ref<SceneObject> root = UIRoot(); root && popIn_) {
    Sequence(root)
        .Append(ScaleTo(root, 1.01f, 0.1f))
        .Append(ScaleTo(root, 0.99f, 0.08f))
        .Append(ScaleTo(root, 1, 0.06f).SetEase(Ease::OutCubic));
  }
  // The pop, 0.24 seconds long, is still running at this point. OnShow comes before done so that
  // it precedes OnCompleteEnterAnim and the opener's callback.
  OnShow();
  done();
  co_return;
}

Routine UIWindowBase::PauserAnim(UIAnimCallBack done) {
  // Called before hiding, so OnCompletePauserAnim runs while the window is still in view.
  done();
  if (hideWhenPaused_) Hide();
  co_return;
}

Routine UIWindowBase::ExitAnim(UIAnimCallBack done) {
  done();
  co_return;
}

void UIWindowBase::AddEventListener(const EventKey& key) {
  // A key added twice would otherwise refresh the window twice for each event.
  if (std::ranges::count(refreshEvents_, key) > 0) return;
  refreshEvents_.push_back(key);
  AddEventListener(key, [this] { Refresh(); });
}

void UIWindowBase::Refresh() {
  UISystemEvent::Dispatch(*this, UIEvent::OnRefresh);
  OnRefresh();
}

void UIWindowBase::RemoveAllListener() {
  UIBase::RemoveAllListener();
  // The keys must go together with the listeners. If they stayed, adding the same key at the next
  // opening would be taken for a duplicate, and the window would no longer refresh.
  refreshEvents_.clear();
}

void UIWindowBase::MoveInByUp(std::string_view name, float time) { MoveIn(*this, name, kUp, time); }
void UIWindowBase::MoveInByDown(std::string_view name, float time) { MoveIn(*this, name, kDown, time); }
void UIWindowBase::MoveInByLeft(std::string_view name, float time) { MoveIn(*this, name, kLeft, time); }
void UIWindowBase::MoveInByRigth(std::string_view name, float time) { MoveIn(*this, name, kRight, time); }
void UIWindowBase::MoveOutByUp(std::string_view name, float time) { MoveOut(*this, name, kUp, time); }
void UIWindowBase::MoveOutByDown(std::string_view name, float time) {
  MoveOut(*this, name, kDown, time, kFarOffScreen);
}
void UIWindowBase::MoveOutByLeft(std::string_view name, float time) { MoveOut(*this, name, kLeft, time); }

void UIWindowBase::MoveOutByRigth(std::string_view name, float time) {
  // Hides the whole window, not just the child that slid out, and leaves its status and its place
  // on the stack as they are.
  MoveOut(*this, name, kRight, time).OnComplete([this] { Hide(); });
}

}  // namespace qm
