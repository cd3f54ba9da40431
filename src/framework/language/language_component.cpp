/*
 * Puts texts from LanguageManager on the Text of the same object: LocalText does so once, in
 * Awake, and LanguageComponent again at each LanguageChange event.
 */
#include "framework/language/language_component.h"

#include "engine/ui/text.h"
#include "framework/core/common.h"
#include "framework/core/global_event.h"
#include "framework/language/language_manager.h"

namespace qm {

void LocalText::Configure(const Props& props) { key_ = props.Require<std::string>("key"); }

void LocalText::Awake() { Object().Get<Text>()->SetText(Common::ReplaceTextLine(LanguageManager::GetTextByKey(key_))); }

void LanguageComponent::Configure(const Props& props) { props.Read("languageKey", languageKey); }

void LanguageComponent::Init() {
  GlobalEvent::AddEvent(LanguageEventEnum::LanguageChange, this, [this] { ReceviceLanguageChange(); });
  // The event tells only of later changes, so the current text is set here; an empty key leaves
  // the Text as it is.
  ResetLanguage();
}

void LanguageComponent::ResetLanguage() {
  if (!languageKey.empty()) Object().Get<Text>()->SetText(LanguageManager::GetContentByKey(languageKey));
}

}  // namespace qm
