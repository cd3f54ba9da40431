// What the player has earned and the map has not handed over yet, because it is still on its way across the screen.
// The ledger is saved, and nothing is paid that does not stand in it, so each reward is granted exactly once: on its
// arrival, when the map is left or the game quits, or, after a kill, when the map next opens.
#pragma once

namespace qm {

enum class Owed { Gold, Stars, Keys, Lives, PiggyBankStars, StreakWins };

namespace RewardLedger {

void Owe(Owed kind, int amount);
// Strikes up to that much from the ledger, for the caller to grant, and returns how much that was.
int Withdraw(Owed kind, int amount);
// The same, granting it.
void Pay(Owed kind, int amount);
void PayAll(Owed kind);
void Settle();  // pays everything

}  // namespace RewardLedger

}  // namespace qm
