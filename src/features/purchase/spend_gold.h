// Paying with gold in the purchase windows.
#pragma once

namespace qm {

// Takes the price and returns true; or, when the player is short of it, takes nothing and opens the shop window.
bool SpendGoldOrOpenShop(int price);

}  // namespace qm
