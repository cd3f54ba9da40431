/*
 * Builds a row of booster slots by cloning a hidden pattern, and keeps them for reuse. Awake has
 * to run first, since AddSlot clones the child found there.
 */
#include "windows/level/window_create_prop.h"

#include "board/scene/boosters/select_prop.h"
#include "data/player/user_data.h"

namespace qm {

void WindowCreateProp::Awake() {
  selectProp_ = Child("selectProp");
  selectProp_->SetActive(false);
}

SelectProp& WindowCreateProp::AddSlot() {
  const Ref<SceneObject> slot = Clone(*selectProp_, selectProp_->Parent());
  slot->SetName(fmt::format("selectProp{}", props_.size() + 1));
  // The pattern is inactive, so its copy has to be switched on.
  slot->SetActive(true);
  return *props_.emplace_back(slot->Get<SelectProp>());
}

void WindowCreateProp::InitProp1_3() {
  for (int index = 0; index < UserData::kStartBoosterCount; ++index) {
    (index < std::ssize(props_) ? *props_[index] : AddSlot()).InitPropByID(index + 1);
  }
}

// Each call adds a slot. Call it after InitProp1_3, which fills the slots by position and would
// otherwise take this one for booster 1.
void WindowCreateProp::InitProp4_6() { AddSlot().InitPropByID(UserData::kStartBoosterCount + 1); }

void WindowCreateProp::UpProp() const {
  for (const Ref<SelectProp>& slot : props_) slot->Refresh();
}

}  // namespace qm
