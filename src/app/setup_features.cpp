/*
 * Registers the components of the shop, sign-in, tutorial, settings, tips and puzzle windows, and
 * plugs these features into layers that don't include them. The connections wait in
 * beforeFirstScene callbacks, so building the setup creates no manager and touches no hook.
 */
#include "app/setup.h"
#include "board/scene/boosters/booster_offer.h"
#include "features/collection/puzzle_ui_window.h"
#include "features/collection/puzzle_unlock_ui_window.h"
#include "features/console/cdk_window.h"
#include "features/purchase/buy_lives_window.h"
#include "features/purchase/buy_prop_window.h"
#include "features/settings/prompt_windows.h"
#include "features/settings/setting_window.h"
#include "features/shop/shop_items.h"
#include "features/shop/shop_windows.h"
#include "features/signin/signin_day.h"
#include "features/signin/signin_window.h"
#include "features/tips/tip_windows.h"
#include "features/tips/xianshibaoxiang_window.h"
#include "features/tutorial/game_guide.h"
#include "features/tutorial/game_guide_manage.h"
#include "features/tutorial/guide_manage.h"
#include "features/tutorial/guide_masks.h"
#include "features/unlock/prop_unlock_windows.h"
#include "platform/store/android_manager.h"

namespace qm {

void SetUpFeatures(GameSetup& setup) {
  setup.components.Add<GameGuide, GuideMaskPool, GuideBoardMask, GuideHighlightMask>();
  // Instance() is called inside the callback and not while the setup is built. The gate is given a
  // reference to that one object, not a copy made here.
  setup.beforeFirstScene.push_back([] { TutorialGate::Plug(*GameGuideManage::Instance()); });
  setup.components.Add<ShopPakage, ShopProp, ShopGold, LevelSceneShop>();
  setup.components.Add<GameShopWindow, PurchaseWindow, ShopLoadingWindow, BuyLivesWindow, BuyPropWindow>();
  setup.components.Add<SigninWindow, SigninDay, CDKWindow, PropUnlockWindow, PropUnlock2Window>();
  setup.components.Add<StarChestTipWindow, LevelChestTipWindow, ChampionLevelTipWindow, ADSTipWindow>();
  setup.components.Add<XianshibaoxiangWindow, SettingWindow, RateUsWindow, PrivacyPolicyWindow, ExitGameWindow>();
  setup.components.Add<PuzzleUIWindow, PuzzleScrollView, PuzzleScrollViewItem, PuzzleUnlockUIWindow>();

  setup.beforeFirstScene.push_back([] {
    // The function itself is stored, not its result: nothing is refreshed until the hook is
    // called.
    AndroidManager::Hooks().refreshShopItems = ShopPakage::RefreshAll;
    // InitBuyPropHook() returns a reference to the stored function, so this assignment sets it.
    // The hook must be called with a BuyPropWindow, as the cast to a reference throws
    // std::bad_cast for another window. Called with such a window and id 3, it runs InitBuyProp(3)
    // on it.
    InitBuyPropHook() = [](UIWindowBase& window, int id) { dynamic_cast<BuyPropWindow&>(window).InitBuyProp(id); };
  });
}

}  // namespace qm
