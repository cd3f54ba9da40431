// Makes scene objects from templates, and pools the ones that come and go all the time. A pool is named like its
// template's file and lasts the whole run. Parking ends an object's tweens, routines, timers and Leases.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/templates.h"

namespace qm {

class PoolObject : public Component {
 public:
  bool IsParked() const { return parked_; }

  // Whether parking switches the object off; otherwise it is only moved out of sight.
  bool SetActive = true;

 private:
  friend class GameObjectManager;

  virtual void OnCreate() {}
  virtual void OnFetch() {}
  virtual void OnRecycle() {}
  virtual void OnObjectDestroy() {}

  // The root as its template has it.
  struct Pose {
    Vec2 position{};
    Vec2 scale{};
    float rotation = 0;
    float alpha = 1;
    std::optional<int> order;
  };

  Pose pose_;
  bool parked_ = false;
};

class GameObjectManager {
 public:
  // All of these throw ResourceError when the template is missing.
  static Ref<SceneObject> CreateGameObject(std::string_view path, const Ref<SceneObject>& parent = {});
  static Ref<SceneObject> CreateGameObject(Template source, const Ref<SceneObject>& parent = {});

  // The object parked longest, or else a new one. The template's root must carry a PoolObject.
  static Ref<PoolObject> GetPoolObject(std::string_view path, const Ref<SceneObject>& parent = {});
  template <class T>
  static Ref<T> GetPoolObject(std::string_view path, const Ref<SceneObject>& parent = {}) {
    return GetPoolObject(path, parent)->Object().Get<T>();
  }
  // The same for any template, with a PoolObject or without. Its root comes placed, turned, scaled and sorted as the
  // template has it, and its particles and opening animations start afresh.
  static Ref<SceneObject> GetPoolEffect(std::string_view path, const Ref<SceneObject>& parent = {});

  static Ref<PoolObject> CreatePoolObject(std::string_view path, const Ref<SceneObject>& parent = {});
  static void CreatePoolObjectAsync(std::string path, std::function<void(PoolObject&)> callback,
                                    const Ref<SceneObject>& parent = {});
  static void PutPoolObject(std::string_view path);  // makes one and parks it

  // Parks the object, given as itself or as any of its components. Throws when it is parked already.
  static void DestroyPoolObject(ObjectArg object);
  // The same after a time, unless it has been parked or destroyed meanwhile.
  static void DestroyPoolObject(ObjectArg object, float time);

  static bool IsExist_New(std::string_view name);  // whether that pool holds anything
  static void CleanPool_New();
  static void CleanPoolByName_New(std::string_view name);

 private:
  static Ref<PoolObject> Create(std::string_view path, const Ref<SceneObject>& parent, bool anyTemplate);
  static Ref<PoolObject> Fetch(std::string_view path, const Ref<SceneObject>& parent, bool asEffect);
};

}  // namespace qm
