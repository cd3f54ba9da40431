// What the player has earned and the map has not handed over yet: rewards still on their way across the screen, and
// the cards of a chest that its window has dealt, with the end of a time-limited chest that has dealt them. The ledger
// is saved, and nothing is paid that does not stand in it, so each reward is granted exactly once: on its arrival, when
// the map is left or the game quits, or, after a kill, when the map next opens.
#pragma once

namespace qm {

// A chest's lives have an account of their own, since those beyond the fifth reach the inbox under the chest's name.
enum class Owed {
  Gold,
  Stars,
  Keys,
  Lives,
  PiggyBankStars,
  StreakWins,
  StarChestLives,
  LevelChestLives,
  TimedChestLives,
  TimedChestEnds,
  Booster1,
  Booster2,
  Booster3,
  Booster4,
  Booster5,
  Booster6,
};

// The account of the booster with that id, 1 to 6.
constexpr Owed OwedBooster(int id) { return static_cast<Owed>(static_cast<int>(Owed::Booster1) + id - 1); }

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
