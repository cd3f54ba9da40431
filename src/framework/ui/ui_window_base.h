// Base of every pop-up. The window N is the template "UI/N/N", whose root carries the component N; UIManager makes it
// on first use and keeps it for the next. A window binds its buttons in Awake and fills itself in OnOpen.
//
// Template fields, all optional (a subclass with a Configure of its own calls this one's):
//   "layer"           "GameUI", "Fixed", "Normal" (the default), "TopBar" or "PopUp"
//   "popIn"           false: it enters without the pop of its root
//   "hideWhenPaused"  false: it stays in view under a window that opens above it
//   "root", "mask"    the names of its body and its backdrop, when they are not "Root" and "Mask"
//   "cameraKey"       the set of layers that it opens in, when that is not the first
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/ui_base.h"

namespace qm {

class UIWindowBase;

enum class UIType { GameUI, Fixed, Normal, TopBar, PopUp };

using UICallBack = std::function<void(UIWindowBase& window)>;
// What an animation calls, once, when the window manager may go on.
using UIAnimCallBack = std::function<void()>;

class UIWindowBase : public UIBase {
 public:
  enum class WindowStatus { Create, Open, Close, OpenAnim, CloseAnim, Pause, Hide };

  UIType Type() const { return type_; }
  WindowStatus Status() const { return status_; }
  // From its opening until it is asked to close, paused or not.
  bool IsOpen() const { return open_; }
  const std::string& CameraKey() const { return cameraKey_; }

  // The close button and the back key. Closes with the exit animation.
  virtual void OnClickClose();
  // A tap beside the panel: the button sound, then OnClickClose.
  virtual void OnClickNull();
  virtual void Show() { Object().SetActive(true); }
  virtual void Hide() { Object().SetActive(false); }

  using UIBase::AddEventListener;
  // Has the event call Refresh, until the window closes.
  void AddEventListener(const EventKey& key);
  void Refresh();
  void RemoveAllListener() override;

  // These slide a child between its resting place and the outside of the screen. Only MoveOutByRigth hides the window
  // afterwards.
  void MoveInByUp(std::string_view name, float time);
  void MoveInByDown(std::string_view name, float time);
  void MoveInByLeft(std::string_view name, float time);
  void MoveInByRigth(std::string_view name, float time);
  void MoveOutByUp(std::string_view name, float time);
  void MoveOutByDown(std::string_view name, float time);
  void MoveOutByLeft(std::string_view name, float time);
  void MoveOutByRigth(std::string_view name, float time);

 protected:
  void Configure(const Props& props) override;

  // The window manager runs these, so they go on while the window is hidden. An override ends by calling done, or with
  // `co_await UIWindowBase::EnterAnim(done)`.
  virtual Routine EnterAnim(UIAnimCallBack done);   // starts the pop, calls OnShow and is done at once
  virtual Routine PauserAnim(UIAnimCallBack done);  // is done at once, and hides the window
  virtual Routine ExitAnim(UIAnimCallBack done);    // is done at once

  // Empty when the template has no such child.
  Ref<SceneObject> UIRoot() const { return Object().Find(rootName_); }
  Ref<SceneObject> BgMask() const { return Object().Find(maskName_); }

 private:
  friend class UIManager;
  friend class UIAnimManager;

  virtual void OnOpen() {}   // before the enter animation
  virtual void OnClose() {}  // after the exit animation
  virtual void OnHide() {}
  virtual void OnShow() {}  // whenever it becomes the top window, again or for the first time
  virtual void OnRefresh() {}
  virtual void OnCompleteEnterAnim() {}
  virtual void OnCompletePauserAnim() {}
  virtual void OnCompleteExitAnim() {}

  UIType type_ = UIType::Normal;
  WindowStatus status_ = WindowStatus::Create;
  bool open_ = false;
  bool popIn_ = true;
  bool hideWhenPaused_ = true;
  std::string cameraKey_;
  std::string rootName_ = "Root";
  std::string maskName_ = "Mask";
  std::vector<EventKey> refreshEvents_;
};

// An empty window that takes every touch while it is open.
class UIMaskWindow : public UIWindowBase {};

}  // namespace qm
