// The way from an empty booster button or slot to the window that sells it.
#pragma once

#include <functional>

namespace qm {

class UIWindowBase;

void OfferBooster(int propId);

// Set in src/app: tells the purchase window, once it is open, which booster is wanted.
std::function<void(UIWindowBase& window, int propId)>& InitBuyPropHook();

}  // namespace qm
