// The one place that starts the board's effects. They carry no rules: only the ripple makes the board wait.
// What each effect is made from, how long it lasts and which of its parts take the piece's colour is in the catalogue
// (effect_catalogue.h). The first EffectManage of a run stays, and serves every later board.
#pragma once

#include <string_view>
#include <vector>

#include "board/rules/candy.h"
#include "board/scene/effects/effect_catalogue.h"
#include "engine/core/statics.h"

namespace qm {

class Top;

class EffectManage : public Component, public Published<EffectManage> {
 public:
  // The object "-FXobJ" of the board scene, which shares the cells' space.
  Ref<SceneObject> ParticleParent();

  // A goal icon's or a counter's pulse.
  static void PlayScale(ObjectArg target);
  // "FXPre/UI/Collect/" + name, at the goal icon.
  void PlayUICollect(std::string_view name);
  void PlayNewPropEff(const Ref<Candy>& candy);  // a piece is about to be made a special as a gift

  // Pieces and elements going.
  void PlayCandyRemove(const Ref<Candy>& candy) { AtPiece(fx::kCandyRemove, candy); }
  void PlayCandyRemoveLight(const Ref<Candy>& candy) { AtPiece(fx::kCandyRemoveLight, candy); }
  void PlayCandyRemove2(const Ref<Candy>& candy, bool isRemove);  // all but colours; !isRemove: only a stage goes
  void PlayCandyRemoveMFG(const Ref<Candy>& candy, int index) { AtPiece(fx::kHoneyPot.at(index - 1), candy); }
  void PlayBreadmaker(const Ref<Candy>& candy, std::string_view animation);
  // Stands in for the piece's picture while it plays, and for good with end.
  void PlayFishRemove(const Ref<Candy>& candy, std::string_view animation, bool end);

  // The layers. Lianyi: ripple. Baodian: burst.
  void PlayDownRemove(int row, int col, int type);
  void PlayTopRemove(const Top& top);
  void PlayJamLianyi(int row, int col) { AtCell(fx::kJamRipple, {row, col}); }
  void PlayJamBaodian(int row, int col) { AtCell(fx::kJamBurst, {row, col}); }

  // Swaps and new specials. Caiqiu: the colour ball.
  void PlayCandySwop(const Ref<Candy>& candy, Side direction) { Toward(fx::kSwap, candy, direction); }
  void PlayCandyCompose(const Ref<Candy>& candy);
  void PlayCaiqiuGenerate(const Ref<Candy>& candy) { OnPiece(fx::kColourBallBirth, candy); }

  // Specials going off; type is their colour. A line that lies off the board plays nothing.
  void PlaySkillEff_H(int row, int col, int type);
  void PlaySkillEff_V(int row, int col, int type);
  void PlaySkillEff_3H(int row, int col, int type);
  void PlaySkillEff_3V(int row, int col, int type);
  void PlaySkillEffT(int row, int col) { AtCell(fx::kBlast, {row, col}); }
  void PlaySkillEffT2(int row, int col) { AtCell(fx::kBigBlast, {row, col}); }
  void PlayTShakeEff(const Ref<Candy>& candy) { OnPiece(fx::kCrossingFuse, candy); }
  void PlayFShakeEff(const Ref<Candy>& candy) { OnPiece(fx::kSquareFuse, candy); }
  // The ripple that a large blast sends through the pieces around it, after time.
  void PlayBoomAnim2(const Ref<Candy>& candy, float time);

  // Pairs of specials merging: glows and a streak now, a burst after delayTime. S is the small one, B the big.
  void PlaySBoom(const Ref<Candy>& candy1, const Ref<Candy>& candy2, float delayTime);
  void PlayBBoom(const Ref<Candy>& candy1, const Ref<Candy>& candy2, float delayTime);
  void PlayCandySkillComposeHVLight(const Ref<Candy>& candy, float time) { OnPiece(fx::kLinesGlow, candy, time); }
  void PlayCandySkillComposeHVBoom(const Ref<Candy>& candy) { AtPiece(fx::kLinesBurst, candy); }
  // With a colour ball; positions are in the cells' space.
  void PlaySkillComposeCC(Vec2 position) { At(fx::kBallsMerge, position); }
  void PlaySkillComposeCCEnd(Vec2 position) { At(fx::kBallsBurst, position); }
  void PlaySkillSwopCC(Vec2 position) { At(fx::kBallSwap, position); }

