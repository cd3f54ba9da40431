/*
 * Runs a queue of preloads from the update callback, and frees caches when asked or when measured
 * use rises past a limit. LoadRes only fills the queue; ServePreload starts the loads on later
 * updates and raises the shared progress signal. FreeMemory includes the heap pass, so the cache
 * signal goes out once for either request. The queue and the limit flags are statics that last
 * between calls.
 */
#include "framework/core/memory_manager.h"

#include <malloc.h>

#include <deque>

#include "engine/core/environment.h"
#include "engine/ui/input.h"
#include "framework/core/application_manager.h"
#include "framework/core/global_event.h"

namespace qm {

namespace {

// Freeing starts above this share of kMaxMemoryUse: 0.7 of 250 is 175 megabytes.
constexpr float kNearShare = 0.7f;

struct State {
  Signal<> onCleanCaches;
  bool nearTotal = false;
  bool overTotal = false;
  bool overHeap = false;
};

struct Preload {
  std::deque<std::string> waiting;
  size_t count = 0;  // asked for since the queue was last empty
  bool isLoading = false;
  Signal<const LoadState&> onProgress;
};

void ServePreload() {
  Preload& preload = Static<Preload>();
  if (preload.isLoading) return;
  if (preload.waiting.empty()) {
    preload.count = 0;
    // The signal is swapped for an empty one before it is raised, so a callback may call LoadRes
    // and connect for the next batch, and idle updates reach nobody.
    return std::exchange(preload.onProgress, {})(kCompleteState);
  }
  // Set before the call, as LoadAsync may report completion at once and that must not be
  // overwritten.
  preload.isLoading = true;
  ResourceManager::LoadAsync(preload.waiting.front(),
                             [](const LoadState& state) { Static<Preload>().isLoading = !state.isDone; });
  preload.waiting.pop_front();
  // The load just started counts as done: with four queued, the first start reports 1 - 3/4 =
  // 0.25. The last one reports 1 but not isDone, which follows on a later update.
  preload.onProgress({false, 1 - static_cast<float>(preload.waiting.size()) / static_cast<float>(preload.count)});
}

// Whether it has gone over since the last look.
bool Crossed(bool& wasOver, bool isOver) { return !std::exchange(wasOver, isOver) && isOver; }

}  // namespace

MemoryUse MemoryUse::Now() {
  // arena is what malloc obtained by growing the heap and hblkhd is what it mapped separately for
  // large blocks, so reserved is their sum.
  const struct mallinfo2 heap = mallinfo2();
  return {MemoryManager::ByteToM(heap.arena + heap.hblkhd), MemoryManager::ByteToM(heap.arena),
          MemoryManager::ByteToM(heap.uordblks)};
}

void MemoryManager::Init() {
  ApplicationManager::Callbacks().onUpdate.Connect([] {
    ServePreload();
    if (Env().platform == PlatformKind::WindowsEditor && Input::KeyDown(Key::F3)) FreeHeapMemory();
  });
}

Signal<>& MemoryManager::OnCleanCaches() { return Static<State>().onCleanCaches; }

void MemoryManager::FreeHeapMemory() {
  GlobalEvent::DispatchEvent(MemoryEvent::FreeHeapMemory);
  OnCleanCaches()();
}

void MemoryManager::FreeMemory() {
  GlobalEvent::DispatchEvent(MemoryEvent::FreeMemory);
  FreeHeapMemory();
}

void MemoryManager::MonitorMemorySize(const MemoryUse& use) {
  State& state = Static<State>();
  // Acts on the rise only: looks at 170, 180, 190, 160 and 180 megabytes free memory at the second
  // and the last.
  if (Crossed(state.nearTotal, use.reserved > kNearShare * kMaxMemoryUse)) FreeMemory();
  if (Crossed(state.overTotal, state.nearTotal && use.heapSize > kMaxMemoryUse)) {
    FreeMemory();
    Debug::Error("总内存超标告警 ！当前总内存使用量： {}M", use.reserved);
  }
  if (Crossed(state.overHeap, use.heapInUse > kMaxHeapMemoryUse)) {
    Debug::Error("堆内存超标告警 ！当前堆内存使用量： {}M", use.heapInUse);
  }
}

void MemoryManager::LoadRes(const std::vector<std::string>& paths, const LoadCallBack& callBack) {
  if (ResourceManager::GameLoadType() == ResLoadLocation::Resource) {
    if (callBack) callBack(kCompleteState);
    return;
  }
  Preload& preload = Static<Preload>();
  // All callers share one signal and one count. Paths added while a batch runs can make the
  // progress fall, and every callback gets its completion only when the whole queue is empty.
  if (callBack) preload.onProgress.Connect(callBack);
  preload.waiting.insert(preload.waiting.end(), paths.begin(), paths.end());
  preload.count += paths.size();
}

void MemoryManager::UnLoadRes(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) ResourceManager::UnLoad(path);
}

}  // namespace qm
