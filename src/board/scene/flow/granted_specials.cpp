// Specials that the player is given rather than makes. The board stands still while they appear, one after another.
#include <algorithm>

#include "board/rules/candy_game_manage.h"
#include "board/rules/drop_manage.h"
#include "board/scene/effects/effect_manage.h"
#include "board/scene/flow/game_scene.h"
#include "board/scene/hud/game_scene_fx.h"
#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "engine/core/random.h"
#include "platform/analytics/aliyun_log.h"

namespace qm {

namespace {

constexpr float kFlashTime = 0.4f;
constexpr float kAdmireTime = 0.6f;  // between the last special and play

void LetBoardRun(bool runs) { CandyGameManage::InstanceManage()->isInitGame = runs; }

SkillType DrawLine() { return Random::Range(0, 1000) < 500 ? SkillType::SkillH : SkillType::SkillV; }

Routine FillBoard() {
  co_await Seconds(0.1f);
  DropManage::Instance()->FallingObject();
  co_await Seconds(0.1f);
}

}  // namespace

// Flashes a random plain piece, then turns it into the special.
Routine GameScene::PlaceSpecial(Grant grant) {
  const Lease<Candy> piece = Board().GetNoneCandy();
  if (!piece) co_return;
  SkillType type = SkillType::SkillC;
  if (grant == Grant::Square) type = SkillType::SkillF;
  if (grant == Grant::Bomb) type = SkillType::SkillT;
  if (grant == Grant::LineDrawnFirst) type = DrawLine();
  EffectManage::Instance()->PlayNewPropEff(piece.Get());
  co_await Seconds(kFlashTime);
  if (grant == Grant::Line) type = DrawLine();
  if (piece) piece->ChangeToSkill(type, /*initGameSkill=*/true, /*initCandy=*/false);
}

// The first count of the series, or all of it.
Routine GameScene::PlaceSpecials(std::span<const Grant> series, int count) {
  for (int i = 0; i < count && i < std::ssize(series); ++i) co_await PlaceSpecial(series[i]);
}

void GameScene::InitProp() {
  if (std::exchange(isInit_, true)) return;
  LetBoardRun(false);
  AliyunLog::Instance()->LevelLog(EMLevelState::enter, 0, dicUsePropCount);
  StartRoutine(InitProp1());
}

// The boosters chosen before the level, the bonus for a video, and the bonus for a winning streak.
Routine GameScene::InitProp1() {
  static constexpr Grant kByBooster[] = {Grant::LineDrawnFirst, Grant::Bomb, Grant::ColourBall};
  static constexpr Grant kByStreak[] = {Grant::Line, Grant::Bomb, Grant::ColourBall};
  UserData& user = *UserData::Instance();
  bool granted = false;

  co_await FillBoard();
  for (int id = 1; id <= UserData::kStartBoosterCount; ++id) {
    if (!user.GetSelectProp(id)) continue;
    granted = true;
    Debug::Log(" 使用道具 {}  ", id);
    co_await PlaceSpecial(kByBooster[id - 1]);
    user.DelUsePropByID(id);
    user.UnSelectProp(id);
    AliyunLog::Instance()->PropLog(EMPropsGetLocaltion::none, EMUsePropLocaltion::leveconsume, id, 1, false);
    CountPropUse(id);
  }
  if (std::exchange(user.playGameAD, false)) {
    granted = true;
    co_await PlaceSpecial(Grant::ColourBall);
  }
  const int streak = UserDataDifficult::Instance()->isDifficultLevel ? 0 : user.GetNowWinningStreak();
  co_await PlaceSpecials(kByStreak, streak);

  if (granted || streak > 0) co_await Seconds(kAdmireTime);
  LetBoardRun(true);
}

// Every purchase of moves after the first brings one special more than the last.
Routine GameScene::AddProp() {
  static constexpr Grant kByPurchase[] = {Grant::Square, Grant::Line, Grant::Bomb, Grant::ColourBall};
  if (buyMoveNum == 1) co_return;
  LetBoardRun(false);
  co_await FillBoard();
  co_await PlaceSpecials(kByPurchase, buyMoveNum - 1);
  co_await Seconds(kAdmireTime);
  LetBoardRun(true);
}

void GameScene::ADSRewardCallBack() {
  LetBoardRun(false);
  StartRoutine(ADSRewad());
  if (const Ref<SceneObject> gift = GameSceneFX::Instance()->adsObj) gift->Destroy();
}

Routine GameScene::ADSRewad() {
  co_await PlaceSpecial(Grant::ColourBall);
  co_await Seconds(kAdmireTime);
  LetBoardRun(true);
}

}  // namespace qm
