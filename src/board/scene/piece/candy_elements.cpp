// The elements that answer a hit in their own way: fish boxes, the honey pot, the bread maker, the strawberry block,
// pots and the magic ball.
#include <algorithm>

#include "board/scene/effects/effect_manage.h"
#include "board/scene/flow/game_scene.h"
#include "board/scene/hud/game_scene_fx.h"
#include "board/scene/piece/candy_obj.h"
#include "board/scene/piece/piece_sounds.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/skeleton.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/timer.h"

namespace qm {

namespace {

constexpr float kFishLockTime = 0.75f;
constexpr float kFishLeapTime = 0.3f;  // then the box that it leaves behind bursts
constexpr float kFullBoxTime = 0.6f;
constexpr float kEmptyBoxTime = 0.45f;
constexpr std::string_view kBoxBursts = "fx_pangxiao_fish01_wuyu";

constexpr float kPotStagger = 0.05f;

constexpr int kFullCharge = 4;
constexpr int kMagicBallColour = 10;  // no colour: the ball chooses its own

// From a strawberry block's top left quarter to each of the four, by iIndex.
constexpr std::array kQuarters{Cell{}, kRight, kDown, kDown + kRight};

// What a fish box plays as it is knocked down to that key. Youyu: with a fish. Wuyu: without.
std::string_view KnockAnimation(GameObjKey key) {
  if (key == GameObjKey::YU1) return "fx_pangxiao_fish02_youyu";
  return key == GameObjKey::YU4 ? "fx_pangxiao_fish02_wuyu" : "fx_pangxiao_fish03_2";
}

}  // namespace

void CandyObj::PlayStageChange() {
  PlayStageSound(candyType);
  if (iFuction == ObjFunction::FullFishBox || iFuction == ObjFunction::EmptyFishBox) {
    bFishLock = true;
    StartRoutine(FishUnlock());
    EffectManage::Instance()->PlayFishRemove(this, KnockAnimation(key), false);
  } else if (iFuction == ObjFunction::HoneyPot) {
    EffectManage::Instance()->PlayCandyRemoveMFG(this, 2);
  }
}

Routine CandyObj::FishUnlock() {
  co_await Seconds(kFishLockTime);
  bFishLock = false;
}

void CandyObj::OpenFishBox(bool isScale) {
  const auto burst = [this] { EffectManage::Instance()->PlayFishRemove(this, kBoxBursts, true); };
  const bool full = iFuction == ObjFunction::FullFishBox;
  if (full) {
    GameScene::Instance()->CheckRemoveTarget7(*this);
    InitResByKey(GameObjKey::YU4);
    Timer::DelayCallBack(this, kFishLeapTime, burst);
  } else {
    burst();
  }
  Timer::DelayCallBack(this, full ? kFullBoxTime : kEmptyBoxTime, [this, isScale] { RemoveEnd(isScale); });
}

void CandyObj::BurstHoneyPot(bool isScale) {
  UseSkill(SkillType::Skill_MFG, -1);
  GameScene::Instance()->CheckRemoveTarget5(*this);
  EffectManage::Instance()->PlayCandyRemoveMFG(this, 1);
  RemoveEnd(isScale);
}

void CandyObj::BakeBread() {
  Rest();
  bStrawberryLock = true;
  EffectManage::Instance()->PlayBreadmaker(this, "breadmaker_01");
  AudioPlayManager::PlaySFX2D(AudioKey::obj_toaster, /*nowPlay=*/true);
  GameScene::Instance()->CheckRemoveTarget8(*this);
}

// The top left quarter keeps the berries and takes the hits of the other three.
void CandyObj::HitStrawberryBlock(bool isScale) {
  Rest();
  if (iIndex != 1) {
    if (Candy* keeper = GetTwin(-kQuarters.at(iIndex - 1))) keeper->RemoveNow(candyType);
    return;
  }
  if (bStrawberryLock || strawberryList.empty()) return;
  bStrawberryLock = true;
  const Ref<SceneObject> berry = strawberryList.back();
  strawberryList.pop_back();
  GameScene::Instance()->RemoveTarget6(*berry);
  if (!strawberryList.empty()) return;

  for (const Cell step : std::span(kQuarters).subspan(1)) {
    if (Candy* quarter = GetNeighbour(step, true, false)) Drawn(*quarter).RemoveEnd(isScale);
  }
  RemoveEnd(isScale);
}

// A pot in flower takes with it every pot of its family that it is joined to, whatever their stages.
void CandyObj::GetLinePZ(int byCandyType) {
  CandyList group{this};
  for (size_t next = 0; next < group.size(); ++next) {
    for (const Cell step : {kUp, kDown, kRight, kLeft}) {
      Candy* pot = group[next]->GetNeighbour(step, false, false);
      if (pot && pot->iFuction == iFuction && std::ranges::count(group, pot) == 0) group.push_back(pot);
    }
  }
  for (size_t place = 1; place < group.size(); ++place) {
    Candy& pot = *group[place];
    pot.checkNextLevel = false;
    pot.SetState(CandyState::WaitRemove, /*execute=*/true);
    pot.WaitRemove(true, byCandyType, static_cast<float>(place) * kPotStagger, isAffectD);
  }
  CheckRemoveObj(true);
}

// The ball stays busy until its animation is over.
void CandyObj::PlayMQAddLevel() {
  GameSceneFX& fx = *GameSceneFX::Instance();
  if (fx.isUsingMQ || !isAddMQEnd) return Rest();
  isAddMQEnd = false;
  fx.isUsingMQ = ++mqLevel == kFullCharge;
  Rig().PlayThen(mqLevel == 2 ? "fx_moqiu_02" : "fx_moqiu_03", [this] { MQAddLevelEnd(); });
}

void CandyObj::MQAddLevelEnd() {
  Rig().Play(mqLevel == 2 ? "fx_moqiu_02_static" : "fx_moqiu_03_static", /*loop=*/true);
  if (mqLevel == kFullCharge) {
    mqLevel = 1;
    UseSkill(SkillType::Skill_MQ, kMagicBallColour);
  }
  Rest();
  isAddMQEnd = true;
}

void CandyObj::MoqiuEnd() { Rig().Play("fx_moqiu_01_static", /*loop=*/true); }

}  // namespace qm
