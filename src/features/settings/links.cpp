/*
 * Reads the links afresh from the JSON resource on each Load, keeping no copy, and passes a link
 * to the host to open.
 */
#include "features/settings/links.h"

#include <nlohmann/json.hpp>

#include "engine/core/environment.h"
#include "engine/scene/props.h"

namespace qm {

Links Links::Load() {
  const std::string path = "Data/Links";
  const nlohmann::ordered_json json = Resources::LoadJson(path);
  const Props props(json, path);
  return {.supportMailbox = props.Require<std::string>("supportMailbox"),
          .privacyPage = props.Require<std::string>("privacyPage"),
          .ratingLink = props.Require<std::string>("ratingLink")};
}

void Links::Open(const std::string& url) {
  // Without a host the call does nothing.
  if (!url.empty() && Env().host) Env().host->OpenUrl(url);
}

}  // namespace qm
