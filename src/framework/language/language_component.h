// Components that label the Text on their own object, so that a template names a text instead of spelling it out.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

// One of the game's display texts: "LocalText": {"key": "Play_btn"}.
class LocalText : public Component {
 private:
  void Configure(const Props& props) override;
  void Awake() override;

  std::string key_;
};

// A text of the general path, which follows the language: "LanguageComponent": {"languageKey": "module/key"}.
class LanguageComponent : public Component {
 public:
  void Init();
  void ResetLanguage();
  void ReceviceLanguageChange() { ResetLanguage(); }

  std::string languageKey;

 private:
  void Configure(const Props& props) override;
  void Start() override { Init(); }
};

}  // namespace qm
