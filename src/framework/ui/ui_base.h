// Base of every window and interface item. Any descendant can be reached by name (one that is missing throws); it also
// keeps the items and listeners that it makes, so that all of them can be dropped at once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/global_event.h"

namespace qm {

class Canvas;
class InputEventRegisterInfo;
class InputField;
class InputUIOnClickEvent;
class ScrollRect;
class Toggle;
template <class Event>
class InputEventHandle;

class UIBase : public Component {
 public:
  using ClickHandle = InputEventHandle<InputUIOnClickEvent>;
  using Registration = std::shared_ptr<InputEventRegisterInfo>;

  void Init(int id);
  void DestroyUI();

  const std::string& UIName() const { return name_.empty() ? Object().Name() : name_; }
  int UIID() const { return id_; }
  std::string UIEventKey() const { return UIName() + std::to_string(id_); }

  // Named children. Child<T>(name) gives any other component.
  void CreateObjectTable();  // notes where every descendant rests; Init does so
  void ClearObject();        // forgets those that have been destroyed
  bool HaveObject(std::string_view name) const { return static_cast<bool>(Object().Find(name)); }
  Ref<SceneObject> GetChildObject(std::string_view name) const;
  Vec2 GetChildPosition(std::string_view name) const;  // the anchored position that it had at Init
  Vec2 GetPosition(std::string_view name, bool islocal) const;
  Ref<Text> GetText(std::string_view name) const { return Get<Text>("GetText", name); }
  Ref<Image> GetImage(std::string_view name) const { return Get<Image>("GetImage", name); }
  Ref<Button> GetButton(std::string_view name) const { return Get<Button>("GetButton", name); }
  Ref<UIBase> GetUIBase(std::string_view name) const { return Get<UIBase>("GetUIBase", name); }
  Ref<InputField> GetInputField(std::string_view name) const;
  Ref<ScrollRect> GetScrollRect(std::string_view name) const;
  Ref<Toggle> GetToggle(std::string_view name) const;
  Ref<Canvas> GetCanvas(std::string_view name) const;
  Sprite GetSprite(std::string_view name) const { return Get<Image>("GetSprite", name)->GetSprite(); }
  // An object is its own rectangle, a Text stands in the world too, and an Image is also the raw picture and the bar.
  SceneObject& RectTransform() const { return Object(); }
  Ref<SceneObject> GetRectTransform(std::string_view name) const { return GetChildObject(name); }
  Ref<Text> GetTextMesh(std::string_view name) const { return Get<Text>("GetTextMesh", name); }
  Ref<Image> GetRawImage(std::string_view name) const { return Get<Image>("GetRawImage", name); }
  Ref<Image> GetSlider(std::string_view name) const { return Get<Image>("GetSlider", name); }

  void SetText(std::string_view name, std::string_view content);  // a backslash and an n break the line
  void SetTextByLangeage(std::string_view name, std::string_view contentID,
                         const std::vector<std::string>& params = {});
  void SetTextByLangeage(std::string_view name, std::string_view moduleName, std::string_view contentID,
                         const std::vector<std::string>& params);
  void SetMeshText(std::string_view name, std::string_view content) { GetTextMesh(name)->SetText(content); }
  void SetInputText(std::string_view name, std::string content);
  void SetTextColor(std::string_view name, Color color) { GetText(name)->SetColor(color); }
  void SetImageColor(std::string_view name, Color color) { GetImage(name)->SetColor(color); }
  void SetImageAlpha(std::string_view name, float alpha) { GetImage(name)->SetAlpha(alpha); }
  void SetSlider(std::string_view name, float value) { GetSlider(name)->SetFillAmount(value); }
  void SetActive(std::string_view name, bool isShow) { GetChildObject(name)->SetActive(isShow); }
  void SetEnabeled(std::string_view name, bool enable) { GetButton(name)->SetEnabled(enable); }
  void SetButtonInteractable(std::string_view name, bool enable) { GetButton(name)->SetInteractable(enable); }
  void SetWidth(std::string_view name, float width, float height);
  void SetRectWidth(std::string_view name, float margin, float height) { SetWidth(name, -2 * margin, height); }
  void SetPosition(std::string_view name, Vec2 position, bool islocal);
  void SetAnchoredPosition(std::string_view name, Vec2 position);
  void SetScale(std::string_view name, Vec2 scale) { GetChildObject(name)->SetScale(scale); }
  void SetSizeDelta(float width, float height) { Object().SetSizeDelta({width, height}); }

  // Items: UIs made from templates under this one. They are found by their objects' names.
  Ref<UIBase> CreateItem(std::string_view itemName, std::string_view parentName);
  Ref<UIBase> CreateItem(Template source, const Ref<SceneObject>& parent);
  Ref<UIBase> GetItem(std::string_view itemName) const;  // or a path, such as "Row[1].Cell[0]"
  Ref<UIBase> GetItemByIndex(std::string_view itemName, int index) const;
  Ref<UIBase> GetItemByKey(std::string_view uiEventKey) const;
  bool GetItemIsExist(std::string_view itemName) const;
  void DestroyItem(UIBase& item, float delay = 0);
  void CleanItem();

  // Listeners, which last until RemoveAllListener: for a window, until it closes.
  void AddEventListener(const EventKey& key, std::function<void()> handler);
  void AddEventListener(const EventKey& key, const EventHandle& handle);
  void AddOnClickListener(std::string_view buttonName, const ClickHandle& callback, std::string_view parm = "");
  void AddOnClickListenerByCreate(Button& button, std::string_view compName, const ClickHandle& callback,
                                  std::string_view parm = "");
  // These two throw when there is no such listener.
  void RemoveOnClickListener(std::string_view buttonName, const ClickHandle& callback, std::string_view parm = "");
  Registration GetClickRegisterInfo(std::string_view buttonName, const ClickHandle& callback,
                                    std::string_view parm = "") const;
  Registration GetRegister(std::string_view eventKey) const;  // null when there is none
  virtual void RemoveAllListener();

  // Guide mode raises an object above a tutorial's overlay.
  void SetGuideMode(ObjectArg object, int order);
  void SetGuideMode(const char* name, int order) { SetGuideMode(GetChildObject(name), order); }
  void SetItemGuideMode(std::string_view itemName, int order) { SetGuideMode(GetItem(itemName), order); }
  void SetItemGuideModeByIndex(std::string_view itemName, int index, int order);
  void SetSelfGuideMode(int order) { SetGuideMode(Object(), order); }
  void CancelGuideModel(ObjectArg object);
  void ClearGuideModel();

 private:
  struct GuideChangeData {
    Ref<SceneObject> object;
    std::optional<int> oldLayer;
    std::optional<int> oldOrder;
  };

  virtual void OnInit() {}
  virtual void OnUIDestroy() {}

  template <class T>
  Ref<T> Get(std::string_view getter, std::string_view name) const {
    Ref<T> component = GetChildObject(name)->TryGet<T>();
    if (!component) ThrowMissing(getter, name);
    return component;
  }
  [[noreturn]] void ThrowMissing(std::string_view getter, std::string_view name) const;
  void RecordPositions(const SceneObject& parent);
  Ref<UIBase> FindItem(std::string_view itemName, int index) const;

  int id_ = -1;
  std::string name_;
  std::vector<std::pair<Ref<SceneObject>, Vec2>> restingPositions_;
  std::vector<Ref<UIBase>> items_;
  int nextItemId_ = 0;
  std::vector<std::pair<EventKey, EventHandle>> eventListeners_;
  std::vector<Registration> inputListeners_;
  std::vector<GuideChangeData> guides_;
};

}  // namespace qm
