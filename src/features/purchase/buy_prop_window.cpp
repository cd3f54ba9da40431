/*
 * Shows one booster in three pack sizes and sells the pack clicked. InitBuyProp sets the booster
 * that Price and Buy then work from; Awake calls it with the default, and a later call redraws
 * everything for another one.
 */
#include "features/purchase/buy_prop_window.h"

#include "data/player/user_data.h"
#include "data/tables.h"
#include "features/purchase/spend_gold.h"
#include "framework/language/language_manager.h"
#include "windows/rewards/reward_obj.h"

namespace qm {

void BuyPropWindow::Awake() {
  Bind("BtnClose", &BuyPropWindow::OnClickClose);
  Bind("Pack1/BtnBuy", &BuyPropWindow::BuyProp1);
  Bind("Pack3/BtnBuy", &BuyPropWindow::BuyProp3);
  Bind("Pack9/BtnBuy", &BuyPropWindow::BuyProp9);
  InitBuyProp(propID_);
}

void BuyPropWindow::InitBuyProp(int id) {
  // Must be set before the loop, because Price reads it.
  propID_ = id;
  const RewardObj booster(id, 1);
  for (const int pieces : {1, 3, 9}) {
    const Ref<SceneObject> pack = Child(fmt::format("Pack{}", pieces));
    pack->Child<Image>("PackIcon")->SetSprite(booster.Icon());
    pack->Child<Text>("BtnBuy/Label")->SetNumber(Price(pieces));
  }
  GetImage("PropIcon")->SetSprite(booster.LargeIcon());
  SetText("Info", LanguageManager::GetTextByKey(fmt::format("BuyProp_propinfo_{}", id)));
}

int BuyPropWindow::Price(int pieces) const {
  using enum ConfigBuyPropType;
  return DataConfigBuyProp::Instance()->Numbered(propID_).Int(pieces == 1 ? Price1 : pieces == 3 ? Price3 : Price9);
}

void BuyPropWindow::Buy(int pieces) {
  // Payment comes first: if it fails, nothing is added and the window stays open.
  if (!SpendGoldOrOpenShop(Price(pieces))) return;
  UserData::Instance()->AddUserPropByID(propID_, pieces);
  // Sent after the booster is added, so listeners can read the new count.
  GlobalEvent::DispatchEvent(GameEventEnum::RefreshProp, {1});
  OnClickClose();
}

}  // namespace qm
