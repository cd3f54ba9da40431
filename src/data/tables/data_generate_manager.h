// Row objects made from a DataTable. The class FooGenerate is filled from the table "Foo".
#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/tables/data_manager.h"
#include "engine/core/resources.h"
#include "engine/core/statics.h"
#include "engine/scene/templates.h"
#include "framework/core/global_event.h"

namespace qm {

// Fills row objects of a class T through LoadData and shares them by key from a cache kept per T.
// GetData makes a row on first request; PreLoad does so for the keys of the matching table. Rows
// already handed out outlive a cleaning, but a later GetData makes a new object.
class DataGenerateBase {
 public:
  virtual ~DataGenerateBase() = default;
  virtual void LoadData(const std::string& /*key*/) {}
};

template <class T>
class DataGenerateManager {
 public:
  using Rows = std::map<std::string, std::shared_ptr<const T>>;

  static std::shared_ptr<const T> GetData(const std::string& key) {
    if (key.empty()) throw ResourceError("DataGenerateManager<" + TypeName(typeid(T)) + "> GetData key is Null !");
    Rows& rows = Static<Cache>().rows;
    if (const auto cached = rows.find(key); cached != rows.end()) return cached->second;
    const auto row = std::make_shared<T>();
    row->LoadData(key);
    // Stored after LoadData has returned, so a throw leaves no half-filled row behind.
    return rows[key] = row;
  }

  static void PreLoad() {
    constexpr std::string_view kSuffix = "Generate";
    std::string name = TypeName(typeid(T));
    // "AudioGenerate" becomes "Audio", the table's name.
    if (const size_t at = name.find(kSuffix); at != name.npos) name.erase(at, kSuffix.size());
    const std::shared_ptr<const DataTable> table = DataManager::GetData(name);
    for (const std::string& key : table->TableIDs) GetData(key);
  }

  static Rows GetAllData() {
    CleanCache();
    PreLoad();
    return Static<Cache>().rows;
  }

  static void CleanCache() { Static<Cache>().rows.clear(); }

 private:
  struct Cache {
    // Subscribes once, when the cache is first built, so the rows are dropped when memory is to be
    // freed.
    Cache() { GlobalEvent::AddEvent(MemoryEvent::FreeHeapMemory, Owner::None(), CleanCache); }

    Rows rows;
  };
};

}  // namespace qm
