// The colour ball and the magic ball. Beams go out row by row from the top, and the pieces go when the last has
// arrived.
#include <algorithm>

#include "board/rules/blasts.h"
#include "board/rules/candy_manage.h"
#include "board/rules/game_manage.h"
#include "board/scene/effects/effect_manage.h"
#include "board/scene/hud/game_scene_fx.h"
#include "board/scene/layers/top.h"
#include "engine/core/random.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "framework/core/timer.h"

namespace qm {
namespace {

constexpr float kDelayPerRow = 0.16f;
constexpr float kDelayPerPiece = 0.08f;
constexpr float kBeamSpeed = 18;  // world units a second
constexpr float kHoldTime = 0.3f;
constexpr float kTimeAfterWin = 0.1f;
constexpr int kFiringOrder = 10;

// Its times are seconds after the ball fires.
struct Beam {
  Candy* target;
  float start;
  float flight;
  // When the hit takes effect, at least 0.46 seconds after this beam has landed.
  float removal;
};

// The beams in firing order, and the seconds until the ball itself is done.
struct Volley {
  std::vector<Beam> beams;
  float duration;
};

// Works out the timing but hits no piece, so the callers can still drop single beams. Once the
// level is won there are no beams, only a short wait.
Volley Aim(const Candy& ball, int colour) {
  if (IsLevelWon()) return {{}, kTimeAfterWin};
  const GameManage& board = Board();

  std::vector<CandyList> rows;  // only those that hold the colour
  size_t fullestRow = 0;
  // Row numbers grow upwards, so the top row is Height() - 1.
  for (int row = board.Height() - 1; row >= 0; --row) {
    CandyList pieces = board.GetBlock({row, 0}, {row, board.Width() - 1});
    std::erase_if(pieces, [&](const Candy* candy) { return candy->candyType != colour; });
    fullestRow = std::max(fullestRow, pieces.size());
    if (!pieces.empty()) rows.push_back(std::move(pieces));
  }

  // Counted before covered pieces are dropped, so it may be longer than needed but not too short.
  // Rows of 3 and 1 pieces give 2 * 0.16 + 3 * 0.08 + 0.3 = 0.86 seconds, while their last beam
  // leaves at 0.24.
  const float lead = rows.size() * kDelayPerRow + fullestRow * kDelayPerPiece + kHoldTime;
  std::vector<Beam> beams;
  float longestFlight = 0;
  float rowStart = 0;
  for (CandyList& row : rows) {
    // A piece under a top layer stays a target only if that layer's SelectByC agrees.
    std::erase_if(row, [&](const Candy* candy) {
      const Top* top = board.GetTop(candy->row, candy->col);
      return top && !top->SelectByC();
    });
    float start = rowStart;
    for (Candy* target : row) {
      const float flight = Distance(ball.Object().LocalPosition(), target->Object().LocalPosition()) / kBeamSpeed;
      longestFlight = std::max(longestFlight, flight);
      start += kDelayPerPiece;
      // Takes the longest flight so far, not this beam's own, so removal times never run backwards
      // along the volley.
      beams.push_back({target, start, flight, lead + longestFlight});
    }
    // A row left without targets takes up no time.
    if (!row.empty()) rowStart += kDelayPerRow;
  }
  // The extra hundredth puts the ball's end after the last unstaggered removal.
  return {std::move(beams), lead + longestFlight + 0.01f};
}

// Marks the target only if the hit is accepted; on false the callers send no beam.
bool Pick(Candy& target, Blow blow, float delay) {
  if (!blow.Hit(target, delay)) return false;
  target.removeByC = true;
  return true;
}

// The beam of a ball that was swapped with a special has arrived: the target becomes one too.
void Convert(Candy& target, SkillType carried) {
  using enum SkillType;
  // The target must still be waiting for its removal and not be a special yet. A line skill is
  // drawn anew for each target, so one volley can mix both directions.
  if (target.state == CandyState::Remove && !target.IsSpecial()) {
    if (carried == SkillH || carried == SkillV) carried = Random::Range(0, 1000) < 500 ? SkillH : SkillV;
    target.ChangeToSkill(carried, false, false);
  } else if (carried == SkillF && target.nowSkillType == SkillF) {
    target.ChangeToSkill(SkillF, false, false);
  }
}

}  // namespace

void UseSkillC(Candy& ball, int candyType) {
  if (ball.state != CandyState::Remove) return;
  EffectManage& effects = *EffectManage::Instance();
  // A type that is no colour, as kColourCount bounds them, is replaced by one drawn with the
  // level's spawn weights.
  const int colour = candyType < kColourCount ? candyType : RowOf(CandyManage::Instance()->GetRandomCandy()).id;
  const SkillType carried = ball.removeCBySkil;
  const bool converts = carried != SkillType::None;
  const Blow blow = Blow::From(ball, converts ? SkillType::SkillC : SkillType::None);

  const Volley volley = Aim(ball, colour);
  float stagger = 0;  // specials go off one after another
  for (const Beam& beam : volley.beams) {
    Candy& target = *beam.target;
    // Grows even when Pick then refuses the target: the third beam's removal is 0.24 seconds later
    // whatever became of the first two.
    if (converts) stagger += kDelayPerPiece;
    if (!Pick(target, blow, beam.removal + stagger)) continue;
    effects.PlaySkillCEff(ball, target, beam.start, beam.flight);
    if (converts)
      Timer::DelayCallBack(target, beam.start + beam.flight, [&target, carried] { Convert(target, carried); });
  }

  ball.removeByC = true;
  RemoveSpent(ball, volley.duration, ball.isAffectD);
  SpriteRenderer& look = *ball.candySkillSprite;
  look.SetOrder(kFiringOrder);
  ScaleTo(look, look.Object().Scale() * 1.2f, 0.4f).SetEase(Ease::Linear).SetLoops(10, LoopType::Yoyo);
  effects.PlayCaiqiuLight(*ball.fxParent);
  // Timed on the board, because the ball is due for removal at this same moment.
  Timer::DelayCallBack(Board(), volley.duration, [] { Bang(AudioKey::magic_compose); });
}

void UseSkillMQ(Candy& ball) {
  if (ball.state != CandyState::Remove) return;
  EffectManage& effects = *EffectManage::Instance();
  const Blow blow = Blow::From(ball, SkillType::None);

  // Aims at the commonest key. Nothing is converted here, so removals need no stagger.
  const Volley volley = Aim(ball, RowOf(CandyManage::Instance()->GetRandomCandy2()).id);
  for (const Beam& beam : volley.beams) {
    if (Pick(*beam.target, blow, beam.removal)) effects.PlaySkillMQEff(ball, *beam.target, beam.start, beam.flight);
  }
  effects.PlayMQLight(*ball.fxParent, volley.duration);
  // The ball may be gone by then, hence the lease. The flag is cleared either way, so a lost ball
  // cannot leave it set.
  Timer::DelayCallBack(Board(), volley.duration, [ball = Lease(ball)] {
    if (ball) ball->MoqiuEnd();
    GameSceneFX::Instance()->isUsingMQ = false;
    Bang(AudioKey::magic_compose);
  });
}

}  // namespace qm
