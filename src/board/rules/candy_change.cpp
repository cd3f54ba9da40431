/*
 * Follows a press from the piece it takes hold of to the swap it makes, and hands the outcome to
 * the board manager. OnUpdata is polled while the board accepts input, and CandySelecter finds the
 * pair. ChangeRuleChecker exchanges their cells first and only then asks Classify, because matches
 * are read from the grid. A valid swap is resolved later, in a timer callback that takes phase
 * from Swapping to PlayingOut; an invalid one is put back and costs no move.
 */
#include "board/rules/candy_change.h"

#include "board/rules/candy_manage.h"
#include "board/rules/game_manage.h"
#include "board/rules/level_manage.h"
#include "board/rules/remove_manage.h"
#include "board/scene/hud/game_scene_setting.h"
#include "engine/ui/input.h"
#include "framework/core/timer.h"
#include "framework/ui/ui_manager.h"

namespace qm {
namespace {

// Seconds beyond the swap's own time.
constexpr float kResolveAfter = 0.05f;
// Longer than kResolveAfter, so the pair is resolved 0.15 s before the gate opens and gravity runs
// again.
constexpr float kGateOpensAfter = 0.2f;

struct PairKind {
  SkillType first;
  SkillType second;
  ExchangeType type;
};

// Each pair is listed once, as GetGroup takes it in either order. A ball with anything but a ball
// is not listed; Classify makes that EX_C.
constexpr PairKind kPairKinds[] = {
    {SkillType::SkillC, SkillType::SkillC, ExchangeType::EX_C_C},
    {SkillType::SkillH, SkillType::SkillH, ExchangeType::EX_H_V},
    {SkillType::SkillH, SkillType::SkillV, ExchangeType::EX_H_V},
    {SkillType::SkillV, SkillType::SkillV, ExchangeType::EX_H_V},
    {SkillType::SkillH, SkillType::SkillT, ExchangeType::EX_3_HV},
    {SkillType::SkillV, SkillType::SkillT, ExchangeType::EX_3_HV},
    {SkillType::SkillH, SkillType::SkillF, ExchangeType::EX_3_H},
    {SkillType::SkillV, SkillType::SkillF, ExchangeType::EX_3_V},
    {SkillType::SkillF, SkillType::SkillT, ExchangeType::EX_F_T},
    {SkillType::SkillT, SkillType::SkillT, ExchangeType::EX_T_T},
    {SkillType::SkillF, SkillType::SkillF, ExchangeType::EX_F_F},
};

// By ExchangeType, from EX_C.
constexpr std::array kPairHooks{&GameManage::RemoveC,   &GameManage::RemoveCC, &GameManage::RemoveHV,
                                &GameManage::Remove3HV, &GameManage::Remove3H, &GameManage::Remove3V,
                                &GameManage::RemoveFT,  &GameManage::RemoveFF, &GameManage::RemoveTT};

// Jam under either piece of a pair is spread by both.
void CheckAffectD(Candy& candy1, Candy& candy2) {
  const RemoveManage& removal = *RemoveManage::Instance();
  if (removal.AffectD(candy1) || removal.AffectD(candy2)) candy1.isAffectD = candy2.isAffectD = true;
}

// Once their cells have been exchanged, the partner stands where the drag began.
void PlaySwopEff(const Candy& dragged, Candy& partner) {
  partner.PlaySwop(SideOf(partner.GetCell(), dragged.GetCell()));
}

bool GetGroup(const Candy& candy1, const Candy& candy2, SkillType type1, SkillType type2) {
  return (candy1.nowSkillType == type1 && candy2.nowSkillType == type2) ||
         (candy1.nowSkillType == type2 && candy2.nowSkillType == type1);
}

void TradePlacesOnScreen(Candy& dragged, Candy& partner) {
  // Read before the first Spawn, which may already move the piece.
  const Vec2 start = dragged.Object().WorldPosition();
  dragged.Spawn(partner.Object().WorldPosition(), true);
  partner.Spawn(start, false);
}

}  // namespace

// startFingerPos_ needs no reset, since CandySelecter sets it whenever it takes hold of a piece.
void CandyChange::Reset() {
  phase = Phase::Free;
  isDebug = false;
  ClearSelection();
}

void CandyChange::ClearSelection() {
  selectCandy_ = {};
  dragSpent_ = false;
}

void CandyChange::OnUpdata() {
  if (isCanTouch() && !UIManager::IsHasUIShowing()) CandySelecter();
}

bool CandyChange::isCanTouch() const {
  return !isSwitch() && !checkTrigger() && !GameSceneSetting::Instance()->isShowSetting;
}

bool CandyChange::CanPick(const Candy& candy) { return candy.GetIsNone() && candy.IsCanMove() && candy.IsCanChange(); }

bool CandyChange::CanPair(const Candy& candy1, const Candy& candy2) {
  // This relies on the ball's type being numbered above the colours: a colour and a ball give the
  // ball as higher and pass, while a ball and a higher element give it as lower and fail.
  const auto [lower, higher] = std::minmax(candy1.candyType, candy2.candyType);
  return lower != kColourBallType || higher == kColourBallType;
}

// An empty result and ExchangeType::None differ: None is a valid swap that makes an ordinary
// match, while empty means that the swap has to be undone.
std::optional<ExchangeType> CandyChange::Classify(const Candy& candy1, const Candy& candy2) {
  for (const PairKind& kind : kPairKinds) {
    if (GetGroup(candy1, candy2, kind.first, kind.second)) return kind.type;
  }
  // Two balls have been caught by the table, so exactly one of the pair is a ball here.
  if (candy1.nowSkillType == SkillType::SkillC || candy2.nowSkillType == SkillType::SkillC) return ExchangeType::EX_C;

  const CandyManage& pieces = *CandyManage::Instance();
  if (pieces.CheckCanRemvoe(candy1) || pieces.CheckCanRemvoe(candy2)) return ExchangeType::None;
  return std::nullopt;
}

void CandyChange::CandySelecter() {
  if (!Input::PointerHeld()) return ClearSelection();
  GameManage& board = Board();
  if (dragSpent_ || board.GetGameWinByChange()) return;

  // A piece that has fallen or been hit since it was taken hold of is let go.
  if (!selectCandy_ || !CanPick(*selectCandy_)) {
    // The drag is measured from where the piece was taken hold of, and the swap can follow on the
    // next frame at the earliest.
    startFingerPos_ = Input::PointerPosition();
    Candy* touched = CandyManage::Instance()->CandyTouchChecker(startFingerPos_);
    selectCandy_ = touched && CanPick(*touched) && board.GridCanMove(touched->row, touched->col) ? touched : nullptr;
    return;
  }

  Candy* partner = CandyManage::Instance()->GetChangeObj(*selectCandy_, startFingerPos_, Input::PointerPosition());
  if (!partner || !CanPick(*partner)) return;
  // Set before the last checks, so a blocked cell or a forbidden pair also uses up the press. A
  // busy partner does not, and the same drag can still push it once it is idle.
  dragSpent_ = true;
  if (board.GridCanMove(partner->row, partner->col) && CanPair(*selectCandy_, *partner))
    TrySwap(*selectCandy_, *partner);
}

void CandyChange::TrySwap(Candy& candy1, Candy& candy2) {
  // A reference, so the decrement below reaches LevelManage, where SettleMove looks for the last
  // move.
  int& movesLeft = LevelManage::Instance()->iMove;
  if (movesLeft <= 0 || !CandyManage::Instance()->DistanceChecker(candy1, candy2)) return;

  GameManage& board = Board();
  const std::optional<ExchangeType> type = ChangeRuleChecker(candy1, candy2);
  // Set for a refused swap too, which keeps the gate shut while the pair slides back.
  board.SetDelayTime(CandyManage::Instance()->GetOneTime() + kGateOpensAfter);
  if (!type) return;

  for (Candy* candy : board.Pieces()) candy->portalTrips = 0;
  board.removeIndex = 1;
  board.playCombo = true;
  --movesLeft;
  board.RefreshMove();
  board.GuideCandyChange();
  board.ResetTipTime();
  board.CandyChangeComplete(type != ExchangeType::None);
}

std::optional<ExchangeType> CandyChange::ChangeRuleChecker(Candy& candy1, Candy& candy2) {
  const CandyManage& pieces = *CandyManage::Instance();
  pieces.SwapCandyPosition(candy1, candy2);
  PlaySwopEff(candy1, candy2);
  // The cells stay exchanged, but the empty result makes TrySwap charge no move, and phase stays
  // Free.
  if (isDebug) {
    TradePlacesOnScreen(candy1, candy2);
    return std::nullopt;
  }

  const std::optional<ExchangeType> type = Classify(candy1, candy2);
  if (!type) {
    pieces.SwapCandyPosition(candy1, candy2);
    candy1.SetBackAnimation(candy2, true);
    candy2.SetBackAnimation(candy1, false);
    Board().CandyChangeFailure();
    return std::nullopt;
  }

  phase = Phase::Swapping;
  TradePlacesOnScreen(candy1, candy2);
  // Leases, because either piece may return to the pool during the wait. Nothing is resolved then,
  // but phase still advances, or the move could never settle.
  Timer::DelayCallBack(Board(), pieces.GetOneTime() + kResolveAfter,
                       [this, first = Lease(candy1), second = Lease(candy2), type] {
                         phase = Phase::PlayingOut;
                         if (first && second) CandyProcess(*first, *second, *type);
                         if (std::exchange(Board().bCheckCreateTarget, false)) Board().bCreateTarget = true;
                       });
  return type;
}

void CandyChange::CandyProcess(Candy& candy1, Candy& candy2, ExchangeType type) {
  if (type != ExchangeType::None) {
    CheckAffectD(candy1, candy2);
    // EX_C has the value 1 and takes hook 0. None has no hook and is handled below.
    return (Board().*kPairHooks[static_cast<int>(type) - 1])(candy1, candy2);
  }
  const RemoveManage& removal = *RemoveManage::Instance();
  for (Candy* candy : {&candy1, &candy2}) {
    if (candy->IsInLineOfThree()) removal.CheckObj(*candy, false);
  }
  // A second round, once both lines have been handled, because CheckObj may have changed what
  // CheckF finds.
  for (Candy* candy : {&candy1, &candy2}) {
    if (removal.CheckF(*candy)) removal.CheckObj(*candy, false);
  }
}

}  // namespace qm
