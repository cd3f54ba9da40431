// The addresses outside the game that its windows lead to. They are set in the resource "Data/Links".
#pragma once

#include <string>

namespace qm {

struct Links {
  // Throws ResourceError when one is missing.
  static Links Load();
  // Hands it to the platform. The empty link leads nowhere.
  static void Open(const std::string& url);

  std::string supportMailbox;
  std::string privacyPage;
  std::string ratingLink;
};

}  // namespace qm
