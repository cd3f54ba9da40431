// Turns the player's drag into a swap and decides what the swap does. One press makes at most one attempt, and no
// press is taken until the last move and its cascade have settled.
#pragma once

#include "board/rules/candy.h"
#include "framework/core/singleton.h"

namespace qm {

class CandyChange : public Singleton<CandyChange> {
 public:
  // The stages of a valid swap. The board manager takes it through the last two.
  enum class Phase {
    Free,
    Swapping,    // the pair is on its way, and nothing matches until it has been resolved
    PlayingOut,  // the cascade
    Settling,    // the board has been seen still once
  };

  Phase phase = Phase::Free;
  bool isDebug = false;  // swaps are free of rules, and nothing matches or falls

  bool isSwitchMove() const { return phase == Phase::Swapping; }
  bool isSwitch() const { return isSwitchMove() || phase == Phase::PlayingOut; }
  bool checkTrigger() const { return phase == Phase::Settling; }

  // Forgets the last level.
  void Reset();
  // Polls the pointer.
  void OnUpdata();
  bool isCanTouch() const;
  void ClearSelection();

  // Whether the player may take hold of it, or push it aside.
  static bool CanPick(const Candy& candy);
  // A colour ball trades places only with colours and other balls.
  static bool CanPair(const Candy& candy1, const Candy& candy2);
  // The kind of a swap whose cells have been exchanged; nothing when it is invalid.
  static std::optional<ExchangeType> Classify(const Candy& candy1, const Candy& candy2);

 private:
  void CandySelecter();
  void TrySwap(Candy& candy1, Candy& candy2);
  std::optional<ExchangeType> ChangeRuleChecker(Candy& candy1, Candy& candy2);
  void CandyProcess(Candy& candy1, Candy& candy2, ExchangeType type);

  Lease<Candy> selectCandy_;
  bool dragSpent_ = false;
  Vec2 startFingerPos_{};
};

}  // namespace qm
