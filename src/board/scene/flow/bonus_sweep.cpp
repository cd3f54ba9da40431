// From the win banner to the win window: every move left becomes a line special, and all specials are fired.
#include "board/rules/drop_manage.h"
#include "board/rules/game_manage.h"
#include "board/rules/remove_manage.h"
#include "board/scene/boosters/game_scene_prop.h"
#include "board/scene/flow/game_scene.h"
#include "board/scene/hud/game_scene_role.h"
#include "board/scene/hud/score_bar.h"
#include "data/player/user_data.h"
#include "engine/core/random.h"
#include "framework/core/game_object_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/ads/ads_sdk_mgr.h"

namespace qm {

namespace {

constexpr int kMovePoints = 3120;
constexpr int kUnfiredSpecialPoints = 120;
constexpr float kStepTime = 0.05f;
constexpr float kFireTime = 0.1f;

void DropAndBlast() {
  DropManage::Instance()->FallingObject();
  RemoveManage::Instance()->ChckShakeRemove();
}

}  // namespace

void GameScene::TipWinEnd() {
  StartRoutine(CheckCandyNone());
  GameSceneRole::Instance()->PlayAnim("succeed");
}

// Lets the winning move play out.
Routine GameScene::CheckCandyNone() {
  AdsSdkMgr::Instance()->ShowInterstitial(EMAdLocaltion::InterstitialWin, 0.1f);
  co_await Seconds(0.1f);
  // Once the level is won the board no longer fires what a match has marked, so a match marked on the frame of the win
  // is fired here.
  for (DropAndBlast(); !Board().CheckNone(false); DropAndBlast()) {
    RemoveManage::Instance()->WinCheckRemove();
    co_await Seconds(0.2f);
  }
  co_await FlyTarget();
}

Routine GameScene::FlyTarget() {
  Debug::Log(" 游戏胜利 ======= 3");
  winContinueBtn_->SetActive(true);
  co_await SpendMovesLeft();
  co_await FireSpecials(SkillType::SkillH);
  co_await FireSpecials(SkillType::SkillV);
  co_await FireSpecials(SkillType::None);
  if (!clickWinContinue) co_await ClearUp();
  PlayWin();
}

// Skipping it costs the player nothing: the moves are paid all the same.
Routine GameScene::SpendMovesLeft() {
  while (iMoveNum > 0) {
    ShowMoves(iMoveNum - 1);
    AddScore(SkillType::None, kMovePoints);
    FlyTarget2();
    if (clickWinContinue) {
      AddScore(SkillType::None, iMoveNum * kMovePoints);
      co_return;
    }
    co_await Seconds(kStepTime);
  }
}

// Turns a random plain piece into a line special.
void GameScene::FlyTarget2() {
  CandyList plain = Board().Pieces();
  std::erase_if(plain, [](const Candy* candy) {
    return candy->isWinRandomCandy || candy->IsSpecial() || !candy->GetIsNone() || !candy->CanMatch3();
  });
  if (plain.empty()) return;
  Candy& candy = *plain[Random::Range(0, static_cast<int>(plain.size()))];
  candy.isWinRandomCandy = true;

  const auto flash =
      GameObjectManager::CreateGameObject("GameScene/ChangeSkillByWin/ChangeSkillByWin", TargetMoveParent);
  flash->SetScale({1, 0.1f});
  flash->SetWorldPosition(candy.Object().WorldPosition());
  flash->DestroyAfter(0.8f);

  const SkillType line = Random::Range(0, 100) >= 50 ? SkillType::SkillV : SkillType::SkillH;
  candy.ChangeToSkill(line, /*initGameSkill=*/false, /*initCandy=*/false);
}

// One scan of the board, which fires the specials of one type or, with None, of any.
Routine GameScene::FireSpecials(SkillType only) {
  for (const Cell cell : Board().Cells()) {
    if (clickWinContinue) co_return;
    Candy* candy = Board().GetCandy(cell);
    if (!candy || !candy->IsSpecial() || (only != SkillType::None && candy->nowSkillType != only)) continue;
    candy->SetState(CandyState::WaitRemove);
    RemoveManage::Instance()->CheckRemove();
    DropAndBlast();
    co_await Seconds(kFireTime);
  }
}

// Fires whatever the scans have left or made, until the board is still and has no special.
Routine GameScene::ClearUp() {
  DropAndBlast();
  co_await Seconds(kStepTime);
  bool clear = false;
  do {
    RemoveManage::Instance()->WinCheckRemove();
    DropAndBlast();
    clear = true;
    for (Candy* candy : Board().Pieces()) {
      if (candy->GetIsNone() && candy->IsSpecial()) {
        candy->isLock = false;
        candy->SetState(CandyState::WaitRemove);
      }
      clear &= candy->GetIsNone();
    }
    co_await Seconds(kFireTime);
  } while (!clear && !clickWinContinue);
}

void GameScene::WinContinue() {
  Debug::Log(" WinContinue  ");
  clickWinContinue = true;
  winContinueBtn_->SetActive(false);
  GameSceneProp::Instance()->SetDebug(false);
}

void GameScene::PlayWin() {
  for (const Candy* candy : Board().Pieces()) {
    if (candy->IsSpecial()) AddScore(SkillType::None, kUnfiredSpecialPoints);
  }
  winContinueBtn_->SetActive(false);
  UserData::Instance()->nowStar = ScoreBar::StarsFor(toScore);
  UIManager::OpenUIWindow("WinWindow");
}

}  // namespace qm
