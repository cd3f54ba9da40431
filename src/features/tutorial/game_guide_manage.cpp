/*
 * Walks through the level's guide script and tells the board which moves the current step allows.
 * InitGuidData has to load the list before InitGuid starts the first step; from then on each
 * completed step leads to NextStep. A guided swap takes a detour, in which CandyChange sets
 * checkNextGuide_ and CheckNextLevel waits for the board to rest. The gates mostly ask
 * CurrentStep, which combines the flags and the counter into one answer.
 */
#include "features/tutorial/game_guide_manage.h"

#include <algorithm>

#include "board/rules/candy_game_manage.h"
#include "board/rules/level_file.h"
#include "board/rules/level_manage.h"
#include "board/scene/boosters/game_scene_prop.h"
#include "board/scene/flow/game_scene.h"
#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "features/tutorial/game_guide.h"
#include "features/tutorial/guide_manage.h"

namespace qm {
namespace {

constexpr float kSwapStartTime = 0.1f;
constexpr float kPollTime = 0.05f;

bool Holds(const std::vector<Cell>& cells, Cell cell) { return std::ranges::count(cells, cell) > 0; }

bool IsBoardAtRest() {
  return CandyGameManage::InstanceManage()->IsSettled() && GameScene::Instance()->iTargetMoveNum <= 0;
}

void Show(const GuideData& step) {
  GameGuide& view = *GameGuide::Instance();
  Board().GuideMask->SetActive(true);
  for (const Cell cell : step.litCells) {
    GuideManage::Instance()->GuidInstantiate(cell.row, cell.col);
    if (step.guideType == GuideType::UseProp) view.ShowShouZhiDianji(GameManage::GetPosition(cell));
  }
  if (step.guideType == GuideType::Swap) view.ShowShouZhi(step.swapCells);
  if (step.PropId() != 0) {
    const Ref<SceneObject> button = GameSceneProp::Instance()->Prop(step.PropId());
    button->SetOrder(GameGuide::kRaisedOrder);
    view.ShowShouZhiDianjiUI(button->WorldPosition());
  }
  view.ShowPanel(step.guideType, step.panelText, step.panelPos, step.HasContinue());
}

}  // namespace

void GameGuideManage::InitGuidData() {
  guideList_.clear();
  step_ = 0;
  // Set even for a level without a script: NextStep then finds an empty list and clears it.
  isGuide_ = true;
  checkNextGuide_ = false;
  if (!UserDataDifficult::Instance()->isDifficultLevel) InitData(UserData::Instance()->GetUserSelectLevel());
}

void GameGuideManage::InitData(int level) {
  const LevelFile file = ReadLevelFile("Guide", fmt::format("Guid_{}", level));
  if (!file.text) return;
  const Grid<LevelCell>& cells = LevelManage::Instance()->cells;
  try {
    // The list is assigned only after the whole script has been parsed, so an error leaves it
    // empty and NextStep goes straight on to play.
    guideList_ = ParseGuideScript(*file.text, file.name, cells.Height(), cells.Width());
  } catch (const ResourceError& error) {
    Debug::Report(fmt::format("The level is played without its tutorial. {}", error.what()));
  }
}

void GameGuideManage::InitGuid() { NextStep(); }

const GuideData* GameGuideManage::CurrentStep() const {
  // Since step_ counts the steps started, the current one sits at step_ - 1, and at 0 there is
  // none yet.
  return isGuide_ && step_ > 0 && !checkNextGuide_ ? &guideList_[step_ - 1] : nullptr;
}

void GameGuideManage::NextStep() {
  // The counter goes up before Show runs, so CurrentStep already names the step being shown. With
  // 3 steps, the first three calls show indexes 0 to 2 and the fourth ends the tutorial.
  if (step_ < guideList_.size()) return Show(guideList_[step_++]);
  isGuide_ = false;
  TutorialGate::InitGuid();
}

bool GameGuideManage::GridCanMove(int row, int col) const {
  if (!isGuide_) return true;
  const GuideData* step = CurrentStep();
  return step && step->guideType == GuideType::Swap && Holds(step->swapCells, {row, col});
}

void GameGuideManage::CandyChange() {
  if (!CurrentStep()) return;
  Debug::Log("糖果交换");
  // From here CurrentStep is null, so GridCanMove refuses every cell and a repeated CandyChange
  // does nothing until the wait is over.
  checkNextGuide_ = true;
  GameGuide::Instance()->HidePanel();
  GameScene::Instance()->StartRoutine(CheckNextLevel());
}

// Waits until the guided swap has played out.
Routine GameGuideManage::CheckNextLevel() {
  // A swap that has not yet begun to move the board could pass for a board at rest.
  co_await Seconds(kSwapStartTime);
  while (!Board().IsGateOpen()) co_await Seconds(kPollTime);
  CandyGameManage::InstanceManage()->Update();
  for (bool atRest = false; !atRest;) {
    atRest = IsBoardAtRest();
    co_await Seconds(kPollTime);
  }
  // While this is set CurrentStep stays null, and the player could not act on the step that
  // follows.
  checkNextGuide_ = false;
  NextStep();
  Debug::Log(" ==== NextStep ==== {}", GameScene::Instance()->iTargetMoveNum);
}

bool GameGuideManage::UseProp(int propIndex) {
  if (!isGuide_) return true;
  const GuideData* step = CurrentStep();
  if (!step || step->PropId() != propIndex) return false;
  // A busy board would not select the booster, and the step that uses it could then never be completed.
  const GameSceneProp& boosters = *GameSceneProp::Instance();
  if (boosters.selectProp || !CandyGameManage::InstanceManage()->IsSettled()) return false;

  // Undoes the raise that Show gave this button; HidePanel does not touch it.
  boosters.Prop(propIndex)->SetOrder(GameScene::kRestOrder);
  GameGuide::Instance()->HidePanel();
  NextStep();
  return true;
}

bool GameGuideManage::UseProp2(int row, int col) const {
  const GuideData* step = CurrentStep();
  return !step || step->guideType != GuideType::UseProp || Holds(step->litCells, {row, col});
}

void GameGuideManage::PropEnd() {
  if (!CurrentStep()) return;
  GameGuide::Instance()->HidePanel();
  NextStep();
}

}  // namespace qm
