/*
 * Keeps the settings in memory as one JSON object and rewrites the whole file when one changes.
 * Readers and writers share one Store, which loads the file on first use; a missing or malformed
 * file gives no settings. A getter returns its fallback when the stored value has another type, so
 * text is never read as a number.
 */
#include "engine/core/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/core/environment.h"
#include "engine/core/files.h"
#include "engine/core/statics.h"

namespace qm::Settings {
namespace {

using Json = nlohmann::json;

struct Store {
  Store() {
    const Json stored = Json::parse(ReadFile(path).value_or("{}"), nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) return;
    for (const auto& [key, value] : stored.items()) {
      // Nested objects and arrays are left out, so the next Save drops them from the file.
      if (value.is_primitive()) values[key] = value;
    }
  }

  void Save() const {
    try {
      ReplaceFile(path, values.dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const std::system_error& error) {
      // The change stays in memory when the write fails, and the next Save writes it again.
      Debug::Report(error.what());
    }
  }

  std::string path = Env().dataFolder + "/Settings.json";
  Json values = Json::object();
};

Json Get(const std::string& key) { return Static<Store>().values.value(key, Json()); }

void Set(const std::string& key, Json value) {
  Static<Store>().values[key] = std::move(value);
  Static<Store>().Save();
}

}  // namespace

bool Has(const std::string& key) { return !Get(key).is_null(); }

std::string GetText(const std::string& key, const std::string& fallback) {
  return Get(key).is_string() ? Get(key).get<std::string>() : fallback;
}

int GetInt(const std::string& key, int fallback) {
  return Get(key).is_number_integer() ? Get(key).get<int>() : fallback;
}

void SetText(const std::string& key, const std::string& value) { Set(key, value); }

void SetInt(const std::string& key, int value) { Set(key, value); }

void Delete(const std::string& key) {
  if (Static<Store>().values.erase(key) > 0) Static<Store>().Save();
}

}  // namespace qm::Settings
