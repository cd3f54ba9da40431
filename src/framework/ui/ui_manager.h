// Opens and closes windows. Each layer type but GameUI is a stack: a window that opens pauses the one below it, and
// one that closes with its animation brings that back. Closed windows are kept, hidden, for reuse.
//
//   UIManager::OpenUIWindow<SettingWindow>();
//   UIManager::OpenUIAsync<BuyPropWindow>([id](BuyPropWindow& window) { window.InitBuyProp(id); });
//   UIManager::OpenUIWindow("ShopWindow");  // by name, which needs no header
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/ui_window_base.h"

namespace qm {

class Camera;

class UIManager {
 public:
  static void Init();
  static void InitAsync();  // the same after a load in the background

  // Readies the pictures of a window that is about to open, and of the templates that it puts on show, ahead of the
  // frame that first shows them.
  static void ExpectUIWindow(std::string_view UIName, std::initializer_list<std::string_view> shown = {});
  // The callback runs when the enter animation is done. Refuses, with an empty result and no callback, when a window
  // of that name is the top one of the Normal layer.
  static Ref<UIWindowBase> OpenUIWindow(std::string_view UIName, UICallBack callback = {});
  template <class T>
  static Ref<T> OpenUIWindow(std::function<void(T&)> callback = {}) {
    return OpenUIWindow(NameOf<T>(), Typed(std::move(callback))).template As<T>();
  }
  // The same after a load in the background, which takes a frame.
  static void OpenUIAsync(std::string_view UIName, UICallBack callback = {});
  template <class T>
  static void OpenUIAsync(std::function<void(T&)> callback = {}) {
    OpenUIAsync(NameOf<T>(), Typed(std::move(callback)));
  }
  // 1 is the star chest, 2 the level chest and 3 the time-limited chest.
  static void OpenTreasureChest(int type);
  // Set in src/app: hands the type to the chest window once that is open.
  static std::function<void(UIWindowBase& window, int type)>& InitTreasureChestHook();

  // Throws when that window is not open. Without the animation nothing is resumed and the callback is not called.
  static void CloseUIWindow(UIWindowBase& UI, bool isPlayAnim = true, UICallBack callback = {});
  // The newest of that name; nothing when none is open.
  static void CloseUIWindow(std::string_view UIName, bool isPlayAnim = true, UICallBack callback = {});
  template <class T>
  static void CloseUIWindow(bool isPlayAnim = true, UICallBack callback = {}) {
    CloseUIWindow(NameOf<T>(), isPlayAnim, std::move(callback));
  }
  static void CloseAllUI(bool isPlayAnim = false);
  // The back key: OnClickClose of the layer's top window, unless that is closing already.
  static void CloseLastUI(UIType uiType = UIType::Normal);

  // The newest open, or hidden, window of that name.
  static Ref<UIWindowBase> GetUI(std::string_view UIName);
  static Ref<UIWindowBase> GetHideUI(std::string_view UIName);
  template <class T>
  static Ref<T> GetUI() {
    return GetUI(NameOf<T>()).template As<T>();
  }
  template <class T>
  static Ref<T> GetHideUI() {
    return GetHideUI(NameOf<T>()).template As<T>();
  }
  // A window stays on its stack until its exit animation is done.
  static Ref<UIWindowBase> GetLastUI(UIType uiType = UIType::Normal);
  static int GetNormalUICount();
  static bool IsHasUIShowing();
  static std::vector<Ref<UIWindowBase>> OpenWindows();  // topmost last
  static Ref<UIWindowBase> GetUIWindowByEventKey(std::string_view eventKey);
  static Ref<UIBase> GetUIBaseByEventKey(std::string_view eventKey);

  // Makes a hidden window ahead of its first opening.
  static Ref<UIWindowBase> CreateUIWindow(std::string_view UIName);
  template <class T>
  static Ref<T> CreateUIWindow() {
    return CreateUIWindow(NameOf<T>()).template As<T>();
  }

  // Showing and hiding, which leave the stacks alone.
  static Ref<UIWindowBase> ShowUI(UIWindowBase& ui);
  static Ref<UIWindowBase> HideUI(UIWindowBase& ui);
  static Ref<UIWindowBase> ShowUI(std::string_view UIName) { return ShowUI(*GetUI(UIName)); }
  static Ref<UIWindowBase> HideUI(std::string_view UIName) { return HideUI(*GetUI(UIName)); }
  static void ShowOtherUI(std::string_view UIName);
  static void HideOtherUI(std::string_view UIName);

  static void DestroyUI(UIWindowBase& UI);
  static void DestroyAllActiveUI();
  static void DestroyAllHideUI();
  static void DestroyAllUI();

  static void SetEventSystemEnable(bool enable);
  static std::vector<std::string> GetCameraNames();
  // Every set of layers lies on a canvas, which the scene's camera shows; empty in a scene without one.
  static Ref<Camera> GetCamera(std::string_view cameraKey);
  static void ChangeUICamera(UIWindowBase& ui, std::string_view cameraKey);
  static void ResetUICamera(UIWindowBase& ui) { ChangeUICamera(ui, ui.CameraKey()); }

 private:
  static void FinishClose(UIWindowBase& UI);

  template <class T>
  static std::string NameOf() {
    return TypeName(typeid(T));
  }
  template <class T>
  static UICallBack Typed(std::function<void(T&)> callback) {
    if (!callback) return {};
    return [callback = std::move(callback)](UIWindowBase& window) { callback(dynamic_cast<T&>(window)); };
  }
};

}  // namespace qm
