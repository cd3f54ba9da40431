// Loading and caching of packaged DataTables and configuration files. Every fault is a ResourceError.
#pragma once

#include <memory>
#include <string>

#include "data/records/record_table.h"
#include "data/tables/data_table.h"

namespace qm {

// What has been handed out stays good after the cache is cleaned.
namespace DataManager {
std::shared_ptr<const DataTable> GetData(const std::string& name);
void CleanCache();
}  // namespace DataManager

// Configuration files have the format of a record file.
namespace ConfigManager {
std::shared_ptr<const RecordTable> GetData(const std::string& name);
void CleanCache();
}  // namespace ConfigManager

}  // namespace qm
