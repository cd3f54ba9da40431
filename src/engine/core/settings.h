// Small key-value settings, kept in the data folder. Every change is stored at once. Game progress does not belong
// here.
#pragma once

#include <string>

namespace qm::Settings {

bool Has(const std::string& key);
std::string GetText(const std::string& key, const std::string& fallback = "");
int GetInt(const std::string& key, int fallback = 0);
void SetText(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void Delete(const std::string& key);

}  // namespace qm::Settings
