// A collected item's flight to the goal icon: it pops and wobbles where it was, flies, and lands with a bounce.
#include <array>

#include "board/rules/level_manage.h"
#include "board/scene/effects/effect_manage.h"
#include "board/scene/flow/game_scene.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "framework/core/game_object_manager.h"

namespace qm {

namespace {

// One leg of a scale or turn animation: the value to reach and the time it takes. A list shorter
// than four is filled up with zero steps.
struct Step {
  float to = 0;
  float seconds = 0;  // 0 ends a list
};
using Steps = std::array<Step, 4>;

// The defaults describe a whole flight, and a row of the table names only what differs. In each
// row delay equals the summed seconds of pop and of wobble (0.2 + 0.2 + 0.1 = 0.5 here), so both
// end just as the item sets off. Change them together.
struct Flight {
  Vec2 startScale{};
  Steps pop{{{2, 0.2f}, {1, 0.2f}, {1.2f, 0.1f}}};
  Steps wobble{{{15, 0.2f}, {-15, 0.2f}, {0, 0.1f}}};
  Ease wobbleEase = Ease::Linear;
  float speed = 8;  // world units a second
  bool lowRowsSlower = true;
  float delay = 0.5f;
  Ease ease = Ease::OutQuad;
  float flyingScale = 2;
  float flyingScaleDelay = 0.5f;
  Steps landing{{{1, 0.2f}}};
  std::string_view effect = "collect_bear";
  std::string_view trail{};
};

// clang-format off
// By goal kind, from LevelType::Buried on.
constexpr Flight kFlights[] = {
    {.startScale = {1, 0.1f},                                                                         // penguin
     .pop = {{{2, 0.1f}, {0.8f, 0.2f}, {1.5f, 0.15f}, {0.7f, 0.15f}}},
     .wobble = {{{15, 0.1f}, {-15, 0.2f}, {10, 0.15f}, {-10, 0.15f}}}, .wobbleEase = Ease::OutQuad,
     .speed = 10, .delay = 0.6f, .ease = Ease::InOutQuad, .flyingScale = 1, .flyingScaleDelay = 0.6f,
     .landing = {{{1.5f, 0.2f}, {0, 0.15f}}}, .effect = "collect_glow"},
    {.pop = {{{2, 0.2f}, {1, 0.3f}, {1.5f, 0.2f}}}, .wobble = {{{15, 0.2f}, {-15, 0.3f}, {0, 0.2f}}},  // cherry
     .speed = 9, .delay = 0.7f, .flyingScaleDelay = 0.7f,
     .landing = {{{1, 0.1f}}}, .effect = "collect_jelly"},
    {.pop = {{{2, 0.3f}, {1.1f, 0.3f}, {1.3f, 0.2f}}}, .wobble = {{{30, 0.3f}, {-15, 0.3f}, {0, 0.2f}}},  // waffle
     .speed = 12, .lowRowsSlower = false, .delay = 0.8f, .flyingScale = 1.8f, .flyingScaleDelay = 0.8f,
     .landing = {{{2.3f, 0.05f}, {1, 0.1f}}}, .effect = "collect_jam", .trail = "FXPre/UI/Collect/collect_jam_tuowei"},
    {.speed = 10},                                                                                    // element
    {.lowRowsSlower = false},                                                                         // strawberry
    {},                                                                                               // fish
    {.pop = {{{0, 0.4f}, {2, 0.2f}, {1, 0.2f}, {1.2f, 0.1f}}},                                        // bread
     .wobble = {{{15, 0.4f}, {15, 0.2f}, {-15, 0.2f}, {0, 0.1f}}}, .delay = 0.9f},
};
// clang-format on

constexpr int kTopRow = 8;
// Added for each row below kTopRow, so row 3 flies (8 - 3) * 0.02 = 0.1 s longer.
constexpr float kSecondsPerRow = 0.02f;
constexpr int kLowestOrder = 100;

// Turns each step into a tween through make and chains them on the sequence. It hands the sequence
// back so that the caller can go on to attach a completion.
template <class MakeTween>
Sequence AppendSteps(const Sequence& sequence, const Steps& steps, MakeTween make) {
  for (const Step& step : steps) {
    if (step.seconds > 0) sequence.Append(make(step));
  }
  return sequence;
}

}  // namespace

// Starts several independent tweens on one copy of the item and returns at once. The caller must
// have called PickUp first, because the landing takes one off iTargetMoveNum.
void GameScene::FlyToGoal(const GoalItem& item) {
  const int kind = static_cast<int>(LevelManage::Instance()->iLevelType);
  // The row follows from the level's goal, not from the item, and the index counts from Buried.
  // Callers return early for a goal other than their own, so Jam, which has no flight, does not
  // get here.
  const Flight& flight = kFlights[kind - static_cast<int>(LevelType::Buried)];

  const Ref<SceneObject> copy = GameObjectManager::CreateGameObject("GameScene/GameObj/TargetObj", TargetMoveParent);
  copy->SetScale(flight.startScale);
  copy->SetWorldPosition(item.position);
  copy->Get<Image>()->SetSprite(item.sprite);
  copy->Get<Image>()->SetNativeSize();
  if (!flight.trail.empty()) GameObjectManager::CreateGameObject(flight.trail, copy);

  // Four units at speed 8 take 0.5 s; from row 3 the flight then takes 0.6 s.
  float seconds = Distance(item.position, TargetMoveParent->WorldPosition()) / flight.speed;
  if (flight.lowRowsSlower) seconds += (kTopRow - item.row) * kSecondsPerRow;
  copy->SetOrder(kLowestOrder + static_cast<int>(Time::Now() + 100 * seconds));  // later arrivals lie on top

  // Both lambdas capture by reference, which holds because AppendSteps calls them before this
  // method returns. The completion below runs much later and so captures copies.
  const auto scale = [&](Step step) { return ScaleTo(copy, step.to, step.seconds); };
  // Turns are relative to the item's own angle: one lying at -90 wobbles to -75 on a step of 15.
  const auto turn = [&](Step step) {
    return RotateTo(copy, item.angle + step.to, step.seconds).SetEase(flight.wobbleEase);
  };
  // Two sequences rather than one, so that the pop and the wobble run side by side.
  AppendSteps(Sequence(copy), flight.pop, scale);
  AppendSteps(Sequence(copy), flight.wobble, turn);
  AnchorMoveTo(copy, {0, 0}, seconds).SetDelay(flight.delay).SetEase(flight.ease);
  ScaleTo(copy, flight.flyingScale, seconds).SetDelay(flight.flyingScaleDelay);
  // The wait covers the delay and the flight, 0.5 + 0.6 = 1.1 s in the example above. By then the
  // flying scale has finished too, since no row has flyingScaleDelay above delay, and the landing
  // has the scale to itself.
  AppendSteps(Sequence(copy).AppendInterval(flight.delay + seconds), flight.landing, scale)
      .OnComplete([this, copy, effect = flight.effect] {
        // This must come before RefreshTarget, which adds iTargetMoveNum to what is missing.
        // Otherwise the last landing would still show 1 and the level would not be won.
        --iTargetMoveNum;
        copy->Destroy();
        RefreshTarget(/*isInit=*/false);
        EffectManage::Instance()->PlayUICollect(effect);
      });
}

}  // namespace qm
