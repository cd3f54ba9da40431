/*
 * Serves texts along two separate paths. GetTextByKey reads the CN entries of DataLanguageEN and
 * ignores the current language. GetContent and its relatives look in one table per module, held in
 * State for the current language; SetLanguage replaces those tables and then announces the change.
 * This second path initialises itself on first use, through Initialised.
 */
#include "framework/language/language_manager.h"

#include <algorithm>
#include <map>

#include "data/tables.h"
#include "data/tables/data_manager.h"
#include "framework/core/application_manager.h"
#include "framework/core/common.h"
#include "framework/core/global_event.h"

namespace qm {

namespace {

// The language that the game shows, on every device.
constexpr std::string_view kSystemLanguage = "ChineseSimplified";

struct State {
  bool isInit = false;
  std::string defaultLanguage;
  std::string currentLanguage;
  std::vector<std::string> languages;
  std::vector<std::string> modules;
  std::map<std::string, std::shared_ptr<const DataTable>, std::less<>> tables;  // by module
};

State& Initialised() {
  LanguageManager::Init();
  return Static<State>();
}

// Null when the module is not loaded or the row is not found. The row belongs to a table that
// SetLanguage lets go of, so use it at once and do not keep it.
const SingleData* FindRow(std::string_view moduleName, std::string_view contentID) {
  const State& state = Initialised();
  const auto table = state.tables.find(moduleName);
  return table == state.tables.end() ? nullptr : table->second->GetLineFromKey(std::string(contentID));
}

}  // namespace

std::string LanguageManager::GetTextByKey(LanguageENKey key) {
  return DataLanguageEN::Instance()->GetContentByKeyAndType(key, LanguageENType::CN);
}

std::string LanguageManager::GetTextByKey(std::string_view keyName) {
  return DataLanguageEN::Instance()->GetContentByKeyAndType(keyName, LanguageENType::CN);
}

std::string LanguageManager::GetNumberedText(LanguageENKey key, int number) {
  std::string text = GetTextByKey(key);
  // Searching on from the same place comes to an end, because the number put in holds no '@'. Each
  // '@' is replaced: "@/@" with 5 gives "5/5".
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
    text.replace(at, 1, std::to_string(number));
  }
  return text;
}

void LanguageManager::Init() {
  State& state = Static<State>();
  if (state.isInit) return;
  Debug::Log("当前语言: {}", kSystemLanguage);
  const auto config = ConfigManager::GetData("LanguageConfig");
  state.defaultLanguage = config->GetRecord("DefaultLanguage").GetString();
  state.languages = config->GetRecord("languageFields").GetStringArray();
  state.modules = config->GetRecord("Module").GetStringArray();
  // SetLanguage passes through Initialised as well, so with the flag still false it would call
  // Init again without end. A throw while the config is read leaves the flag false, and the next
  // use tries again.
  state.isInit = true;  // before the event, whose handlers ask for texts
  SetLanguage(kSystemLanguage);
}

bool LanguageManager::IsInit() { return Static<State>().isInit; }
// After false, the next use of the module tables reads the config again and returns to
// kSystemLanguage.
void LanguageManager::SetIsInit(bool isInit) { Static<State>().isInit = isInit; }

void LanguageManager::SetLanguage(std::string_view language) {
  State& state = Initialised();
  // A language that the config does not list falls back to the default one.
  state.currentLanguage = std::ranges::count(state.languages, language) > 0 ? language : state.defaultLanguage;
  state.tables.clear();
  for (const std::string& name : state.modules) {
    state.tables[name] = DataManager::GetData(GetLanguageDataName(state.currentLanguage, name));
  }
  GlobalEvent::DispatchEvent(LanguageEventEnum::LanguageChange, {state.currentLanguage});
}

const std::string& LanguageManager::CurrentLanguage() { return Initialised().currentLanguage; }

std::string LanguageManager::GetContentByKey(std::string_view moduleName_key, const Params& contentParams) {
  // Errors come back as the text itself, so that they show up on the label.
  if (moduleName_key.empty()) return "Error : key is null";
  const auto parts = ChangeKey2ModuleID(moduleName_key);
  return parts ? GetContent((*parts)[0], (*parts)[1], contentParams) : "Error : format is error！";
}

std::string LanguageManager::GetContent(std::string_view moduleName, std::string_view contentID,
                                        const Params& contentParams) {
  const SingleData* row = FindRow(moduleName, contentID);
  if (!row) {
    Debug::Error("Dont find language moduleName:->{}<- contentID: ->{}<-", moduleName, contentID);
    return fmt::format("Dont find language : ->{}<-", contentID);
  }
  std::string text = row->GetString("value");
  for (size_t index = 0; index < contentParams.size(); ++index) {
    // The format string yields {0}, {1} and so on: "{0} of {1}" with 3 and 5 becomes "3 of 5". A
    // placeholder without a parameter stays as it is.
    text = Common::ReplaceAll(text, fmt::format("{{{}}}", index), contentParams[index]);
  }
  // The brackets show a developer which texts can be translated.
  return ApplicationManager::IsDeveloping() ? "[" + text + "]" : text;
}

std::string LanguageManager::GetContent(std::string_view contentID, const Params& contentParams) {
  return GetContent(kDefaultModule, contentID, contentParams);
}

// A missing row is not logged here, unlike in GetContent; a key without a slash still is.
bool LanguageManager::HaveKey(std::string_view moduleName_key) {
  const auto parts = ChangeKey2ModuleID(moduleName_key);
  return parts && FindRow((*parts)[0], (*parts)[1]);
}

// Splits at the last slash and turns the earlier ones into underscores: "shop/gift/title" gives
// the module "shop_gift" and the ID "title".
std::optional<std::array<std::string, 2>> LanguageManager::ChangeKey2ModuleID(std::string_view moduleName_key) {
  const size_t slash = moduleName_key.rfind('/');
  if (slash == std::string_view::npos) {
    Debug::Error("多语言key格式错误 ：{}", moduleName_key);
    return std::nullopt;
  }
  return std::array{Common::ReplaceAll(moduleName_key.substr(0, slash), "/", "_"),
                    std::string(moduleName_key.substr(slash + 1))};
}

std::string LanguageManager::GetLanguageDataName(std::string_view languageName, std::string_view moduleName) {
  return fmt::format("LangData_{}_{}", languageName, moduleName);
}

}  // namespace qm
