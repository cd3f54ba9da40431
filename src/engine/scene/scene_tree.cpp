/*
 * Carries objects and components through their lives: loading, Start, the frame hooks, messages,
 * destruction and scene switches. What callbacks ask for goes into queues such as starting_,
 * doomed_ and messages_, which are swapped out before they are walked, since a callback may add to
 * them. Lists of components hold Refs that are tested before use, because any callback may destroy
 * what comes next. Callbacks run inside Guarded, so that one that throws does not cut short the
 * walk.
 */
#include "engine/scene/scene_tree.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace qm {
namespace {

std::string ScenePath(std::string_view name) { return fmt::format("Scenes/{}", name); }

}  // namespace

// Hands ownership to the caller; dropping the result destroys the object and its subtree. The list
// and the index are looked up before parent_ is cleared, because both depend on it.
std::unique_ptr<SceneObject> SceneTree::Detach(SceneObject& object) {
  Objects& siblings = Siblings(object);
  const auto place = siblings.begin() + object.SiblingIndex();
  std::unique_ptr<SceneObject> owned = std::move(*place);
  siblings.erase(place);
  object.parent_ = nullptr;
  return owned;
}

void SceneTree::Enlist(Component& component) {
  const auto enlist = [&](Components& list, Component::FrameHook& hook) {
    // The listed flag keeps a component from entering a list twice and being called twice a frame.
    // Tick clears it when it drops the component.
    if (hook.wanted && !std::exchange(hook.listed, true)) list.emplace_back(component);
  };
  enlist(updating_, component.update_);
  enlist(animating_, component.animate_);
  enlist(lateUpdating_, component.lateUpdate_);
}

// Puts an object's components before those of its children, so parents hear of destruction and
// application events first.
void SceneTree::Collect(const SceneObject& object, Components& components) {
  for (const auto& component : object.components_) components.emplace_back(*component);
  for (const auto& child : object.children_) Collect(*child, components);
}

void SceneTree::DestroyNow(SceneObject& object) {
  // Set here as well for objects that never went through Destroy, so that a call to it from the
  // hooks below queues nothing.
  object.doomed_ = true;
  // The object is switched off before its components are collected, so the switch-off hooks run
  // ahead of OnDestroy and anything they add is still included.
  object.SetActive(false);
  Components components;
  Collect(object, components);
  for (const Ref<Component>& component : components) {
    if (component && component->awake_) Guarded([&] { component->OnDestroy(); });
  }
  // The returned owner is dropped at once, which frees the whole subtree.
  Detach(object);
}

void SceneTree::LoadScene(const std::string& name) {
  // Set before Instantiate, so that components waking up already see the new scene's name.
  sceneName_ = name;
  const Ref<SceneObject> holder = Instantiate(ScenePath(name));
  // Children returns a copy, so moving each one to the root does not disturb the loop.
  for (const Ref<SceneObject>& root : holder->Children()) root->SetParent(nullptr);
  // Components on the scene itself keep their object; they have found what they need by now.
  if (holder->components_.empty()) DestroyNow(*holder);
}

void SceneTree::Post(std::string object, std::string method, std::string text) {
  messages_.push_back({std::move(object), std::move(method), std::move(text)});
}

void SceneTree::DeliverMessages() {
  // A message posted by a handler waits for the next delivery.
  for (const Message& message : std::exchange(messages_, {})) {
    const Ref<SceneObject> object = Scenes::Find(message.object);
    bool taken = false;
    // Every component is offered the message, even after one has taken it. The object is tested
    // again each round, as a handler may destroy it, and the index allows for components added
    // meanwhile.
    for (size_t i = 0; object && i < object->components_.size(); ++i) {
      Guarded([&] { taken |= object->components_[i]->OnMessage(message.method, message.text); });
    }
    if (!taken) Debug::Warning("Nothing takes the message {} to {}", message.method, message.object);
  }
}

void SceneTree::Start() {
  // Repeats until nothing is left, so components created in a Start are started in the same call.
  while (!starting_.empty()) {
    for (const Ref<Component>& component : std::exchange(starting_, {})) {
      if (!component) continue;
      // Cleared even if the component is not running now, so that it no longer counts as queued.
      component->awaitingStart_ = false;
      if (!component->running_) continue;
      // Set before the call, so a Start that throws is not tried again and the frame hooks run
      // regardless.
      component->started_ = true;
      Guarded([&] { component->Start(); });
    }
  }
}

