/*
 * Checks the gold in hand before deducting, so a balance exactly equal to the price is still
 * enough to pay.
 */
#include "features/purchase/spend_gold.h"

#include "data/player/user_data.h"
#include "features/shop/shop_windows.h"
#include "framework/ui/ui_manager.h"

namespace qm {

bool SpendGoldOrOpenShop(int price) {
  UserData& user = *UserData::Instance();
  if (user.GetUserGold() < price) {
    UIManager::OpenUIWindow<GameShopWindow>();
    return false;
  }
  user.DelUserGold(price);
  return true;
}

}  // namespace qm
