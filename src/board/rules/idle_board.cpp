// What the board manager does while the player thinks: it shuffles a dead board, and hints at a move on a live one.
#include <algorithm>

#include "board/rules/candy_game_manage.h"
#include "board/rules/move_search.h"
#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"

namespace qm {
namespace {

constexpr double kStalemateInterval = 1;
constexpr double kHintInterval = 5;
constexpr int kHintOrder = 10;
constexpr int kPairHintOrder = 15;

constexpr int kMostDeals = 100;
constexpr float kDealTime = 0.02f;
constexpr float kShuffleFlightTime = 1;
constexpr float kShuffleTime = 2;
constexpr double kRestAfterFailedShuffle = 10;  // the player's chance to reach for a booster

using Hand = std::vector<Ref<Candy>>;

// Gives each of the cells a piece at random, and returns the pieces in that order.
Hand Deal(Hand hand, const std::vector<Cell>& cells) {
  Hand dealt;
  for (const Cell cell : cells) {
    const auto drawn = hand.begin() + Random::Range(0, static_cast<int>(hand.size()));
    (*drawn)->ChangeRowAndCol(cell);
    (*drawn)->portalTrips = 0;
    dealt.push_back(*drawn);
    hand.erase(drawn);
  }
  return dealt;
}

bool MatchesAlready(const Ref<Candy>& candy) {
  const auto between = [&](Cell step) { return candy->GetTwin(step) && candy->GetTwin(-step); };
  const bool matches = between(kLeft) || between(kUp) || RemoveManage::Instance()->CheckF(*candy);
  if (matches) Debug::Log("  ======= 新地方能进行三消 ======== ");
  return matches;
}

void FlyToCell(Candy& candy) {
  candy.SetRaised(true);
  LocalMoveTo(candy, GameManage::GetPosition(candy.GetCell()), kShuffleFlightTime).OnComplete([&candy] {
    candy.SetRaised(false);
  });
}

}  // namespace

void CandyGameManage::CheckStalemate() {
  if (!Time::Reached(stalemateTime_ + kStalemateInterval)) return;
  stalemateTime_ = Time::Now();
  if (!ChekRemoveCandy()) StartRoutine(GameStalemate());
}

void CandyGameManage::CheckTip() {
  if (!Time::Reached(tipTime_ + kHintInterval)) return;
  ResetTipTime();
  const std::optional<Hint> hint = isGameStalemate_ ? std::nullopt : FindHint();
  if (!hint) return;

  const bool isPair = hint->partners.empty();
  if (isPair) hint->target->ShowTip();
  hint->mover->ShowTip();
  for (Candy* partner : hint->partners) partner->ShowTip();
  hint->mover->ShowTipMove(*hint->target, isPair ? kPairHintOrder : kHintOrder);
}

// Deals the loose colours anew, one deal a step, until there is a move and no ready match. Some boards have no such
// deal; they keep the last one.
Routine CandyGameManage::GameStalemate() {
  AudioPlayManager::PlaySFX2D(AudioKey::candy_shuffling);
  isGameStalemate_ = true;
  Hand hand;
  std::vector<Cell> cells;
  for (Candy* candy : Pieces()) {
    if (!candy->CanMatch3() || !candy->IsCanMove()) continue;
    hand.push_back(candy);
    cells.push_back(candy->GetCell());
  }

  bool playable = false;
  for (int deal = 0; deal < kMostDeals && !playable; ++deal) {
    hand = Deal(std::move(hand), cells);
    co_await Seconds(kDealTime);
    playable = ChekRemoveCandy() && std::ranges::none_of(hand, MatchesAlready);
  }
  if (playable) Debug::Log("  ======= 找到新位置了 ======== ");

  for (const Ref<Candy>& candy : hand) FlyToCell(*candy);
  co_await Seconds(kShuffleTime);
  isGameStalemate_ = false;
  if (!playable) stalemateTime_ = Time::Now() + kRestAfterFailedShuffle;
}

}  // namespace qm
