// Owns the scene's objects and calls their hooks. Only the engine uses it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

// Ownership lies only in the unique_ptr lists, roots_ or a parent's children_; the hook and doom
// lists just refer to what those lists own. QueueStart, Doom, DoomAt and RequestScene only record
// something, so a caller's object or scene is still there when they return.
class SceneTree {
 public:
  using Objects = std::vector<std::unique_ptr<SceneObject>>;

  static SceneTree& Get() { return Static<SceneTree>(); }

  const Objects& Roots() const { return roots_; }
  // The list that owns the object.
  Objects& Siblings(const SceneObject& object) { return object.parent_ ? object.parent_->children_ : roots_; }
  // Ownership passes to the caller: if the returned pointer is dropped, the object is destroyed
  // with it.
  std::unique_ptr<SceneObject> Detach(SceneObject& object);

  void Enlist(Component& component);
  void QueueStart(Component& component) { starting_.emplace_back(component); }
  void Doom(SceneObject& object) { doomed_.emplace_back(object); }
  void DoomAt(double moment, SceneObject& object) { delayed_.push_back({moment, object}); }
  void DestroyNow(SceneObject& object);

  const std::string& SceneName() const { return sceneName_; }
  // A second call overwrites the first. While nextScene_ holds no value there is no request, which
  // is not the same as a request with an empty name.
  void RequestScene(std::string name) { nextScene_ = std::move(name); }
  void LoadScene(const std::string& name);
  void Post(std::string object, std::string method, std::string text);

  // The steps of a frame.
  void DeliverMessages();
  void Start();
  // Tick takes the hook to call and the member where each component keeps its state for that hook,
  // so one function serves all three lists.
  void Update() { Tick(updating_, &Component::Update, &Component::update_); }
  void Animate() { Tick(animating_, &Component::Animate, &Component::animate_); }
  void LateUpdate() { Tick(lateUpdating_, &Component::LateUpdate, &Component::lateUpdate_); }
  void DestroyDoomed();
  void SwitchScene();

  void TellPaused(bool paused);
  void TellFocused(bool focused);
  void TellQuit();
  void DestroyAll();

 private:
  using Components = std::vector<Ref<Component>>;

  struct DelayedDoom {
    double moment;
    Lease<SceneObject> object;
  };

  struct Message {
    std::string object;
    std::string method;
    std::string text;
  };

  static void Collect(const SceneObject& object, Components& components);
  static void Tick(Components& components, void (Component::*hook)(), Component::FrameHook Component::*state);
  void TellAll(const std::function<void(Component&)>& tell);

  Objects roots_;
  Components starting_;
  Components updating_;
  Components animating_;
  Components lateUpdating_;
  std::vector<Ref<SceneObject>> doomed_;
  std::vector<DelayedDoom> delayed_;
  std::vector<Message> messages_;
  std::string sceneName_;
  std::optional<std::string> nextScene_;
};

// One unbroken stretch of an object being switched on and in use.
class Stint {
 public:
  // Notes the object's switchOffs_ as the stint begins. If it was 2 then and is 3 now, Lasts is
  // false for good, even when the object has been switched on again since.
  explicit Stint(SceneObject& object) : object_(object), switchOffs_(object.switchOffs_) {}

  bool Lasts() const { return object_ && object_->switchOffs_ == switchOffs_; }

 private:
  Lease<SceneObject> object_;
  std::uint32_t switchOffs_;
};

// The steps of a frame that belong to routines.
namespace Routines {
void Step();
void EndFrame();
}  // namespace Routines

}  // namespace qm
