// What the selected booster does to the board.
#include <algorithm>

#include "board/rules/candy_change.h"
#include "board/rules/candy_manage.h"
#include "board/rules/game_manage.h"
#include "board/rules/remove_manage.h"
#include "board/rules/tutorial_gate.h"
#include "board/scene/boosters/game_scene_prop.h"
#include "engine/core/random.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/game_object_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/analytics/aliyun_log.h"

namespace qm {

namespace {

constexpr float kHammerSwingTime = 1.3f;
constexpr float kLineBeat = 0.12f;  // between two pieces of a line
// The first piece of a line goes after three beats, 0.36 seconds, and the second at 0.48.
constexpr int kLineLeadInBeats = 3;
constexpr float kRowTime = 1.83f;
constexpr float kBothLinesTimePerCell = 0.16f;
constexpr float kCarryTimePerUnit = 0.25f;

Ref<SceneObject> ShowAt(const std::string& effect, Cell cell) {
  Ref<SceneObject> object = GameObjectManager::CreateGameObject(effect, Board().FXObjParent);
  object->SetLocalPosition(GameManage::GetPosition(cell));
  return object;
}

void LogUse(int propId) {
  AliyunLog::Instance()->PropLog(EMPropsGetLocaltion::none, EMUsePropLocaltion::leveconsume, propId, 1, false);
}

void SpreadJamFrom(Candy& candy) { candy.isAffectD |= RemoveManage::Instance()->AffectD(candy); }

// Removes the pieces from a cell to the board's edge, one on each beat.
void SweepLine(const Candy& tapped, Cell from, Cell step) {
  int beat = kLineLeadInBeats;
  for (Cell cell = from; !Board().OutOfBounds(cell.row, cell.col); cell = cell + step) {
    Candy* candy = Board().GetCandy(cell);
    // Skipped cells use up no beat, so the removals keep an even pace across holes and busy
    // pieces. RemoveBySkill is asked last, and only of an idle piece.
    if (!candy || !candy->GetIsNone() || !candy->RemoveBySkill()) continue;
    // Marked at once although the removal comes later. When both lines are swept, the second one
    // finds the piece at the crossing busy and does not remove it twice.
    candy->SetState(CandyState::WaitRemove);
    candy->WaitRemove(/*delayRemove=*/true, tapped.candyType, beat++ * kLineBeat, tapped.isAffectD);
  }
}

// A colour ball goes for the colour of one of its neighbours.
void Smash(Candy& candy) {
  // A colour goes in once for each neighbour that has it, which weights the draw: two red
  // neighbours and a blue one give red two chances in three.
  std::vector<int> colours;
  if (candy.nowSkillType == SkillType::SkillC) {
    for (const Cell step : {kLeft, kRight, kUp, kDown}) {
      const Candy* neighbour = candy.GetNeighbour(step, /*equalType=*/false, /*isNone=*/true);
      if (neighbour && neighbour->CanMatch3()) colours.push_back(neighbour->candyType);
    }
  }
  candy.SetState(CandyState::WaitRemove);
  // With no colour to go for, the piece just keeps its WaitRemove mark, and the next CheckRemove
  // pass fires it with its own colour.
  if (!colours.empty()) {
    const int colour = colours[Random::Range(0, static_cast<int>(colours.size()))];
    candy.WaitRemove(/*delayRemove=*/true, colour, 0.01f, /*spreadsJam=*/false);
  }
  SpreadJamFrom(candy);
}

// The hand closes on a piece and takes it to a cell.
Routine Carry(Ref<SceneObject> hand, Lease<Candy> candy, Cell to, float seconds) {
  hand->FindInChildren<Skeleton>()->Play("yidong", /*loop=*/true);
  LocalMoveTo(hand, GameManage::GetPosition(to), seconds);
  LocalMoveTo(*candy, GameManage::GetPosition(to), seconds);
  co_await Seconds(seconds);
  AudioPlayManager::PlaySFX2D(AudioKey::prop_glove_2);
}

}  // namespace

void GameSceneProp::UseProp() {
  // inUse_ turns away further taps while an earlier use is still playing out.
  if (!Input::PointerUp() || inUse_ || !CandyChange::Instance()->isCanTouch()) return;
  if (UIManager::GetNormalUICount() > 0) return;  // the tap was meant for the window
  Candy* candy = CandyManage::Instance()->CandyTouchChecker(Input::PointerPosition());
  // The last of the checks, all of which come before BeginUse, so a refused tap costs nothing.
  if (!candy || !candy->GetIsNone() || !candy->IsCanProp() || !Tutorial().UseProp2(candy->row, candy->col)) return;

  if (selected_ == kHammer) {
    UseProp4(*candy);
    AudioPlayManager::PlaySFX2D(AudioKey::prop_hammer);
  } else {
    // Whatever is selected other than the hammer or the brush sweeps the row.
    UseProp5(*candy, selected_ == kBrush ? Lines::Column : Lines::Row);
    AudioPlayManager::PlaySFX2D(selected_ == kBrush ? AudioKey::prop_brush : AudioKey::prop_glove);
  }
}

// Charged while the lesson's step of this use still runs: the lessons end with it, and cost nothing.
void GameSceneProp::BeginUse() {
  inUse_ = true;
  LogUse(selected_);
  Charge();
  Tutorial().PropEnd();
}

void GameSceneProp::UseProp4(Candy& candy) {
  BeginUse();
  Debug::Log(" 使用技能 4");
  StartRoutine(Strike(candy, ShowAt(effects_.hammer, candy.GetCell())));
}

Routine GameSceneProp::Strike(Lease<Candy> candy, Ref<SceneObject> hammer) {
  co_await Seconds(kHammerSwingTime);
  // The piece may be gone by the end of the swing, so the lease is tested first. The booster is
  // deselected either way.
  if (candy) Smash(*candy);
  Deselect();
  hammer->DestroyAfter(0.4f);
}

void GameSceneProp::UseProp5(Candy& candy, Lines lines) {
  BeginUse();
  Debug::Log(" 使用技能 5");
  ShowAt(effects_.tap, candy.GetCell())->DestroyAfter(0.5f);
  // Has to come before the sweeps, because SweepLine hands the tapped piece's isAffectD on to each
  // piece that it removes.
  SpreadJamFrom(candy);

  Ref<SceneObject> rowEffect;
  Ref<SceneObject> columnEffect;
  if (lines != Lines::Column) {
    // The sweep runs from the board's edge, not from the tapped piece.
    const Cell leftEnd{candy.row, 0};
    rowEffect = ShowAt(effects_.row, leftEnd);
    SweepLine(candy, leftEnd, kRight);
  }
  if (lines != Lines::Row) {
    // Rows count upwards, so on a board nine high the column starts in row 8 and runs down to row
    // 0.
    const Cell topEnd{Board().Height() - 1, candy.col};
    columnEffect = ShowAt(effects_.column, topEnd);
    SweepLine(candy, topEnd, kDown);
  }
  StartRoutine(Prop5End(columnEffect, rowEffect));
}

// The effects that are not null tell which lines were swept, and so how long to wait before the
// booster is let go.
Routine GameSceneProp::Prop5End(Ref<SceneObject> columnEffect, Ref<SceneObject> rowEffect) {
  if (columnEffect && rowEffect) {
    // The longer side sets the time: a board of 9 by 7 waits 9 * 0.16 = 1.44 seconds.
    co_await Seconds(std::max(Board().Width(), Board().Height()) * kBothLinesTimePerCell);
  } else if (columnEffect) {
    const Ref<Skeleton> brush = columnEffect->FindInChildren<Skeleton>();
    co_await Until([&] { return brush->Progress() >= 1; });
  } else {
    co_await Seconds(kRowTime);
  }
  Deselect();
  if (columnEffect) columnEffect->Destroy();
  if (rowEffect) rowEffect->Destroy();
}

void GameSceneProp::UseProp6(Candy& candy) {
  Debug::Log(" 使用技能 6");
  LogUse(kGlove);
  // The first tap only marks a piece. The charge comes when a second tap picks a different one;
  // tapping the marked piece again leaves the mark as it is.
  if (!markedCandy_) {
    markedCandy_ = candy;
    mark_ = ShowAt(effects_.mark, candy.GetCell());
    ShowPorpTip(kGlove);
  } else if (&*markedCandy_ != &candy) {
    inUse_ = true;
    Charge();
    StartRoutine(MoveProp6(markedCandy_, candy, ShowAt(effects_.hand, candy.GetCell())));
  }
}

// Works on its own copies of the leases, so it does not depend on markedCandy_ once the booster is
// deselected.
Routine GameSceneProp::MoveProp6(Lease<Candy> first, Lease<Candy> second, Ref<SceneObject> hand) {
  const Cell firstCell = first->GetCell();
  const Cell secondCell = second->GetCell();
  // The hand starts at the second piece's cell, so this is the distance between the two cells, and
  // it serves for both trips. Four units take one second.
  const float travel = kCarryTimePerUnit * Distance(GameManage::GetPosition(firstCell), hand->LocalPosition());
  const Ref<Skeleton> fingers = hand->FindInChildren<Skeleton>();

  AudioPlayManager::PlaySFX2D(AudioKey::prop_glove);
  co_await Seconds(0.8f);
  // The second piece goes to the first one's cell, which also brings the hand to the first piece
  // for the way back.
  co_await Carry(hand, second, firstCell, travel);
  mark_->Destroy();
  fingers->Play("fangshou1");
  co_await Seconds(1.17f);

  AudioPlayManager::PlaySFX2D(AudioKey::prop_glove);
  co_await Carry(hand, first, secondCell, travel);
  fingers->Play("fangshou2");
  co_await Seconds(0.733f);

  hand->Destroy();
  Deselect();
  // The carries only move the objects on screen; the exchange itself is left to this call, after
  // both have arrived.
  CandyManage::Instance()->SwapCandyPosition(*first, *second);
  // Comes after the swap here, whereas BeginUse reports the other boosters at their start.
  Tutorial().PropEnd();
}

}  // namespace qm
