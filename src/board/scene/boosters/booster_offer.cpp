/*
 * Opens the purchase window by name and, once it is open, passes it the wanted booster through a
 * hook that may still be empty.
 */
#include "board/scene/boosters/booster_offer.h"

#include "engine/core/statics.h"
#include "framework/ui/ui_manager.h"

namespace qm {

namespace {

struct Hook {
  std::function<void(UIWindowBase&, int)> initBuyProp;
};

}  // namespace

std::function<void(UIWindowBase&, int)>& InitBuyPropHook() { return Static<Hook>().initBuyProp; }

void OfferBooster(int propId) {
  UIManager::OpenUIAsync("BuyPropWindow", [propId](UIWindowBase& window) {
    if (InitBuyPropHook()) InitBuyPropHook()(window, propId);
  });
}

}  // namespace qm
