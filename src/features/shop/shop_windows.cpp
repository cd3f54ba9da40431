/*
 * Builds the bundle list of both shops, once when the map's page starts and anew at every opening
 * of the window, and sets the loading spinner turning.
 */
#include "features/shop/shop_windows.h"

#include "engine/motion/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "features/shop/shop_items.h"

namespace qm {

namespace {

constexpr float kSpinnerTurnTime = 1.2f;

}  // namespace

void LevelSceneShop::Start() { ShopPakage::ListBundles(*Child("ShopPakage"), ShopItem::kShopPage); }

void GameShopWindow::Awake() { Bind("BtnClose", &GameShopWindow::OnClickClose); }

void GameShopWindow::OnOpen() {
  ShopPakage::ListBundles(*Child("ShopPakage"), ShopItem::kShopWindow);
  // Comes after ListBundles, so that the new copies are laid out too.
  Child<Layout>("Content")->Arrange();
  GetScrollRect("ScrollView")->SetVerticalPosition(1);
}

void ShopLoadingWindow::OnOpen() {
  const Ref<SceneObject> spinner = Child("Loading");
  // Ends the endless turn of an earlier opening before another is started.
  KillTweens(spinner);
  spinner->SetRotation(0);
  RotateTo(spinner, -360, kSpinnerTurnTime).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

}  // namespace qm
