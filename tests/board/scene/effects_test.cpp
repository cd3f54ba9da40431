// The board's effects that a player can tell apart: the break of each stage of a layer or an element, the ripple of a
// large blast and how long it holds the board, and the praise for a long cascade.
#include <gtest/gtest.h>

#include <set>

#include "board/scene/effects/effect_manage.h"
#include "board/scene/hud/game_scene_fx.h"
#include "board/scene/piece/candy_obj.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/skeleton.h"
#include "level_game.h"

namespace qm {
namespace {

// The effects that come out at the cell while the move plays, with the animation of those that have one.
std::set<std::string> EffectsAt(LevelGame& game, Cell cell, Cell from, Cell to) {
  std::set<std::string> names;
  const Vec2 at = GameManage::GetPositionByRowCol(cell.row, cell.col);
  const double end = Time::Now() + 1.5;
  game.board.Swap(from, to);
  game.WaitUntil("the move's effects", [&] {
    for (const Ref<SceneObject>& effect : EffectManage::Instance()->ParticleParent()->Children()) {
      if (!effect->ActiveInHierarchy() || Distance(effect->LocalPosition(), at) > 1e-4f) continue;
      const Ref<Skeleton> rig = effect->TryGet<Skeleton>();
      names.insert(rig ? effect->Name() + ":" + rig->CurrentAnimation() : effect->Name());
    }
    return Time::Now() >= end;
  });
  return names;
}

TEST(Effects, EachStageOfALayerOrAnElementBreaksInItsOwnWay) {
  // The match is always made in the third to fifth cells; the subject is in the first cell, or under the second.
  const std::pair<const char*, const char*> cases[] = {
      {"B A+ICE4 A C A", "skill_xue04"},
      {"B A+ICE3 A C A", "skill_xue03"},
      {"B A+ICE2 A C A", "skill_xue02"},
      {"B A+ICE1 A C A", "skill_xue01"},
      {"E^A4 A A C A", "jelly_remove"},
      {"E^A1 A A C A", "jelly_remove"},
      {"B A^B A C A", "net_remove"},
      {"E^B5 A A C A", "fx_xiangzi:dengji_5b fx_xiangzi_lizi_5"},
      {"E^B4 A A C A", "fx_xiangzi:dengji_4b fx_xiangzi_lizi_4"},
      {"E^B3 A A C A", "fx_xiangzi:dengji_3b fx_xiangzi_lizi_3"},
      {"E^B2 A A C A", "fx_xiangzi:dengji_2b fx_xiangzi_lizi_2"},
      {"E^B1 A A C A", "fx_xiangzi:dengji_1b fx_xiangzi_lizi_1"},
      {"Z4 A A C A", "cake_Remove_04"},
      {"Z3 A A C A", "cake_Remove_03"},
      {"Z2 A A C A", "cake_Remove_02"},
      {"Z1 A A C A", "cake_Remove_01"},
      {"Y2 A A C A", "fx_remove_cookie02"},
      {"Y1 A A C A", "fx_remove_cookie01"},
      {"S4 A A C A", "bear_remove"},
      {"S1 A A C A", "bear_remove"},
  };
  for (const auto& [layout, effects] : cases) {
    LevelGame game({.layout = layout});
    const Cell subject{0, std::string_view(layout).starts_with("B ") ? 1 : 0};
    std::set<std::string> shown = EffectsAt(game, subject, {0, 3}, {0, 4});
    for (const char* piece : {"candy_remove", "candy_remove_light"}) shown.erase(piece);  // the matched pieces'
    EXPECT_EQ(fmt::format("{}", fmt::join(shown, " ")), effects) << layout;
  }
}

TEST(Ripple, PushesItsRingsOutInTurnAndHoldsTheBoardUntilTheyAreBack) {
  // A large blast in the corner, with a piece on each of the three rings to its right. After the blast's own 0.2 s the
  // rings go out 0.05 s apart, and the board waits until the last has been out for 0.3 s.
  LevelGame game({.layout = "A # # B C D"});
  const std::array<Cell, 3> rings{{{0, 3}, {0, 4}, {0, 5}}};
  const auto sway = [](Cell cell) { return Board().GetCandy(cell)->candySprite->Object().LocalPosition(); };
  std::array<float, 3> pushedAt{};
  const double start = Time::Now();
  EffectManage::Instance()->PlayBoomAnim2(Board().GetCandy(0, 0), 0.2f);
  game.WaitUntil("the board to take moves again", [&] {
    const float now = static_cast<float>(Time::Now() - start);
    for (size_t ring = 0; ring < rings.size(); ++ring) {
      if (pushedAt[ring] == 0 && sway(rings[ring]).x > 0) pushedAt[ring] = now;
      EXPECT_EQ(sway(rings[ring]).y, 0) << "pushed straight out";
    }
    return Board().IsGateOpen();
  });
  const float openedAt = static_cast<float>(Time::Now() - start);
  for (size_t ring = 0; ring < rings.size(); ++ring) {
    EXPECT_GE(pushedAt[ring], 0.25f + 0.05f * ring - 1e-3f) << ring;
    EXPECT_LT(pushedAt[ring], 0.25f + 0.05f * ring + 0.04f) << ring;
    EXPECT_EQ(sway(rings[ring]).x, 0) << "back in its place when the board goes on";
  }
  EXPECT_GE(openedAt, 0.81f - 1e-3f);
  EXPECT_LT(openedAt, 0.81f + 0.04f);
}

TEST(Combo, NoPraiseOnceTheLevelIsWon) {
  LevelGame game(OneMoveWin(5));
  game.board.Swap({0, 0}, {0, 1});
  game.WaitUntil("the win", [] { return Flow().isWin; });
  GameSceneFX::Instance()->PlayCombo(10);
  game.Step();
  EXPECT_FALSE(IsShown("comboFX"));
}

}  // namespace
}  // namespace qm
