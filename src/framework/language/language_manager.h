// Display texts. The game's own come from one table, through GetTextByKey. Beside it stands the general path: a table
// for each language and module, keys of the form "module/key", and "{0}" placeholders.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

enum class LanguageENKey;

class LanguageManager {
 public:
  using Params = std::vector<std::string>;

  static constexpr std::string_view kDefaultModule = "default";

  static std::string GetTextByKey(LanguageENKey key);
  // By the key's name, such as "Puzzle_info_3". Throws when there is no such key.
  static std::string GetTextByKey(std::string_view keyName);
  // With the number in place of every "@".
  static std::string GetNumberedText(LanguageENKey key, int number);

  // A text that is missing is logged, and an error text stands in its place.
  static std::string GetContentByKey(std::string_view moduleName_key, const Params& contentParams = {});
  static std::string GetContent(std::string_view moduleName, std::string_view contentID, const Params& contentParams);
  static std::string GetContent(std::string_view contentID, const Params& contentParams = {});
  static bool HaveKey(std::string_view moduleName_key);

  static void Init();
  static bool IsInit();
  static void SetIsInit(bool isInit);  // false has the configuration read again on next use
  // A language that has no data gives way to the default one.
  static void SetLanguage(std::string_view language);
  static const std::string& CurrentLanguage();

  // "A/B/C" is the key C of the module A_B.
  static std::optional<std::array<std::string, 2>> ChangeKey2ModuleID(std::string_view moduleName_key);
  static std::string GetLanguageDataName(std::string_view languageName, std::string_view moduleName);
  static constexpr auto GetLanguageDataSaveName = GetLanguageDataName;
};

}  // namespace qm
