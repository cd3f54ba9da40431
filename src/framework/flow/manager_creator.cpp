/*
 * Reads the start-up list from a JSON resource and instantiates its templates in order; without
 * the list it logs an error and returns.
 */
#include "framework/flow/manager_creator.h"

#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/scene/templates.h"

namespace qm {

void ManagerCreator::CreateManagers() {
  const std::string path = "ManagerCreator";
  if (!Resources::FindText(path)) {
    return Debug::Error("Manager Creator does not exist.\nList the start-up templates in resources/{}.json.", path);
  }
  const nlohmann::ordered_json list = Resources::LoadJson(path);
  const Props props(list, path);
  const auto templates = props.Require<std::vector<std::string>>("templates");
  const bool checkLog = props.Get("checkLog", true);
  props.RejectUnread();

  std::string created;
  for (size_t index = 0; index < templates.size(); ++index) {
    // An empty entry is skipped but keeps its number: for A, an empty entry and B, the log shows 0
    // and 2.
    if (!templates[index].empty()) created += fmt::format("\n{}.{},", index, Instantiate(templates[index])->Name());
  }
  if (checkLog) Debug::Log("Create manager class complete.{}", created);
}

}  // namespace qm
