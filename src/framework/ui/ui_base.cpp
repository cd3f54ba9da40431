/*
 * Looks up descendants by name, builds items from templates and records what has to be undone
 * later: items, listeners and guide changes. Init has to run first, because it sets the id in
 * UIEventKey, and that key goes into the names of items and the sources of click listeners. An
 * item is a UIBase itself, so keys grow by one part per level of nesting. DestroyUI undoes the
 * records and calls OnUIDestroy last.
 */
#include "framework/ui/ui_base.h"

#include <algorithm>
#include <stdexcept>

#include "engine/draw/camera.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "framework/core/common.h"
#include "framework/core/game_object_manager.h"
#include "framework/language/language_manager.h"
#include "framework/ui/toggle.h"
#include "framework/ui/ui_input.h"

namespace qm {

namespace {

constexpr int kGuideLayer = 1;  // that of the windows

// Takes "[2]" off the end of a path's segment.
int TakeIndex(std::string_view& segment) {
  // The index is a single character: "Row[2]" becomes "Row" and gives 2. A segment without that
  // ending, "Row" or "Row[12]", stays as it is and gives 0, the first of that name.
  constexpr size_t kLength = 3;
  if (segment.size() < kLength || !segment.ends_with(']') || segment[segment.size() - kLength] != '[') return 0;
  const int index = segment[segment.size() - 2] - '0';
  segment.remove_suffix(kLength);
  return index;
}

// Looks at direct children only. The index goes down only when the name matches: with children
// Cell, Icon, Cell and index 1, the first Cell lowers it to 0, Icon leaves it alone, and the
// second Cell is returned.
Ref<SceneObject> NthChild(const SceneObject& parent, std::string_view name, int index) {
  for (const Ref<SceneObject>& child : parent.Children()) {
    if (child->Name() == name && index-- == 0) return child;
  }
  return {};
}

// Adding and finding a click listener both build their source here, so the same control and parm
// lead to the same event key.
InputUISource SourceOf(const UIBase& ui, std::string_view control, std::string_view parm) {
  return {ui.UIEventKey(), std::string(control), std::string(parm)};
}

}  // namespace

// The id and the resting positions are set before OnInit, so that the hook can use UIEventKey and
// can move children without changing what GetChildPosition returns. With name_ empty, UIName falls
// back to the object's name.
void UIBase::Init(int id) {
  id_ = id;
  name_.clear();
  CreateObjectTable();
  OnInit();
}

// Guide changes are undone first, while the objects they refer to are still there. Items go before
// OnUIDestroy, so that hook finds none left.
void UIBase::DestroyUI() {
  ClearGuideModel();
  RemoveAllListener();
  CleanItem();
  OnUIDestroy();
}

// Starts from an empty table, so calling this again makes the present positions the resting ones.
void UIBase::CreateObjectTable() {
  restingPositions_.clear();
  RecordPositions(Object());
}

void UIBase::ClearObject() {
  std::erase_if(restingPositions_, [](const auto& entry) { return !entry.first; });
}

// Goes down the whole tree below the parent, which gets no entry itself.
void UIBase::RecordPositions(const SceneObject& parent) {
  for (const Ref<SceneObject>& child : parent.Children()) {
    restingPositions_.emplace_back(child, child->AnchoredPosition());
    RecordPositions(*child);
  }
}

// Nearly every getter and setter that takes a name comes through here, so a wrong name throws
// instead of giving an empty Ref. Use HaveObject first where a child may be absent.
Ref<SceneObject> UIBase::GetChildObject(std::string_view name) const {
  Ref<SceneObject> child = Object().Find(name);
  if (!child) throw ResourceError(fmt::format("{} dont find ->{}<-", UIName(), name));
  return child;
}

// Matches by object, not by name. A child added after the table was made, such as an item, has no
// entry and gives its present position.
Vec2 UIBase::GetChildPosition(std::string_view name) const {
  const Ref<SceneObject> child = GetChildObject(name);
  for (const auto& [object, position] : restingPositions_) {
    if (object == child) return position;
  }
  return child->AnchoredPosition();
}

Vec2 UIBase::GetPosition(std::string_view name, bool islocal) const {
  return islocal ? GetChildObject(name)->LocalPosition() : GetChildObject(name)->WorldPosition();
}

// These four are defined here because the header only declares their types ahead. The first
// argument is the getter's name, which ThrowMissing puts into its message.
Ref<InputField> UIBase::GetInputField(std::string_view name) const { return Get<InputField>("GetInputField", name); }
Ref<ScrollRect> UIBase::GetScrollRect(std::string_view name) const { return Get<ScrollRect>("GetScrollRect", name); }
Ref<Toggle> UIBase::GetToggle(std::string_view name) const { return Get<Toggle>("GetToggle", name); }
Ref<Canvas> UIBase::GetCanvas(std::string_view name) const { return Get<Canvas>("GetCanvas", name); }

void UIBase::ThrowMissing(std::string_view getter, std::string_view name) const {
  throw ResourceError(fmt::format("{} {} ->{}<- is Null !", UIName(), getter, name));
}

// Only this setter turns the written line breaks into real ones; SetMeshText and the language
// setters pass their text on unchanged.
void UIBase::SetText(std::string_view name, std::string_view content) {
  GetText(name)->SetText(Common::ReplaceTextLine(content));
}

void UIBase::SetTextByLangeage(std::string_view name, std::string_view contentID,
                               const std::vector<std::string>& params) {
  SetTextByLangeage(name, LanguageManager::kDefaultModule, contentID, params);
}

void UIBase::SetTextByLangeage(std::string_view name, std::string_view moduleName, std::string_view contentID,
                               const std::vector<std::string>& params) {
  GetText(name)->SetText(LanguageManager::GetContent(moduleName, contentID, params));
}

void UIBase::SetInputText(std::string_view name, std::string content) {
  GetInputField(name)->SetText(std::move(content));
}

void UIBase::SetWidth(std::string_view name, float width, float height) {
  GetChildObject(name)->SetSizeDelta({width, height});
}

void UIBase::SetPosition(std::string_view name, Vec2 position, bool islocal) {
  if (islocal) return GetChildObject(name)->SetLocalPosition(position);
  GetChildObject(name)->SetWorldPosition(position);
}

void UIBase::SetAnchoredPosition(std::string_view name, Vec2 position) {
  GetChildObject(name)->SetAnchoredPosition(position);
}

// The template is checked before anything is made, so a wrong item name leaves no object behind.
Ref<UIBase> UIBase::CreateItem(std::string_view itemName, std::string_view parentName) {
  const Template source = FindTemplate(itemName);
  if (!source) throw ResourceError(fmt::format("CreateGameObject error dont find :{}", itemName));
  return CreateItem(source, GetChildObject(parentName));
}

Ref<UIBase> UIBase::CreateItem(Template source, const Ref<SceneObject>& parent) {
  const Ref<SceneObject> object = GameObjectManager::CreateGameObject(source, parent);
  const Ref<UIBase> item = object->TryGet<UIBase>();
  if (!item) {
    object->Destroy();
    throw ResourceError(fmt::format("CreateItem Error : ->{}<- don't have UIBase Component!", object->Name()));
  }
  // An item starts at full scale and at its parent's origin, whatever its template holds.
  object->SetScale(1);
  object->SetLocalPosition({});
  // Ids count up and are not reused until CleanItem, so two items of one name differ in their
  // keys. Init clears name_, so the name has to be set after it. Under a window with key "Shop0",
  // an object "Row" with id 2 gets the name "Shop0_Row" and the key "Shop0_Row2".
  item->Init(nextItemId_++);
  item->name_ = UIEventKey() + "_" + object->Name();
  return items_.emplace_back(item);
}

// Counts items of that name in the order they were made, passing over those whose object is gone.
// The name is that of the object, not the longer name_.
Ref<UIBase> UIBase::FindItem(std::string_view itemName, int index) const {
  for (const Ref<UIBase>& item : items_) {
    if (item && item->Object().Name() == itemName && index-- == 0) return item;
  }
  return {};
}

// Only the first segment is sought among the items; the later ones are direct children of what was
// found before. "Row[1].Cell[0]" takes the second item called Row, then its first child called
// Cell.
Ref<UIBase> UIBase::GetItem(std::string_view itemName) const {
  std::string_view rest = itemName;
  const auto nextSegment = [&rest] {
    const std::string_view segment = rest.substr(0, rest.find('.'));
    // Skips the dot as well; the last segment has none, so the length is capped at what remains.
    rest.remove_prefix(std::min(segment.size() + 1, rest.size()));
    return segment;
  };
  std::string_view segment = nextSegment();
  int index = TakeIndex(segment);
  Ref<SceneObject> object = GetItemByIndex(segment, index)->Object();
  // A child that is not found ends the loop with an empty object, and the throw below then names
  // the whole path.
  while (object && !rest.empty()) {
    segment = nextSegment();
    index = TakeIndex(segment);
    object = NthChild(*object, segment, index);
  }
  if (!object) throw std::out_of_range(fmt::format("{} GetItem Exception Dont find Item: {}", UIName(), itemName));
  return object->Get<UIBase>();
}

Ref<UIBase> UIBase::GetItemByIndex(std::string_view itemName, int index) const {
  if (Ref<UIBase> item = FindItem(itemName, index)) return item;
  throw std::out_of_range(fmt::format("{} GetItem Exception Dont find Item: {}", UIName(), itemName));
}

Ref<UIBase> UIBase::GetItemByKey(std::string_view uiEventKey) const {
  for (const Ref<UIBase>& item : items_) {
    if (item && item->UIEventKey() == uiEventKey) return item;
  }
  throw std::out_of_range(fmt::format("{} GetItemByKey Exception Dont find Item: {}", UIName(), uiEventKey));
}

bool UIBase::GetItemIsExist(std::string_view itemName) const { return static_cast<bool>(FindItem(itemName, 0)); }

// An item that is not in the list is left alone, so a second call does nothing. With a delay only
// the object lives on: the item has already lost its listeners and can no longer be found.
void UIBase::DestroyItem(UIBase& item, float delay) {
  if (std::erase(items_, Ref<UIBase>(item)) == 0) return;
  item.RemoveAllListener();
  item.OnUIDestroy();
  if (delay > 0) return item.Object().DestroyAfter(delay);
  item.Object().Destroy();
}

void UIBase::CleanItem() {
  // Walks a copy, because DestroyItem erases from items_.
  for (const Ref<UIBase>& item : std::vector(items_)) {
    if (item) DestroyItem(*item);
  }
  items_.clear();
  nextItemId_ = 0;
}

void UIBase::AddEventListener(const EventKey& key, std::function<void()> handler) {
  AddEventListener(key, EventHandle(this, std::move(handler)));
}

// The key and handle are kept because RemoveEvent needs the same pair.
void UIBase::AddEventListener(const EventKey& key, const EventHandle& handle) {
  GlobalEvent::AddEvent(key, handle);
  eventListeners_.emplace_back(key, handle);
}

void UIBase::AddOnClickListener(std::string_view buttonName, const ClickHandle& callback, std::string_view parm) {
  AddOnClickListenerByCreate(*GetButton(buttonName), buttonName, callback, parm);
}

// Takes the button itself, so it needs no lookup; compName serves only to form the event key.
// Removing the listener later takes that same name, callback and parm.
void UIBase::AddOnClickListenerByCreate(Button& button, std::string_view compName, const ClickHandle& callback,
                                        std::string_view parm) {
  inputListeners_.push_back(InputUIEventProxy::GetOnClickListener(button, SourceOf(*this, compName, parm), callback));
  inputListeners_.back()->AddListener();
}

void UIBase::RemoveOnClickListener(std::string_view buttonName, const ClickHandle& callback, std::string_view parm) {
  const Registration registration = GetClickRegisterInfo(buttonName, callback, parm);
  registration->RemoveListener();
  std::erase(inputListeners_, registration);
}

// The key alone cannot tell two callbacks on one button apart, so the listener is compared too.
UIBase::Registration UIBase::GetClickRegisterInfo(std::string_view buttonName, const ClickHandle& callback,
                                                  std::string_view parm) const {
  const std::string key = InputUIOnClickEvent::GetEventKey(SourceOf(*this, buttonName, parm));
  for (const Registration& registration : inputListeners_) {
    if (registration->eventKey == key && registration->callBack == callback.Listener()) return registration;
  }
  throw std::out_of_range(
      fmt::format("GetClickRegisterInfo Exception not find RegisterInfo by {} parm {}", buttonName, parm));
}

UIBase::Registration UIBase::GetRegister(std::string_view eventKey) const {
  const auto found = std::ranges::find(inputListeners_, eventKey, &InputEventRegisterInfo::eventKey);
  return found == inputListeners_.end() ? nullptr : *found;
}

// Calls RemoveListener instead of leaving it to the destructor, since a caller may still share a
// registration and keep it alive.
void UIBase::RemoveAllListener() {
  for (const auto& [key, handle] : eventListeners_) GlobalEvent::RemoveEvent(key, handle);
  eventListeners_.clear();
  for (const Registration& registration : inputListeners_) registration->RemoveListener();
  inputListeners_.clear();
}

// The old layer and order are noted only the first time. A second call for the same object logs an
// error but still applies the new order, and cancelling goes back to the values from before the
// first call.
void UIBase::SetGuideMode(ObjectArg object, int order) {
  if (std::ranges::count(guides_, Ref<SceneObject>(*object), &GuideChangeData::object) > 0) {
    Debug::Error("m_CreateCanvasDict {}", object->Describe());
  } else {
    guides_.push_back({*object, object->OwnLayer(), object->OwnOrder()});
  }
  object->SetLayer(kGuideLayer);
  object->SetOrder(order);
}

void UIBase::SetItemGuideModeByIndex(std::string_view itemName, int index, int order) {
  SetGuideMode(GetItemByIndex(itemName, index), order);
}

void UIBase::CancelGuideModel(ObjectArg object) {
  const auto guide = std::ranges::find(guides_, Ref<SceneObject>(*object), &GuideChangeData::object);
  if (guide == guides_.end()) return Debug::Error("m_CreateCanvasDict.ContainsKey(go) is error");
  object->SetLayer(guide->oldLayer);
  object->SetOrder(guide->oldOrder);
  guides_.erase(guide);
}

// Destroyed objects are dropped first, because CancelGuideModel writes to the object. Each cancel
// erases one entry, which ends the loop.
void UIBase::ClearGuideModel() {
  std::erase_if(guides_, [](const GuideChangeData& guide) { return !guide.object; });
  while (!guides_.empty()) CancelGuideModel(guides_.back().object);
}

}  // namespace qm
