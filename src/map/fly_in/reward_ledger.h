// What the player has earned and the map has not handed over yet: rewards still on their way across the screen, the
// cards of a chest that its window has dealt, with the end of a time-limited chest that has dealt them, and the gifts
// of a sign-in or of a step of the free rewards, with the day or the step that they use up. The ledger is saved, and
// nothing is paid that does not stand in it, so each reward is granted exactly once: on its arrival, when the map is
// left or the game quits, or, after a kill, when the map next opens.
//
// A payment saves the ledger and then the record that it grants to, so a kill between the two saves would lose it.
// The save that strikes the balance therefore notes the payment with a reading of what its grant raises, and the note
// is cleared once the grant is made. Every use of the ledger first finishes a payment that a kill has cut short: if the
// reading still holds, the grant never landed and is made now. A grant that changes nothing, on a count that is full
// already, is harmless to make twice.
#pragma once

#include <span>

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
  // A gift's lives: those beyond the fifth reach the inbox under the sign-in's name.
  GiftLives,
  // The day that a sign-in claims and a step of the free rewards: owed in the save that owes their gifts, so that a
  // kill never leaves a gift paid whose claim can be made again, nor a claim used up whose gift is lost.
  SigninDays,
  FreeRewardSteps,
  // A win's progress: owed in the save that owes its stars and the life it gives back, and paid at once, so that a kill
  // never leaves a level won whose stars or life are lost, nor stars owed for a level that is still to win.
  Levels,
  ChampionStages,
  ChallengeLevels,
};

// The account of the booster with that id, 1 to 6.
constexpr Owed OwedBooster(int id) { return static_cast<Owed>(static_cast<int>(Owed::Booster1) + id - 1); }

struct Debt {
  Owed kind;
  int amount;
};

namespace RewardLedger {

void Owe(Owed kind, int amount);
// In one save, so that a kill leaves all of them owed or none.
void Owe(std::span<const Debt> debts);
int Owing(Owed kind);
// Strikes up to that much from the ledger without granting it, for a reward that has lapsed, and returns how much.
int Withdraw(Owed kind, int amount);
// Strikes up to that much and grants it. Returns how much that was.
int Pay(Owed kind, int amount);
void PayAll(Owed kind);
void Settle();  // pays everything

}  // namespace RewardLedger

}  // namespace qm
