/*
 * Finds the layer parents under the window manager's root, puts windows beneath them, keeps a
 * stack per layer type and carries windows through enter, pause and exit. Each start method of
 * UIAnimManager dispatches its start event and launches Run, which awaits the window's animation.
 * The done callback handed to that animation leads to the matching end method, which dispatches
 * the completion event, calls the window's own hook and then sets the status or calls the caller's
 * callback.
 */
#include "framework/ui/ui_root.h"

#include <algorithm>
#include <stdexcept>

#include "framework/ui/ui_system_event.h"

namespace qm {

using WindowStatus = UIWindowBase::WindowStatus;

namespace {

struct LayerParent {
  std::string_view name;
  std::string_view label;  // in the log
};

// In the order of UIType.
constexpr LayerParent kLayerParents[] = {
    {"GameUI", "GameUI"}, {"Fixed", "Fixed"}, {"Normal", "Normal"}, {"TopBar", "Topbar"}, {"PopUp", "popUp"}};

// A missing root or layer is only logged, and the entry is kept with empty references. Without a
// root no layer can be found either, so one bad key logs six errors: one for the root and five for
// the layers.
UICameraData FindLayers(const SceneObject& manager, const std::string& key, size_t index) {
  UICameraData layers{key, manager.Find(key)};
  if (!layers.root) Debug::Error("UILayerManager :Root is null!  key : {} index : {}", key, index);
  for (size_t type = 0; type < layers.parents.size(); ++type) {
    // The position in kLayerParents is also the UIType value that SetLayer later uses as an index,
    // so 2 must stay Normal in the table, the enum and the parents array alike.
    const auto [name, label] = kLayerParents[type];
    if (layers.root) layers.parents[type] = layers.root->Find(name);
    if (!layers.parents[type])
      Debug::Error("UILayerManager :{}LayerParent is null! key : {} index : {}", label, key, index);
  }
  return layers;
}

}  // namespace

void UILayerManager::Configure(const Props& props) {
  for (const std::string& key : props.Require<std::vector<std::string>>("UICameraList")) {
    cameras_.push_back(FindLayers(Object(), key, cameras_.size()));
  }
}

// The first entry serves an empty key, so the order of "UICameraList" matters. The reference
// points into cameras_ and would dangle if the list grew afterwards.
const UICameraData& UILayerManager::GetUICameraDataByKey(std::string_view key) const {
  if (key.empty() && cameras_.empty()) throw ResourceError("UICameraList is null ! ");
  const auto found = key.empty() ? cameras_.begin() : std::ranges::find(cameras_, key, &UICameraData::key);
  if (found == cameras_.end()) throw ResourceError(fmt::format("Dont Find UILayerData by {}", key));
  return *found;
}

void UILayerManager::SetLayer(UIWindowBase& ui, std::string_view cameraKey) const {
  const UICameraData& layers = GetUICameraDataByKey(cameraKey.empty() ? ui.CameraKey() : cameraKey);
  const Ref<SceneObject>& parent = layers.parents[static_cast<int>(ui.Type())];
  SceneObject& window = ui.Object();
  if (window.Parent() != parent) window.SetParent(parent);
  window.SetScale(1);
  window.SetSizeDelta({});
  // A GameUI window keeps its own anchors, position and place among its siblings. The others are
  // stretched over the whole parent, where a size delta of zero means exactly the parent's size,
  // and go last so that they lie above earlier windows.
  if (ui.Type() == UIType::GameUI) return;
  window.SetAnchors({0, 0}, {1, 1});
  window.SetAnchoredPosition({});
  window.SetAsLastSibling();
}

void UIStackManager::OnUIOpen(UIWindowBase& ui) {
  if (ui.Type() != UIType::GameUI) stacks_[ui.Type()].emplace_back(ui);
}

Ref<UIWindowBase> UIStackManager::Top(UIType uiType) {
  return stacks_[uiType].empty() ? nullptr : stacks_[uiType].back();
}

Ref<UIWindowBase> UIStackManager::GetLastUI(UIType uiType) {
  if (uiType == UIType::GameUI) throw std::invalid_argument("CloseLastUIWindow does not support GameUI");
  return Top(uiType);
}

// Looks at the top window alone. One that is playing its exit animation is still on the stack but
// no longer open, so the call does nothing and does not reach the window below.
void UIStackManager::CloseLastUIWindow(UIType uiType) {
  if (const Ref<UIWindowBase> top = GetLastUI(uiType); top && top->IsOpen()) top->OnClickClose();
}

void UIAnimManager::StartEnterAnim(UIWindowBase& ui, UICallBack callback) {
  UISystemEvent::Dispatch(ui, UIEvent::OnStartEnterAnim);
  // Shown before the routine starts, so that the animation begins on an active object.
  ui.Show();
  StartRoutine(Run(ui, &UIWindowBase::EnterAnim, [callback](UIWindowBase& window) { EndEnterAnim(window, callback); }));
}

void UIAnimManager::EndEnterAnim(UIWindowBase& ui, const UICallBack& callback) {
  UISystemEvent::Dispatch(ui, UIEvent::OnCompleteEnterAnim);
  ui.OnCompleteEnterAnim();
  // One that was paused on its way in must stay so, or nothing would bring it back.
  if (ui.status_ != WindowStatus::Pause) ui.status_ = WindowStatus::Open;
  // Comes last, so that the callback sees the final status and may itself close the window or open
  // another.
  if (callback) callback(ui);
}

void UIAnimManager::StartPauseAnim(UIWindowBase& ui) {
  UISystemEvent::Dispatch(ui, UIEvent::OnStartPauseAnim);
  ui.status_ = WindowStatus::Pause;  // at once, so that it comes back even if the window above closes meanwhile
  StartRoutine(Run(ui, &UIWindowBase::PauserAnim, EndPauserAnim));
}

void UIAnimManager::EndPauserAnim(UIWindowBase& ui) {
  UISystemEvent::Dispatch(ui, UIEvent::OnCompletePauseAnim);
  ui.OnCompletePauserAnim();
}

void UIAnimManager::StartExitAnim(UIWindowBase& ui, UICallBack callback) {
  UISystemEvent::Dispatch(ui, UIEvent::OnStartExitAnim);
  StartRoutine(Run(ui, &UIWindowBase::ExitAnim, [callback](UIWindowBase& window) { EndExitAnim(window, callback); }));
}

void UIAnimManager::EndExitAnim(UIWindowBase& ui, const UICallBack& callback) {
  UISystemEvent::Dispatch(ui, UIEvent::OnCompleteExitAnim);
  // Guarded on its own, so that a failure in the window's hook does not keep the callback below
  // from running. That callback is called without a check and must not be empty.
  Guarded([&] { ui.OnCompleteExitAnim(); });
  callback(ui);
}

// An animation that fails counts as done, so that its window is not stuck halfway.
Routine UIAnimManager::Run(Ref<UIWindowBase> ui, Animation animation, UICallBack onComplete) {
  // Copies of done share one pending callback, and the first call through any of them empties it
  // before running it. An animation that calls done and then throws therefore completes once: the
  // catch block calls done again, but finds nothing pending. The step is also skipped when ui has
  // become empty by then.
  const UIAnimCallBack done = [ui, pending = std::make_shared<UICallBack>(std::move(onComplete))] {
    const UICallBack complete = std::exchange(*pending, nullptr);
    if (complete && ui) Guarded([&] { complete(*ui); });
  };
  try {
    // The member pointer still dispatches virtually, so a subclass's override runs. The co_await
    // lies inside the try so that a failure after a suspension is caught too. An animation that
    // returns normally without calling done completes nothing.
    co_await ((*ui).*animation)(done);
  } catch (const std::exception& error) {
    Debug::Write(LogType::Exception, error.what());
    done();
  }
}

}  // namespace qm
