// The two shops, and the two small windows of the store.
#pragma once

#include "features/tips/notice_window.h"

namespace qm {

// The map's shop page.
class LevelSceneShop : public Component {
 private:
  void Start() override;
};

// The shop that opens when the player's gold is short.
class GameShopWindow : public UIWindowBase {
 private:
  void Awake() override;
  void OnOpen() override;
};

// Confirms a bundle that was earned away from the map's shop page.
class PurchaseWindow : public NoticeWindow {};

// A spinner that blocks the screen while a purchase is under way.
class ShopLoadingWindow : public UIWindowBase {
 private:
  void OnOpen() override;
};

}  // namespace qm
