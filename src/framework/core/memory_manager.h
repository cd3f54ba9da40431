// Preloads resources, frees the caches of tables and records on request, and can watch how much memory is in use.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "framework/core/resource_manager.h"

namespace qm {

// In megabytes.
struct MemoryUse {
  float reserved = 0;
  float heapSize = 0;
  float heapInUse = 0;

  static MemoryUse Now();
};

class MemoryManager {
 public:
  static constexpr float kMaxMemoryUse = 250;
  static constexpr float kMaxHeapMemoryUse = 80;

  static void Init();
  // Raised by both free passes. The caches are connected to it in src/app.
  static Signal<>& OnCleanCaches();

  static void FreeHeapMemory();
  static void FreeMemory();
  // Frees memory near the limits and logs an error beyond them, once for each crossing.
  static void MonitorMemorySize(const MemoryUse& use = MemoryUse::Now());

  // Queues the loads, which run one at a time, and reports their progress. Packaged resources are done at once.
  static void LoadRes(const std::vector<std::string>& paths, const LoadCallBack& callBack);
  static void UnLoadRes(const std::vector<std::string>& paths);

  static float ByteToM(size_t bytes) { return static_cast<float>(bytes) / (1024 * 1024); }
};

}  // namespace qm
