#include "framework/ui/ui_root.h"

#include <algorithm>

#include "framework/ui/ui_system_event.h"

namespace qm {

using WindowStatus = UIWindowBase::WindowStatus;

void UILayerManager::Configure(const Props& props) {
  props.Read("UICameraList", cameraKeys_);
  if (cameraKeys_.empty()) props.Fail("UICameraList", "is null !");
}

void UILayerManager::SetLayer(UIWindowBase& ui, std::string_view cameraKey) const {
  constexpr std::string_view kParents[] = {"GameUI", "Fixed", "Normal", "TopBar", "PopUp"};
  if (cameraKey.empty()) cameraKey = ui.CameraKey();
  if (cameraKey.empty()) cameraKey = cameraKeys_.front();
  if (std::ranges::count(cameraKeys_, cameraKey) == 0) {
    throw ResourceError(fmt::format("Dont Find UILayerData by {}", cameraKey));
  }

  SceneObject& window = ui.Object();
  const Ref<SceneObject> parent = Child(cameraKey)->Child(kParents[static_cast<int>(ui.Type())]);
  if (window.Parent() != parent) window.SetParent(parent);
  window.SetScale(1);
  window.SetSizeDelta({});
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

void UIAnimManager::StartEnterAnim(UIWindowBase& ui, UICallBack callback) {
  UISystemEvent::Dispatch(ui, UIEvent::OnStartEnterAnim);
  ui.Show();
  StartRoutine(Run(ui, &UIWindowBase::EnterAnim, [callback = std::move(callback)](UIWindowBase& window) {
    UISystemEvent::Dispatch(window, UIEvent::OnCompleteEnterAnim);
    window.OnCompleteEnterAnim();
    // One that was paused on its way in must stay so, or nothing would bring it back.
    if (window.status_ != WindowStatus::Pause) window.status_ = WindowStatus::Open;
    if (callback) callback(window);
  }));
}

void UIAnimManager::StartPauseAnim(UIWindowBase& ui) {
  UISystemEvent::Dispatch(ui, UIEvent::OnStartPauseAnim);
  ui.status_ = WindowStatus::Pause;  // at once, so that it comes back even if the window above closes meanwhile
  StartRoutine(Run(ui, &UIWindowBase::PauserAnim, [](UIWindowBase& window) {
    UISystemEvent::Dispatch(window, UIEvent::OnCompletePauseAnim);
    window.OnCompletePauserAnim();
  }));
}

void UIAnimManager::StartExitAnim(UIWindowBase& ui, UICallBack callback) {
  UISystemEvent::Dispatch(ui, UIEvent::OnStartExitAnim);
  StartRoutine(Run(ui, &UIWindowBase::ExitAnim, [callback = std::move(callback)](UIWindowBase& window) {
    UISystemEvent::Dispatch(window, UIEvent::OnCompleteExitAnim);
    Guarded([&] { window.OnCompleteExitAnim(); });
    callback(window);
  }));
}

// An animation that fails counts as done, so that its window is not stuck halfway.
Routine UIAnimManager::Run(Ref<UIWindowBase> ui, Animation animation, UICallBack onComplete) {
  const UIAnimCallBack done = [ui, pending = std::make_shared<UICallBack>(std::move(onComplete))] {
    const UICallBack complete = std::exchange(*pending, nullptr);
    if (complete && ui) Guarded([&] { complete(*ui); });
  };
  try {
    co_await ((*ui).*animation)(done);
  } catch (const std::exception& error) {
    Debug::Write(LogType::Exception, error.what());
    done();
  }
}

}  // namespace qm
