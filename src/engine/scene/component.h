// Behaviour attached to a scene object. A subclass overrides the hooks it needs, as private members.
//
// When a template is made, its whole tree is built first. Then every component gets Configure, then every component
// gets Awake, children before parents and whether active or not, and then the active ones get OnEnable. A component
// added in code gets Awake and OnEnable at once. An exception out of Configure or Awake abandons the template and
// reaches whoever asked for it; out of any other hook it is logged and counted.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/props.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace qm {

class Component : public Trackable {
 public:
  // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn): a component is given its object at birth
  SceneObject& Object() const { return *object_; }

  // A disabled component gets no per-frame hooks, is not drawn and takes no pointer. Its routines go on.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  bool ActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy_; }

  // Descendants by name, as in SceneObject::Child: one that is missing is an error that names the template.
  Ref<SceneObject> Child(std::string_view path) const { return object_->Child(path); }
  template <class T>
  Ref<T> Child(std::string_view path) const {
    return object_->Child<T>(path);
  }

  // Calls action whenever the Button on that descendant is clicked.
  void Bind(std::string_view path, std::function<void()> action);
  template <class T>
  void Bind(std::string_view path, void (T::*action)()) {
    Bind(path, [self = static_cast<T*>(this), action] { (self->*action)(); });
  }

  // Runs the routine to its first wait. On an object that is switched off it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 private:
  friend class SceneObject;
  friend class SceneTree;
  friend class TemplateBuilder;

  struct FrameHook {
    bool wanted = true;   // cleared by the empty hooks below, so one that is not overridden is not called again
    bool listed = false;  // a component that is switched off is in no list, and costs a frame nothing
  };

  virtual void Configure(const Props& /*props*/) {}  // reads its fields from the template
  virtual void Awake() {}                            // once, when it is created
  virtual void OnEnable() {}
  virtual void Start() {}  // once, before its first Update
  virtual void Update() { update_.wanted = false; }
  virtual void Animate() { animate_.wanted = false; }  // after the tweens; for skeletons and particles
  virtual void LateUpdate() { lateUpdate_.wanted = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // A message sent to its object by name. Returns whether it knows the method.
  virtual bool OnMessage(std::string_view /*method*/, const std::string& /*text*/) { return false; }

  void Wake();
  void RefreshRunning();

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;  // between OnEnable and OnDisable
  bool started_ = false;
  bool awaitingStart_ = false;
  FrameHook update_;
  FrameHook animate_;
  FrameHook lateUpdate_;
};

// A Ref to an object or component that also tests false once the object has gone back to its pool. A delayed step
// aimed at something pooled holds one of these, so that it cannot land on the object's next life.
template <class T>
class Lease {
 public:
  Lease() = default;
  Lease(Ref<T> target) : target_(std::move(target)), life_(target_ ? LifeOf(*target_) : 0) {}
  Lease(T* target) : Lease(Ref<T>(target)) {}
  Lease(T& target) : Lease(Ref<T>(target)) {}

  explicit operator bool() const { return target_ && LifeOf(*target_) == life_; }
  Ref<T> Get() const { return *this ? target_ : nullptr; }
  T& operator*() const { return *Get(); }
  T* operator->() const { return &*Get(); }

 private:
  static std::uint32_t LifeOf(const SceneObject& object) { return object.Life(); }
  static std::uint32_t LifeOf(const Component& component) { return component.Object().Life(); }

  Ref<T> target_;
  std::uint32_t life_ = 0;
};

// A parameter that takes an object or one of its components, by reference, pointer or Ref.
class ObjectArg {
 public:
  ObjectArg(SceneObject& object) : object_(object) {}
  ObjectArg(const Component& component) : object_(component.Object()) {}
  template <class T>
  ObjectArg(T* target) : ObjectArg(*Ref<T>(target)) {}
  template <class T>
  ObjectArg(const Ref<T>& target) : ObjectArg(*target) {}

  SceneObject& operator*() const { return object_; }
  SceneObject* operator->() const { return &object_; }

 private:
  SceneObject& object_;
};

}  // namespace qm
