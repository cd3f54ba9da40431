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

void PushRing(Cell centre, const Ring& ring) {
  for (Candy* candy : Board().GetRound(centre.row, centre.col, ring.radius)) {
    const Cell away = candy->GetCell() - centre;
    const Cell outward{away.row / ring.radius, away.col / ring.radius};  // nothing, inside the ring
    if (outward == Cell{} || !candy->GetIsNone() || !candy->RemoveBySkill()) continue;
    Drawn(*candy).Push(outward, ring.pushTime, ring.reach);
  }
}

void PullBack(Cell centre, const Ring& ring) {
  for (Candy* candy : Board().GetRound(centre.row, centre.col, ring.radius)) {
    if (candy->GetIsNone() && candy->RemoveBySkill()) Drawn(*candy).SetBackAnim(ring.backTime);
  }
}

void SwingBack(Cell centre) {
  for (const Ring& ring : kRings) {
    Timer::DelayCallBack(Board(), ring.delay, [centre, ring] { PullBack(centre, ring); });
    Board().SetDelayTime(ring.delay + ring.backTime + kGateMargin);
  }
}

}  // namespace

void EffectManage::PlayBoomAnim2(const Ref<Candy>& candy, float time) {
  const Cell centre = candy->GetCell();
  for (const Ring& ring : kRings) {
    Timer::DelayCallBack(Board(), time + ring.delay, [centre, ring] { PushRing(centre, ring); });
    Board().SetDelayTime(time + ring.delay + ring.pushTime + kSwingBackDelay);
  }
  Timer::DelayCallBack(Board(), kSwingBackDelay, [centre] { SwingBack(centre); });
}

}  // namespace qm
