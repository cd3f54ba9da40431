// The three components on the window manager's root object, "UI/UIManager". Only UIManager uses them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/ui/ui_window_base.h"

namespace qm {

// Where windows are put. "UICameraList" names children that each hold a parent for every layer type.
class UILayerManager : public Component {
 public:
  // An empty key means the window's own, and failing that the first.
  void SetLayer(UIWindowBase& ui, std::string_view cameraKey = "") const;
  const std::vector<std::string>& CameraKeys() const { return cameraKeys_; }

 private:
  void Configure(const Props& props) override;

  std::vector<std::string> cameraKeys_;
};

// A stack of windows for each layer type but GameUI.
class UIStackManager : public Component {
 public:
  void OnUIOpen(UIWindowBase& ui);
  void OnUIClose(UIWindowBase& ui) { std::erase(stacks_[ui.Type()], Ref<UIWindowBase>(ui)); }
  Ref<UIWindowBase> Top(UIType uiType);  // always empty for GameUI
  int Count(UIType uiType) { return static_cast<int>(stacks_[uiType].size()); }

 private:
  std::map<UIType, std::vector<Ref<UIWindowBase>>> stacks_;
};

// Runs the windows' animations, and the steps of their life that follow each.
class UIAnimManager : public Component {
 public:
  void StartEnterAnim(UIWindowBase& ui, UICallBack callback = {});
  void StartPauseAnim(UIWindowBase& ui);
  void StartExitAnim(UIWindowBase& ui, UICallBack callback);

 private:
  using Animation = Routine (UIWindowBase::*)(UIAnimCallBack);

  Routine Run(Ref<UIWindowBase> ui, Animation animation, UICallBack onComplete);
};

}  // namespace qm
