/*
 * Draws one booster slot and turns a press into choosing, putting back or an offer to buy.
 * InitPropByID() gives the slot its booster and pictures. Stock, level and choice stay in
 * UserData, and Refresh() reads them anew, so it has to run after each change.
 */
#include "board/scene/boosters/select_prop.h"

#include "board/scene/boosters/booster_offer.h"
#include "data/player/user_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

namespace {

constexpr int kUnlockLevel = 10;  // completed

}  // namespace

void SelectProp::Configure(const Props& props) {
  propNoneSprite_ = props.Require<Sprite>("propNoneSprite");
  propSelectSprite_ = props.Require<Sprite>("propSelectSprite");
}

void SelectProp::Awake() { Bind("unlockObj", &SelectProp::Select_Prop); }

void SelectProp::InitPropByID(int id) {
  propID_ = id;
  const Sprite icon = Resources::LoadSprite(fmt::format("UI/PlayWindow/play_skill_{}", id));
  Child<Image>("propIcon")->SetSprite(icon);
  Child<Image>("lockedIcon")->SetSprite(icon);
  Refresh();
}

void SelectProp::Refresh() const {
  const UserData& user = *UserData::Instance();
  const bool unlocked = user.GetUserLevel() >= kUnlockLevel;
  const int count = user.GetUserPropByID(propID_);
  // A choice still recorded for a booster that has run out is drawn as not chosen, with the plus
  // sign instead.
  const bool chosen = count != 0 && user.GetSelectProp(propID_);
  Child("lockObj")->SetActive(!unlocked);
  Child("unlockObj")->SetActive(unlocked);
  Child<Image>("unlockObj")->SetSprite(chosen ? propSelectSprite_ : propNoneSprite_);
  Child("propAddIcon")->SetActive(count == 0);
  Child("propSelectIcon")->SetActive(chosen);
  Child("propNum")->SetActive(count != 0 && !chosen);
  Child<Text>("propNum/Label")->SetNumber(count);
}

void SelectProp::Select_Prop() {
  UserData& user = *UserData::Instance();
  // Leaves before the choice is touched, so a booster without stock can be neither chosen nor put
  // back here.
  if (user.GetUserPropByID(propID_) <= 0) return OfferBooster(propID_);
  if (user.GetSelectProp(propID_)) {
    user.UnSelectProp(propID_);
  } else {
    user.SelectProp(propID_);
  }
  Refresh();
}

}  // namespace qm
