#include "board/rules/blasts.h"

#include <algorithm>

#include "board/rules/game_manage.h"
#include "board/scene/flow/game_scene.h"
#include "board/scene/layers/down.h"
#include "board/scene/layers/floor.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/timer.h"

namespace qm {
namespace {

constexpr float kDelayPerCell = 0.05f;

// A blast is given at least so long to run, and then a rest; a column's is longer, so that it is seen before it
// refills.
constexpr float kShortestSweep = 0.15f;
constexpr float kShortestHoneyArm = 0.2f;
constexpr float kRestAfterRow = 0.1f;
constexpr float kRestAfterColumn = 0.4f;

bool Absorbs(const Candy& candy) { return candy.GetFunction() == ObjFunction::Absorbing && !candy.IsCovered(); }

// Walks from a cell to the edge. reach(cell, delay) gives the piece that it struck there, if any, and a cookie ends the
// walk. Returns the delay of the last piece struck.
template <class Reach>
float WalkArm(Cell from, Cell step, Reach reach) {
  float longest = 0;
  for (int distance = 1;; ++distance) {
    const Cell cell = from + step * distance;
    if (Board().OutOfBounds(cell.row, cell.col)) return longest;
    const float delay = kDelayPerCell * distance;
    const Candy* struck = reach(cell, delay);
    if (struck) longest = delay;
    if (struck && Absorbs(*struck)) return longest;
  }
}

float Sweep(Cell from, Cell step, Blow blow, bool removeMyself) {
  const auto hit = [&](Cell cell, float delay) {
    Candy* candy = Board().GetCandy(cell);
    return candy && blow.Hit(*candy, delay) ? candy : nullptr;
  };
  const float oneWay = WalkArm(from, step, hit);
  const float otherWay = WalkArm(from, -step, hit);
  if (removeMyself) hit(from, kAtOnce);
  return std::max({kShortestSweep, oneWay, otherWay});
}

void SpreadJam(Cell cell) { DownManage::Instance()->AffectD(cell.row, cell.col); }

void PlayAffectD(float time, Cell cell) {
  Timer::DelayCallBack(Board(), time, [cell] { SpreadJam(cell); });
}

float HoneyArm(Cell from, Cell step) {
  const Blow honey{SkillType::Skill_MFG, RowOf(GameObjKey::MFG1).id, true};
  const float longest = WalkArm(from, step, [&](Cell cell, float delay) -> Candy* {
    Candy* candy = Board().GetCandy(cell);
    if (candy && candy->RemoveBySkill()) {
      if (candy->CanMatch3() && !candy->IsCovered()) PlayAffectD(delay, cell);
      honey.Hit(*candy, delay);
      return candy;
    }
    const bool isShielded = candy && step == kRight;  // only on that arm does a waffle keep its cell clean
    if (!isShielded && !FloorManage::isNullGrid(cell.row, cell.col)) SpreadJam(cell);
    return nullptr;
  });
  return std::max(kShortestHoneyArm, longest);
}

}  // namespace

bool Blow::Hit(Candy& target, float delay) const {
  if (!CanHit(target)) return false;
  target.SetState(CandyState::WaitRemove);
  target.removeBySkil = kind;
  target.WaitRemove(delay > kAtOnce, candyType, delay, spreadsJam);
  return true;
}

void Blow::HitSquare(Cell centre, int radius, float delay) const {
  for (Candy* target : Board().GetRound(centre.row, centre.col, radius)) Hit(*target, delay);
}

float RemoveH(Cell from, const Candy& source, bool removeMyself) {
  return Sweep(from, kLeft, Blow::From(source, SkillType::SkillH), removeMyself) + kRestAfterRow;
}

float RemoveV(Cell from, const Candy& source, bool removeMyself) {
  return Sweep(from, kUp, Blow::From(source, SkillType::SkillV), removeMyself) + kRestAfterColumn;
}

// A braced list is evaluated in order.
float RemoveMFGH(Cell from) { return std::max({HoneyArm(from, kLeft), HoneyArm(from, kRight)}) + kRestAfterRow; }
float RemoveMFGV(Cell from) { return std::max({HoneyArm(from, kUp), HoneyArm(from, kDown)}) + kRestAfterColumn; }

void RemoveSpent(Candy& candy, float delay, bool spreadsJam) {
  candy.SetState(CandyState::SkilRemove);
  candy.WaitRemove(true, candy.candyType, delay, spreadsJam);
}

void StartShaking(Candy& candy) {
  candy.CCShake();
  candy.SetState(CandyState::ShakeRemove);
}

bool IsLastBlast(Candy& candy) {
  if (IsLevelWon()) candy.SetState(CandyState::ShakeRemove);
  return candy.state != CandyState::Remove;
}

bool IsLevelWon() { return GameScene::Instance()->isWin; }

void ShakeCamera() { GameScene::Instance()->CameraShaker(/*magnitude=*/2, /*roughness=*/6, /*fadeOutTime=*/1); }

void Bang(AudioKey sound) {
  AudioPlayManager::PlaySFX2D(sound);
  ShakeCamera();
}

}  // namespace qm
