/*
 * Creates, opens, closes and destroys windows, holding them in one static State. A new window
 * starts among the hidden ones, moves to the open ones when opened, and returns on closing to be
 * used again. Stacks, layers and animations are components of the root object, which is found or
 * made on first use. Each step in a window's life sends its system event first and then runs the
 * window's own hook through CallHook.
 */
#include "framework/ui/ui_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/statics.h"
#include "engine/draw/camera.h"
#include "engine/motion/rig.h"
#include "engine/scene/scenes.h"
#include "framework/core/game_object_manager.h"
#include "framework/core/resource_manager.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_system_event.h"

namespace qm {

namespace {

constexpr const char* kRootTemplate = "UI/UIManager";

using WindowStatus = UIWindowBase::WindowStatus;
using Windows = std::vector<Ref<UIWindowBase>>;  // oldest first

// A window is in one of the two lists, except during its exit animation.
struct State {
  Ref<SceneObject> root;
  Windows open;
  Windows hidden;
  // Empty until assigned through InitTreasureChestHook.
  std::function<void(UIWindowBase&, int)> initTreasureChest;
};

// These give the lists themselves, so a loop that opens, closes or destroys windows has to walk a
// copy.
Windows& Open() { return Static<State>().open; }
Windows& Hidden() { return Static<State>().hidden; }

// Calling Init here lets the other functions work without an earlier Init.
SceneObject& Root() {
  UIManager::Init();
  return *Static<State>().root;
}

// The name is both folder and template: "Shop" gives "UI/Shop/Shop".
std::string WindowTemplate(std::string_view UIName) { return fmt::format("UI/{0}/{0}", UIName); }

UILayerManager& Layers() { return *Root().Get<UILayerManager>(); }
UIStackManager& Stacks() { return *Root().Get<UIStackManager>(); }
UIAnimManager& Animations() { return *Root().Get<UIAnimManager>(); }

Ref<UIWindowBase> Newest(const Windows& windows, std::string_view name) {
  const auto found = std::find_if(windows.rbegin(), windows.rend(), [&](auto& ui) { return ui->UIName() == name; });
  return found == windows.rend() ? nullptr : *found;
}

// Tells whether the window was in the list, which CloseUIWindow uses to refuse one that is not
// open.
bool Remove(Windows& windows, UIWindowBase& ui) { return std::erase(windows, Ref<UIWindowBase>(ui)) > 0; }

int GetUIID(std::string_view name) {
  std::vector<int> taken;
  for (const Ref<UIWindowBase>& ui : Open()) {
    if (ui->UIName() == name) taken.push_back(ui->UIID());
  }
  // Starts at the number of open windows of that name and goes up past ids in use. With none open
  // the id is 0; with only id 1 open it starts at 1, finds it taken and gives 2.
  int id = static_cast<int>(taken.size());
  while (std::ranges::count(taken, id) > 0) ++id;
  return id;
}

// A window's fault is logged, and the manager goes on.
void CallHook(const UIWindowBase& ui, std::string_view errorTitle, const std::function<void()>& hook) {
  // What follows the call still runs: a window whose OnInit throws is still listed as hidden, and
  // one whose OnClose throws still leaves its stack.
  try {
    hook();
  } catch (const std::exception& error) {
    Debug::Error("{} {}{}", ui.UIName(), errorTitle, error.what());
  }
}

}  // namespace

// A root already in the scene is preferred to a new one. Later calls return at once while the root
// exists.
void UIManager::Init() {
  Ref<SceneObject>& root = Static<State>().root;
  if (root) return;
  root = Scenes::Find("UIManager");
  if (!root) root = GameObjectManager::CreateGameObject(kRootTemplate);
  root->KeepAcrossScenes();
}

// If something needs the root before loading ends, Root makes it then, and this Init finds it and
// does nothing.
void UIManager::InitAsync() {
  ResourceManager::LoadAsync(kRootTemplate, [](const LoadState& state) {
    if (state.isDone) Init();
  });
}

// The OnInit event goes out before Init, while the window's id is still -1. The window ends up
// hidden and is not on a stack until OpenUIWindow puts it there.
Ref<UIWindowBase> UIManager::CreateUIWindow(std::string_view UIName) {
  Ref<UIWindowBase> ui = GameObjectManager::CreateGameObject(WindowTemplate(UIName), Root())->Get<UIWindowBase>();
  UISystemEvent::Dispatch(*ui, UIEvent::OnInit);
  CallHook(*ui, "OnInit Exception: ", [&] { ui->Init(GetUIID(UIName)); });
  Hidden().push_back(ui);
  ui->Hide();
  Layers().SetLayer(*ui);
  return ui;
}

// The window's name is expanded to its template path, while the entries of shown are used as paths
// as they stand.
void UIManager::ExpectUIWindow(std::string_view UIName, std::initializer_list<std::string_view> shown) {
  Resources::ExpectPictures(PicturesOf(WindowTemplate(UIName)));
  for (const std::string_view path : shown) Resources::ExpectPictures(PicturesOf(path));
}

Ref<UIWindowBase> UIManager::OpenUIWindow(std::string_view UIName, UICallBack callback) {
  // Asking again for the window on top of the Normal stack opens nothing: the result is empty and
  // the callback is not called.
  if (const Ref<UIWindowBase> top = GetLastUI(UIType::Normal); top && top->UIName() == UIName) return {};
  Ref<UIWindowBase> ui = GetHideUI(UIName);
  if (!ui) ui = CreateUIWindow(UIName);

  Remove(Hidden(), *ui);
  Open().push_back(ui);
  ui->open_ = true;
  // Undoes what CloseUIWindow did, since the window may be one that was closed before.
  ui->Object().SetInteractable(true);
  ui->Show();
  // The window below has to be read before OnUIOpen, which puts the new one on the stack.
  if (const Ref<UIWindowBase> below = Stacks().Top(ui->Type())) Animations().StartPauseAnim(*below);
  Stacks().OnUIOpen(*ui);
  Layers().SetLayer(*ui);

  ui->status_ = WindowStatus::OpenAnim;
  UISystemEvent::Dispatch(*ui, UIEvent::OnOpen);
  CallHook(*ui, "OnOpen Exception: ", [&] { ui->OnOpen(); });
  // OnOpen may already have closed the window again, in which case it must not start an enter
  // animation.
  if (ui->IsOpen()) Animations().StartEnterAnim(*ui, std::move(callback));
  return ui;
}

void UIManager::OpenUIAsync(std::string_view UIName, UICallBack callback) {
  // Copied, because the view may not outlast the loading.
  const std::string name(UIName);
  ResourceManager::LoadAsync(name, [name, callback = std::move(callback)](const LoadState& state) {
    if (state.isDone) OpenUIWindow(name, callback);
  });
}

void UIManager::OpenTreasureChest(int type) {
  OpenUIAsync("TreasureChestWindow", [type](UIWindowBase& window) {
    // The hook is looked up once the window is open, so it may be set while loading; without it
    // the window opens as it is.
    if (InitTreasureChestHook()) InitTreasureChestHook()(window, type);
  });
}

std::function<void(UIWindowBase&, int)>& UIManager::InitTreasureChestHook() {
  return Static<State>().initTreasureChest;
}

void UIManager::CloseUIWindow(UIWindowBase& UI, bool isPlayAnim, UICallBack callback) {
  // The window leaves the list at once, so closing it a second time during its exit animation
  // throws.
  if (!Remove(Open(), UI)) {
    throw std::logic_error(fmt::format("UIManager: RemoveUI error dont find {}: ->{}<-  {}",
                                       UI.Status() == WindowStatus::Create ? "UI name" : "UI", UI.UIName(),
                                       UI.Object().Describe()));
  }
  UI.open_ = false;
  UI.Object().SetInteractable(false);  // or its purchase could be paid for again while it leaves
  // A reused window does not go through Init again, so listeners added in OnInit would be missing
  // at its next opening; those added in OnOpen come back.
  UI.RemoveAllListener();
  if (!isPlayAnim) return FinishClose(UI);

  UI.status_ = WindowStatus::CloseAnim;
  Animations().StartExitAnim(UI, [callback = std::move(callback)](UIWindowBase& window) {
    FinishClose(window);
    // FinishClose has taken the window off its stack, so Top is now the one that was beneath it.
    // It is brought back only if it is still open and paused.
    const Ref<UIWindowBase> below = Stacks().Top(window.Type());
    if (below && below->IsOpen() && below->Status() == WindowStatus::Pause) {
      below->status_ = WindowStatus::OpenAnim;
      Animations().StartEnterAnim(*below);
    }
    if (callback) callback(window);
  });
}

void UIManager::FinishClose(UIWindowBase& UI) {
  UI.status_ = WindowStatus::Close;
  UISystemEvent::Dispatch(UI, UIEvent::OnClose);
  CallHook(UI, "OnClose Exception: ", [&] { UI.OnClose(); });
  Stacks().OnUIClose(UI);
  // Listed as hidden only after OnClose, so the window cannot be handed out for reuse while its
  // hook runs.
  Hidden().emplace_back(UI);
  UI.Hide();
}

// Takes the newest open window of that name. If there is none this only logs, where the overload
// above throws.
void UIManager::CloseUIWindow(std::string_view UIName, bool isPlayAnim, UICallBack callback) {
  const Ref<UIWindowBase> ui = GetUI(UIName);
  if (!ui) return Debug::Log("CloseUIWindow Error UI ->{}<-  not Exist!", UIName);
  CloseUIWindow(*ui, isPlayAnim, std::move(callback));
}

void UIManager::CloseAllUI(bool isPlayAnim) {
  for (const Ref<UIWindowBase>& ui : Windows(Open())) {
    // Closing one window may have closed another from the copied list, and closing that one again
    // would throw.
    if (ui->IsOpen()) CloseUIWindow(*ui, isPlayAnim);
  }
}

void UIManager::CloseLastUI(UIType uiType) { Stacks().CloseLastUIWindow(uiType); }

Ref<UIWindowBase> UIManager::GetUI(std::string_view UIName) { return Newest(Open(), UIName); }
Ref<UIWindowBase> UIManager::GetHideUI(std::string_view UIName) { return Newest(Hidden(), UIName); }

Ref<UIWindowBase> UIManager::GetLastUI(UIType uiType) { return Stacks().GetLastUI(uiType); }
int UIManager::GetNormalUICount() { return Stacks().Count(UIType::Normal); }

bool UIManager::IsHasUIShowing() {
  // Being in the open list is not enough, since HideUI leaves its window there.
  return std::ranges::any_of(Open(), [](const Ref<UIWindowBase>& ui) { return ui->ActiveAndEnabled(); });
}

std::vector<Ref<UIWindowBase>> UIManager::OpenWindows() {
  Windows windows = Open();
  // Sorts a copy by type; being stable, the sort keeps the oldest first within a type.
  std::ranges::stable_sort(windows, {}, [](const Ref<UIWindowBase>& ui) { return ui->Type(); });
  return windows;
}

Ref<UIWindowBase> UIManager::GetUIWindowByEventKey(std::string_view eventKey) {
  for (const Ref<UIWindowBase>& ui : Open()) {
    if (ui->UIEventKey() == eventKey) return ui;
  }
  // The message ends with the key stripped of its trailing digits: "Shop12" gives "Shop".
  throw std::out_of_range(fmt::format("UIManager: GetUIWindowByEventKey error dont find UI name: ->{}<-  {}", eventKey,
                                      eventKey.substr(0, eventKey.find_last_not_of("0123456789") + 1)));
}

// Item keys contain their parent's key, so each step looks up a longer prefix. "Shop0_Row2_Cell1"
// finds the window "Shop0", its item "Shop0_Row2", then that item's "Shop0_Row2_Cell1". Anything
// from the first dot on is ignored. An underscore separates levels, so the objects' own names must
// not contain one.
Ref<UIBase> UIManager::GetUIBaseByEventKey(std::string_view eventKey) {
  const std::string_view path = eventKey.substr(0, eventKey.find('.'));
  size_t end = path.find('_');
  Ref<UIBase> ui = GetUIWindowByEventKey(path.substr(0, end));
  while (end != std::string_view::npos) {
    end = path.find('_', end + 1);
    Debug::Log("uiEventKey {}", path.substr(0, end));
    ui = ui->GetItemByKey(path.substr(0, end));
  }
  return ui;
}

Ref<UIWindowBase> UIManager::ShowUI(UIWindowBase& ui) {
  ui.status_ = WindowStatus::Open;
  UISystemEvent::Dispatch(ui, UIEvent::OnShow);
  CallHook(ui, "OnShow Exception: ", [&] {
    ui.Show();
    ui.OnShow();
  });
  return ui;
}

// Changes status and visibility only. The window stays in the open list and on its stack, so GetUI
// still finds it and GetHideUI does not.
Ref<UIWindowBase> UIManager::HideUI(UIWindowBase& ui) {
  ui.status_ = WindowStatus::Hide;
  UISystemEvent::Dispatch(ui, UIEvent::OnHide);
  CallHook(ui, "OnHide Exception: ", [&] {
    ui.Hide();
    ui.OnHide();
  });
  return ui;
}

void UIManager::ShowOtherUI(std::string_view UIName) {
  // Walks a copy, because a window's OnShow may open or close others.
  for (const Ref<UIWindowBase>& ui : Windows(Open())) {
    if (ui->UIName() != UIName) ShowUI(*ui);
  }
}

void UIManager::HideOtherUI(std::string_view UIName) {
  for (const Ref<UIWindowBase>& ui : Windows(Open())) {
    if (ui->UIName() != UIName) HideUI(*ui);
  }
}

// The window may be in either list, or in neither during its exit animation, so both are tried. It
// leaves the lists and the stack before its event and hook run, so they can no longer find it
// there.
void UIManager::DestroyUI(UIWindowBase& UI) {
  Debug::Log("UIManager DestroyUI {}", UI.UIName());
  Remove(Hidden(), UI);
  Remove(Open(), UI);
  Stacks().OnUIClose(UI);
  UI.open_ = false;
  UISystemEvent::Dispatch(UI, UIEvent::OnDestroy);
  CallHook(UI, "OnDestroy :", [&] { UI.DestroyUI(); });
  UI.Object().Destroy();
}

void UIManager::DestroyAllActiveUI() {
  for (const Ref<UIWindowBase>& ui : Windows(Open())) DestroyUI(*ui);
}

void UIManager::DestroyAllHideUI() {
  for (const Ref<UIWindowBase>& ui : Windows(Hidden())) DestroyUI(*ui);
}

void UIManager::DestroyAllUI() {
  DestroyAllActiveUI();
  DestroyAllHideUI();
}

void UIManager::SetEventSystemEnable(bool enable) {
  const Ref<EventSystem> events = Root().FindInChildren<EventSystem>();
  if (!events) return Debug::Error("EventSystem.current is null !");
  events->SetEnabled(enable);
}

std::vector<std::string> UIManager::GetCameraNames() {
  std::vector<std::string> names;
  for (const UICameraData& layers : Layers().UICameraList()) names.push_back(layers.key);
  return names;
}

Ref<Camera> UIManager::GetCamera(std::string_view cameraKey) {
  // The key only decides whether there is a result: a known one gives the main camera, whichever
  // it is, and one without a root gives null.
  return Layers().GetUICameraDataByKey(cameraKey).root ? Camera::Main() : nullptr;
}

void UIManager::ChangeUICamera(UIWindowBase& ui, std::string_view cameraKey) { Layers().SetLayer(ui, cameraKey); }

}  // namespace qm
