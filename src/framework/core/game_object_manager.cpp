/*
 * Instantiates templates and recycles the pooled ones through queues keyed by file name. Fetching
 * takes the oldest parked object, or instantiates the template when the queue has none left, and
 * parking puts the object back at the end. The parked_ flag tells the two states apart and guards
 * against parking twice. Parked objects hang under one shared parent that is kept across scenes.
 * The virtual hooks run at fixed points: OnCreate once, OnFetch at each fetch, OnRecycle at each
 * parking and OnObjectDestroy when a pool is cleaned.
 */
#include "framework/core/game_object_manager.h"

#include <deque>
#include <map>

#include "engine/core/debug.h"
#include "engine/core/statics.h"
#include "framework/core/file_tools.h"
#include "framework/core/timer.h"

namespace qm {

namespace {

// The parking place of objects whose SetActive is false; they stay switched on and are merely
// moved here.
constexpr Vec2 kOutOfRange{9000, 9000};

using Pool = std::deque<Ref<PoolObject>>;  // oldest first

struct Pools {
  std::map<std::string, Pool, std::less<>> byName;
  Ref<SceneObject> parent;
};

// Looking up an unknown name adds an empty pool under it. References to other pools stay valid, as
// std::map does not move its entries.
Pool& PoolNamed(std::string name) { return Static<Pools>().byName[std::move(name)]; }

Ref<SceneObject> PoolParent() {
  Ref<SceneObject>& parent = Static<Pools>().parent;
  if (!parent) {
    parent = SceneObject::Create("ObjectPool");
    parent->KeepAcrossScenes();
  }
  return parent;
}

// A parked object finds its pool by its own name, which must therefore equal the file name that
// Fetch looks up: "Coin(Clone)" becomes "Coin". The loop removes repeated suffixes too.
std::string WithoutCloneSuffix(std::string name) {
  constexpr std::string_view kSuffix = "(Clone)";
  for (size_t at; (at = name.find(kSuffix)) != std::string::npos;) name.erase(at, kSuffix.size());
  return name;
}

// Passes over any that were destroyed behind the pool's back.
Ref<PoolObject> TakeOldest(Pool& pool) {
  // Entries that are gone or doomed are dropped from the queue for good, so an empty result also
  // means that the pool is now empty.
  while (!pool.empty()) {
    Ref<PoolObject> oldest = pool.front();
    pool.pop_front();
    if (oldest && !oldest->Object().IsDoomed()) return oldest;
  }
  return {};
}

}  // namespace

Ref<SceneObject> GameObjectManager::CreateGameObject(std::string_view path, const Ref<SceneObject>& parent) {
  const Template source = FindTemplate(path);
  if (!source) throw ResourceError(fmt::format("CreateGameObject error dont find :{}", path));
  return Instantiate(source, parent);
}

Ref<SceneObject> GameObjectManager::CreateGameObject(Template source, const Ref<SceneObject>& parent) {
  if (!source) throw ResourceError("CreateGameObject error : source is null");
  return Instantiate(source, parent);
}

Ref<PoolObject> GameObjectManager::Create(std::string_view path, const Ref<SceneObject>& parent, bool anyTemplate) {
  const Template source = FindTemplate(path);
  if (!source) throw ResourceError(fmt::format("CreatPoolObject error dont find : ->{}<-", path));
  const Ref<SceneObject> object = Instantiate(source, parent);
  Ref<PoolObject> pooled = object->TryGet<PoolObject>();
  if (!pooled && !anyTemplate) {
    // The instance exists before its components can be checked, so it has to be destroyed before
    // the throw or it would stay in the scene.
    object->Destroy();
    throw ResourceError(fmt::format("CreatPoolObject error : ->{}<- not is PoolObject !", path));
  }
  if (!pooled) pooled = object->Add<PoolObject>();
  // The pose is recorded before OnCreate, which may change the root. Fetch restores effects from
  // it.
  pooled->pose_ = {object->AnchoredPosition(), object->Scale(), object->Rotation(), object->Alpha(),
                   object->OwnOrder()};
  pooled->OnCreate();
  object->SetActive(true);
  return pooled;
}

Ref<PoolObject> GameObjectManager::Fetch(std::string_view path, const Ref<SceneObject>& parent, bool asEffect) {
  // The key is the part after the last slash, so "Effects/Boom" uses the pool "Boom", and
  // templates of the same file name in different folders share one.
  Ref<PoolObject> pooled = TakeOldest(PoolNamed(FileTool::GetFileNameByPath(path)));
  if (pooled) {
    SceneObject& object = pooled->Object();
    pooled->parked_ = false;
    object.SetParent(parent, /*keepWorldPosition=*/true);
    // This has to follow SetParent, which keeps the world position and may thereby change the
    // values relative to the parent. Objects that are not fetched as effects keep the pose they
    // were parked with.
    if (asEffect) {
      object.SetAnchoredPosition(pooled->pose_.position);
      object.SetScale(pooled->pose_.scale);
      object.SetRotation(pooled->pose_.rotation);
      object.SetAlpha(pooled->pose_.alpha);
      object.SetOrder(pooled->pose_.order);
    }
    if (pooled->SetActive) object.SetActive(true);
  } else {
    pooled = Create(path, parent, /*anyTemplate=*/asEffect);
  }
  // Runs for new objects as well, after their OnCreate, so setup needed at each use belongs in
  // OnFetch.
  pooled->OnFetch();
  return pooled;
}

Ref<PoolObject> GameObjectManager::GetPoolObject(std::string_view path, const Ref<SceneObject>& parent) {
  return Fetch(path, parent, /*asEffect=*/false);
}

Ref<SceneObject> GameObjectManager::GetPoolEffect(std::string_view path, const Ref<SceneObject>& parent) {
  return Fetch(path, parent, /*asEffect=*/true)->Object();
}

Ref<PoolObject> GameObjectManager::CreatePoolObject(std::string_view path, const Ref<SceneObject>& parent) {
  return Create(path, parent, /*anyTemplate=*/false);
}

void GameObjectManager::CreatePoolObjectAsync(std::string path, std::function<void(PoolObject&)> callback,
                                              const Ref<SceneObject>& parent) {
  ResourceManager::LoadAsync(path, [path, callback = std::move(callback), parent](const LoadState& state) {
    if (!state.isDone) return;
    // Covers both the creation and the callback, so a missing template ends in the log and the
    // callback is not called.
    try {
      callback(*CreatePoolObject(path, parent));
    } catch (const std::exception& error) {
      Debug::Error("CreatePoolObjectAsync Exception: {}", error.what());
    }
  });
}

void GameObjectManager::PutPoolObject(std::string_view path) { DestroyPoolObject(CreatePoolObject(path)); }

void GameObjectManager::DestroyPoolObject(ObjectArg object) {
  const Ref<PoolObject> pooled = object->Get<PoolObject>();
  // Checked before anything changes, so a repeated call leaves the object and its pool as they
  // were. Queued twice, one object could be handed to two users.
  if (pooled->parked_) throw std::logic_error("DestroyPoolObject:-> Repeat Destroy " + object->Describe());
  const std::string name = WithoutCloneSuffix(object->Name());
  pooled->parked_ = true;
  PoolNamed(name).push_back(pooled);
  if (pooled->SetActive) {
    object->SetActive(false);
  } else {
    object->SetWorldPosition(kOutOfRange);
  }
  // By now the object is marked, queued and out of sight, but it still has its old parent, and its
  // tweens, routines and timers have not yet been ended.
  pooled->OnRecycle();
  object->EndLife();
  object->SetName(name);
  object->SetParent(PoolParent(), /*keepWorldPosition=*/true);
}

void GameObjectManager::DestroyPoolObject(ObjectArg object, float time) {
  // Parking ends an object's timers, so a delay set during one use does not cut short the next.
  // The check inside avoids the exception for an object that is already parked.
  Timer::DelayCallBack(*object, time, [pooled = object->Get<PoolObject>()] {
    if (!pooled->IsParked()) DestroyPoolObject(pooled);
  });
}

bool GameObjectManager::IsExist_New(std::string_view name) { return !PoolNamed(std::string(name)).empty(); }

void GameObjectManager::CleanPool_New() {
  // The names come from the map itself, so the lookups add no entries during the loop. Emptied
  // pools keep their entries.
  for (const auto& [name, pool] : Static<Pools>().byName) CleanPoolByName_New(name);
}

void GameObjectManager::CleanPoolByName_New(std::string_view name) {
  // Only parked objects are in the queue; those in use are untouched and can be parked here again
  // later.
  while (const Ref<PoolObject> pooled = TakeOldest(PoolNamed(std::string(name)))) {
    pooled->OnObjectDestroy();
    pooled->Object().Destroy();
  }
}

}  // namespace qm