  // After delayTime, a beam that takes time to get from candy1 to candy2, and the glows at its two ends.
  void PlaySkillCEff(const Ref<Candy>& candy1, const Ref<Candy>& candy2, float delayTime, float time);
  void PlaySkillMQEff(const Ref<Candy>& candy1, const Ref<Candy>& candy2, float delayTime, float time);
  void PlayCaiqiuLight(ObjectArg parent) { Spawn(fx::kColourBallGlow, *parent); }
  void PlayCaiqiuHit(ObjectArg parent) { Spawn(fx::kColourBallHit, *parent); }
  void PlayMQLight(ObjectArg parent, float time) { Spawn(fx::kMagicBallGlow, *parent, 0, time); }
  void PlayMQHit(ObjectArg parent) { Spawn(fx::kMagicBallHit, *parent); }

 private:
  void Configure(const Props& props) override;
  void Awake() override;

  // What the dispatchers above choose from. PZ (penzai): pot. Xiangzi: box.
  void PlayCaiqiuRemove(Cell cell) { AtCell(fx::kColourBallRemove, cell); }
  void PlayBearRemove(Cell cell) { AtCell(fx::kBear, cell); }
  void PlayCake_Remove_1(Cell cell) { AtCell(fx::kCake[0], cell); }
  void PlayCake_Remove_2(Cell cell) { AtCell(fx::kCake[1], cell); }
  void PlayCake_Remove_3(Cell cell) { AtCell(fx::kCake[2], cell); }
  void PlayCake_Remove_4(Cell cell) { AtCell(fx::kCake[3], cell); }
  void PlayCookieRemove1(Cell cell) { AtCell(fx::kCookie[0], cell); }
  void PlayCookieRemove2(Cell cell) { AtCell(fx::kCookie[1], cell); }
  void PlayIceRemove1(Cell cell) { AtCell(fx::kIce[0], cell); }
  void PlayIceRemove2(Cell cell) { AtCell(fx::kIce[1], cell); }
  void PlayIceRemove3(Cell cell) { AtCell(fx::kIce[2], cell); }
  void PlayIceRemove4(Cell cell) { AtCell(fx::kIce[3], cell); }
  void PlayJellyRemove(Cell cell) { AtCell(fx::kJelly, cell); }
  void PlayNetRemove(Cell cell) { AtCell(fx::kNet, cell); }
  void PlayXiangziRemove(Cell cell, int stage);
  void PlayCandyRemovePZ(Cell cell, std::string_view animation);
  void PlayCandyRemovePZ2(Cell cell, std::string_view animation);
  void PlayCandySkillCompose3HLight(const Ref<Candy>& candy, float time) { OnPiece(fx::kSmallMerge.glow, candy, time); }
  void PlayCandySkillCompose3HLine(const Ref<Candy>& candy, Side side) { Toward(fx::kSmallMerge.streak, candy, side); }
  void PlayCandySkillCompose3HBoom(const Ref<Candy>& candy) { AtPiece(fx::kSmallMerge.burst, candy); }
  void PlayCandySkillCompose3HVLight(const Ref<Candy>& candy, float time) { OnPiece(fx::kBigMerge.glow, candy, time); }
  void PlayCandySkillCompose3HVLine(const Ref<Candy>& candy, Side side) { Toward(fx::kBigMerge.streak, candy, side); }
  void PlayCandySkillCompose3HVBoom(const Ref<Candy>& candy) { AtPiece(fx::kBigMerge.burst, candy); }

  // With seconds it lasts that long instead of the catalogue's time.
  SceneObject& Spawn(const Effect& effect, SceneObject& parent, int colour = 0, float seconds = 0);
  SceneObject& At(const Effect& effect, Vec2 position, int colour = 0);
  SceneObject& AtCell(const Effect& effect, Cell cell, int colour = 0);
  SceneObject& AtPiece(const Effect& effect, const Ref<Candy>& candy);
  SceneObject& OnPiece(const Effect& effect, const Ref<Candy>& candy, float seconds = 0);
  void Toward(const Effect& effect, const Ref<Candy>& candy, Side direction);
  Routine PlaySkillCEff2(Lease<Candy> source, Lease<Candy> target, float delayTime, float time);
  Routine PlaySkillMQEff2(Lease<Candy> source, Lease<Candy> target, float delayTime, float time);

  Ref<SceneObject> particleParent_;
  std::vector<std::vector<Sprite>> skins_;  // by Skin, then by colour
};

}  // namespace qm
