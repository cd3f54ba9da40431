// The ripple of a large blast: three rings of pieces around it are pushed outward, one after another, and swing back.
#include "board/rules/game_manage.h"
#include "board/scene/effects/effect_manage.h"
#include "board/scene/piece/candy_obj.h"
#include "framework/core/timer.h"

namespace qm {

namespace {

struct Ring {
  int radius;  // cells from the blast
  float delay;
  float reach;
  float pushTime;
  float backTime;
};

constexpr Ring kRings[] = {
    {3, 0.05f, 0.4f, 0.12f, 0.22f}, {4, 0.1f, 0.3f, 0.14f, 0.24f}, {5, 0.15f, 0.2f, 0.16f, 0.26f}};
constexpr float kSwingBackDelay = 0.3f;
constexpr float kGateMargin = 0.02f;

// By the step outward, rows from the top.
constexpr void (CandyObj::*kPushes[3][3])(float, float) = {
    {&CandyObj::SetUpLeftAnimation1, &CandyObj::SetUpAnimation1, &CandyObj::SetUpRightAnimation1},
    {&CandyObj::SetLeftAnimation1, nullptr, &CandyObj::SetRightAnimation1},
    {&CandyObj::SetDownLeftAnimation1, &CandyObj::SetDownAnimation1, &CandyObj::SetDownRightAnimation1},
};

void PushRing(Cell centre, const Ring& ring) {
  for (Candy* candy : Board().GetRound(centre.row, centre.col, ring.radius)) {
    const Cell away = candy->GetCell() - centre;
    const auto push = kPushes[1 - away.row / ring.radius][1 + away.col / ring.radius];  // none inside the ring
    if (push && candy->GetIsNone() && candy->RemoveBySkill()) (Drawn(*candy).*push)(ring.pushTime, ring.reach);
  }
}

void PullBack(Cell centre, const Ring& ring) {
  for (Candy* candy : Board().GetRound(centre.row, centre.col, ring.radius)) {
    if (candy->GetIsNone() && candy->RemoveBySkill()) Drawn(*candy).SetBackAnim(ring.backTime);
  }
}

// Each schedules one ring's move, and keeps the board waiting for it.
void PlayBoomAnim3_1(Cell centre, float time, const Ring& ring) {
  Timer::DelayCallBack(Board(), time + ring.delay, [centre, ring] { PushRing(centre, ring); });
  Board().SetDelayTime(time + ring.delay + ring.pushTime + kSwingBackDelay);
}

void PlayBoomAnim3_2(Cell centre, const Ring& ring) {
  Timer::DelayCallBack(Board(), ring.delay, [centre, ring] { PullBack(centre, ring); });
  Board().SetDelayTime(ring.delay + ring.backTime + kGateMargin);
}

}  // namespace

void EffectManage::PlayBoomAnim2(const Ref<Candy>& candy, float time) {
  const Cell centre = candy->GetCell();
  for (const Ring& ring : kRings) PlayBoomAnim3_1(centre, time, ring);
  Timer::DelayCallBack(Board(), kSwingBackDelay, [centre] {
    for (const Ring& ring : kRings) PlayBoomAnim3_2(centre, ring);
  });
}

}  // namespace qm
