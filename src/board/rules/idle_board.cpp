// What the board manager does while the player thinks: it shuffles a dead board, and hints at a move on a live one.
#include <algorithm>

#include "board/rules/candy_game_manage.h"
#include "board/rules/candy_manage.h"
#include "board/rules/level_manage.h"
#include "board/rules/move_search.h"
#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/ui/game_top_tip.h"
#include "framework/ui/ui_manager.h"

namespace qm {
namespace {

constexpr double kStalemateInterval = 1;
constexpr double kHintInterval = 5;
constexpr int kHintOrder = 10;
constexpr int kPairHintOrder = 15;

constexpr int kMostDeals = 100;
constexpr int kMostRecolourings = 200;
constexpr float kDealTime = 0.02f;
constexpr float kShuffleFlightTime = 1;
constexpr float kShuffleTime = 2;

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

bool IsFairDeal(const Hand& hand) { return ChekRemoveCandy() && std::ranges::none_of(hand, MatchesAlready); }

// Gives the plain pieces new colours until that makes a fair deal, and returns whether it did.
bool RecolourUntilFair(const Hand& hand) {
  for (int attempt = 0; attempt < kMostRecolourings; ++attempt) {
    for (const Ref<Candy>& candy : hand) {
      if (!candy->IsSpecial()) CandyManage::Instance()->Recolour(*candy);
    }
    if (FindHint() && IsFairDeal(hand)) return true;
  }
  return false;
}

// Stands in for the hint, so that the player does not go on looking for a move that is not there.
void TellNoMoveIsLeft() {
  if (LevelManage::Instance()->iMove <= 0 || Board().GetGameWinByChange() || UIManager::IsHasUIShowing()) return;
  Scenes::FindComponent<GameTopTip>()->Tip("没有能消除的糖果了，试试道具吧");
}

void FlyToCell(Candy& candy) {
  candy.SetRaised(true);
  LocalMoveTo(candy, GameManage::GetPosition(candy.GetCell()), kShuffleFlightTime).OnComplete([&candy] {
    candy.SetRaised(false);
  });
}

}  // namespace

void CandyGameManage::CheckStalemate() {
  if (isHopeless_ || !Time::Reached(stalemateTime_ + kStalemateInterval)) return;
  stalemateTime_ = Time::Now();
  if (!ChekRemoveCandy()) StartRoutine(GameStalemate());
}

void CandyGameManage::CheckTip() {
  if (!Time::Reached(tipTime_ + kHintInterval)) return;
  tipTime_ = Time::Now();
  if (isGameStalemate_) return;
  const std::optional<Hint> hint = FindHint();
  if (!hint) return TellNoMoveIsLeft();

  const bool isPair = hint->partners.empty();
  if (isPair) hint->target->ShowTip();
  hint->mover->ShowTip();
  for (Candy* partner : hint->partners) partner->ShowTip();
  hint->mover->ShowTipMove(*hint->target, isPair ? kPairHintOrder : kHintOrder);
}

// Deals the loose colours anew, one deal a step, until there is a move and no ready match. When the colours at hand
// will not do, they are changed. Only a board whose loose pieces cannot reach one another is left without a move.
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
    playable = IsFairDeal(hand);
  }
  if (!playable) playable = RecolourUntilFair(hand);
  if (playable) Debug::Log("  ======= 找到新位置了 ======== ");

  for (const Ref<Candy>& candy : hand) FlyToCell(*candy);
  isHopeless_ = !playable;
  co_await GameStalemateEnd(kShuffleTime);
}

Routine CandyGameManage::GameStalemateEnd(float time) {
  co_await Seconds(time);
  isGameStalemate_ = false;
}

}  // namespace qm
