// The three kinds of single instance. Each is reached through T::Instance() and ends with the running game.
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/debug.h"
#include "engine/core/statics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace qm {

class SingletonException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A plain object, made on first use by its public default constructor. It can own timers and event handlers.
template <class T>
class Singleton : public Trackable {
 public:
  static T* Instance() {
    std::unique_ptr<T>& instance = Static<Slot>().instance;
    if (!instance) {
      instance = std::make_unique<T>();
      try {
        static_cast<Singleton&>(*instance).Init();
      } catch (...) {
        instance.reset();  // the next caller meets the same fault, not half an object
        throw;
      }
    }
    return instance.get();
  }

 protected:
  Singleton() {
    if (Static<Slot>().instance) {
      throw SingletonException("This " + TypeName(typeid(T)) + " Singleton Instance is not null !!!");
    }
  }

 private:
  struct Slot {
    std::unique_ptr<T> instance;
  };

  virtual void Init() {}  // once, after construction; Instance() already gives this object
};

// A component that must exist once. It is never made on demand, and a second one switches itself off.
template <class T>
class SceneSingleton : public Component {
 public:
  static Ref<T> Instance() {
    const Ref<T>& instance = Static<Slot>().instance;
    if (!instance) Debug::Error("{}is nothing", TypeName(typeid(T)));
    return instance;
  }

 protected:
  void Awake() override {
    Ref<T>& instance = Static<Slot>().instance;
    if (instance) return SetEnabled(false);
    instance = static_cast<T*>(this);
    if (isDontDestroy) Object().KeepAcrossScenes();
  }

  bool isDontDestroy = false;

 private:
  struct Slot {
    Ref<T> instance;
  };
};

// A component made on first use, on a holder that survives scene switches.
template <class T>
class DDOLSingleton : public Component {
 public:
  static Ref<T> Instance() {
    constexpr const char* kHolder = "DDOLGameObject";
    Ref<T>& instance = Static<Slot>().instance;
    if (!instance) {
      Ref<SceneObject> holder = Scenes::Find(kHolder);
      if (!holder) holder = SceneObject::Create(kHolder);
      holder->KeepAcrossScenes();
      instance = holder->Add<T>();
    }
    return instance;
  }

 private:
  struct Slot {
    Ref<T> instance;
  };

  void OnApplicationQuit() override { Static<Slot>().instance = nullptr; }
};

// Makes an object that survives scene switches, for a service that lasts the whole run, and returns its T.
template <class T>
Ref<T> CreatePersistent(std::string name) {
  const Ref<SceneObject> object = SceneObject::Create(std::move(name));
  object->KeepAcrossScenes();
  return object->Add<T>();
}

}  // namespace qm
