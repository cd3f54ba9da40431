// The three components on the window manager's root object, "UI/UIManager". Only UIManager uses them.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/ui/ui_window_base.h"

namespace qm {

// One set of layers: a child of the root that holds a parent for every layer type.
struct UICameraData {
  std::string key;
  Ref<SceneObject> root;
  std::array<Ref<SceneObject>, 5> parents;  // by UIType
};

// Where windows are put. "UICameraList" names the sets of layers; the first is the default.
class UILayerManager : public Component {
 public:
  // An empty key means the window's own.
  void SetLayer(UIWindowBase& ui, std::string_view cameraKey = "") const;
  // An empty key means the default; an unknown one throws.
  const UICameraData& GetUICameraDataByKey(std::string_view key) const;
  const std::vector<UICameraData>& UICameraList() const { return cameras_; }

 private:
  void Configure(const Props& props) override;

  std::vector<UICameraData> cameras_;
};

// A stack of windows for each layer type but GameUI.
class UIStackManager : public Component {
 public:
  void OnUIOpen(UIWindowBase& ui);
  void OnUIClose(UIWindowBase& ui) { std::erase(stacks_[ui.Type()], Ref<UIWindowBase>(ui)); }
  Ref<UIWindowBase> Top(UIType uiType);        // always empty for GameUI
  Ref<UIWindowBase> GetLastUI(UIType uiType);  // throws for GameUI
  void CloseLastUIWindow(UIType uiType);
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

  static void EndEnterAnim(UIWindowBase& ui, const UICallBack& callback);
  static void EndPauserAnim(UIWindowBase& ui);
  static void EndExitAnim(UIWindowBase& ui, const UICallBack& callback);

  Routine Run(Ref<UIWindowBase> ui, Animation animation, UICallBack onComplete);
};

}  // namespace qm
