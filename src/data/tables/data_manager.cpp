/*
 * Finds a packaged text by name, parses it and keeps the result, with separate caches for tables
 * and configuration files. A null entry in a cache means not loaded yet: a failed load leaves one
 * behind, and the next call tries again.
 */
#include "data/tables/data_manager.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/resources.h"
#include "engine/core/statics.h"

namespace qm {

namespace {
template <class T>
struct Cache : std::map<std::string, std::shared_ptr<const T>> {};
}  // namespace

std::shared_ptr<const DataTable> DataManager::GetData(const std::string& name) try {
  std::shared_ptr<const DataTable>& cached = Static<Cache<DataTable>>()[name];
  if (cached) return cached;
  const std::string text = Resources::FindText(name).value_or("");
  if (text.empty()) throw ResourceError(fmt::format("Dont Find ->{}<-", name));
  const std::shared_ptr<DataTable> table = DataTable::Analysis(text);
  // Set before the table is shared as const; SingleData names it in its errors.
  table->m_tableName = name;
  return cached = table;
} catch (const ResourceError& error) {
  throw ResourceError(fmt::format("GetData Exception ->{}<- : {}", name, error.what()));
}

void DataManager::CleanCache() { Static<Cache<DataTable>>().clear(); }

std::shared_ptr<const RecordTable> ConfigManager::GetData(const std::string& name) {
  std::shared_ptr<const RecordTable>& cached = Static<Cache<RecordTable>>()[name];
  if (cached) return cached;
  const std::string text = Resources::FindText(name).value_or("");
  // Empty text has to be caught here, because RecordTable::Analysis accepts it.
  if (text.empty()) throw ResourceError("ConfigManager GetData not find " + name);
  std::optional<RecordTable> table = RecordTable::Analysis(text);
  if (!table) throw ResourceError(name + " is not a JSON object");
  return cached = std::make_shared<RecordTable>(std::move(*table));
}

void ConfigManager::CleanCache() { Static<Cache<RecordTable>>().clear(); }

}  // namespace qm