// Hooks may create components, so the list is walked by index, and only as far as it reached at first.
void SceneTree::Tick(Components& components, void (Component::*hook)(), Component::FrameHook Component::*state) {
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i].Get();
    // A component that runs but has not started yet is passed over here and keeps its place in the
    // list.
    if (component && component->running_ && component->started_) Guarded([&] { (component->*hook)(); });
  }
  std::erase_if(components, [&](const Ref<Component>& component) {
    if (!component) return true;
    Component::FrameHook& hookState = *component.*state;
    hookState.listed = hookState.wanted && component->running_;
    return !hookState.listed;
  });
}

void SceneTree::DestroyDoomed() {
  // Drops entries that are due or whose object is gone. Destroy puts the due ones into doomed_, so
  // they go in this same call.
  std::erase_if(delayed_, [](const DelayedDoom& doom) {
    if (doom.object && !Time::Reached(doom.moment)) return false;
    if (doom.object) doom.object->Destroy();
    return true;
  });
  // An OnDestroy may doom further objects, hence the outer loop. A child doomed along with its
  // parent is already gone at its turn, and its Ref is empty.
  while (!doomed_.empty()) {
    for (const Ref<SceneObject>& object : std::exchange(doomed_, {})) {
      if (object) DestroyNow(*object);
    }
  }
}

void SceneTree::SwitchScene() {
  if (!nextScene_) return;
  // Taken out before the old scene goes down, so a request made during the switch is kept for the
  // next one.
  const std::string name = *std::exchange(nextScene_, std::nullopt);
  // What the old scene creates as it goes down belongs to it too.
  const auto belongsToScene = [](const auto& root) { return !root->persistent_; };
  while (std::ranges::any_of(roots_, belongsToScene)) {
    for (const auto& root : roots_) {
      if (belongsToScene(root)) root->Destroy();
    }
    DestroyDoomed();
  }
  // Placed between the two scenes, when the old objects no longer hold their resources and the new
  // ones have not loaded theirs.
  Resources::ReleaseUnused();
  Guarded([&] { LoadScene(name); });
  DestroyDoomed();
  Start();  // so that the scene is never drawn before it has set itself up
}

void SceneTree::TellAll(const std::function<void(Component&)>& tell) {
  Components components;
  for (const auto& root : roots_) Collect(*root, components);
  for (const Ref<Component>& component : components) {
    // Activity is tested just before each call, so an object switched off by an earlier callback
    // hears nothing.
    if (component && component->Object().ActiveInHierarchy()) Guarded([&] { tell(*component); });
  }
}

void SceneTree::TellPaused(bool paused) {
  TellAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneTree::TellFocused(bool focused) {
  TellAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void SceneTree::TellQuit() {
  TellAll([](Component& component) { component.OnApplicationQuit(); });
}

// The scene goes first, while the persistent services that it may call on are still there.
void SceneTree::DestroyAll() {
  while (!roots_.empty()) {
    // Searched afresh each round, since OnDestroy may add or remove roots. Scene roots go from
    // first to last, then persistent ones from last to first.
    const auto root = std::ranges::find_if(roots_, [](const auto& object) { return !object->persistent_; });
    DestroyNow(root != roots_.end() ? **root : *roots_.back());
  }
}

void Scenes::Load(std::string_view name) {
  // Checked now so that the caller gets the error; the loading itself happens later, in
  // SwitchScene.
  if (!FindTemplate(ScenePath(name))) throw ResourceError(ScenePath(name) + ": there is no such scene");
  SceneTree::Get().RequestScene(std::string(name));
}

const std::string& Scenes::Current() { return SceneTree::Get().SceneName(); }

std::vector<Ref<SceneObject>> Scenes::Roots() {
  std::vector<Ref<SceneObject>> roots;
  for (const auto& root : SceneTree::Get().Roots()) roots.emplace_back(*root);
  return roots;
}

Ref<SceneObject> Scenes::Find(std::string_view path) {
  const size_t slash = path.find('/');
  std::vector<Ref<SceneObject>> queue = Roots();
  for (size_t i = 0; i < queue.size(); ++i) {
    // Copied, because the queue grows below and may move its elements.
    const Ref<SceneObject> object = queue[i];
    // An inactive or doomed object is skipped with its whole subtree.
    if (!object->ActiveSelf() || object->IsDoomed()) continue;
    if (object->Name() == path.substr(0, slash)) {
      Ref<SceneObject> found = slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1));
      // SceneObject::Find also returns inactive objects, so the match is tested once more.
      if (found && found->ActiveInHierarchy()) return found;
    }
    std::ranges::move(object->Children(), std::back_inserter(queue));
  }
  return {};
}

void Scenes::PostMessage(std::string object, std::string method, std::string text) {
  SceneTree::Get().Post(std::move(object), std::move(method), std::move(text));
}

}  // namespace qm
