/*
 * Creates the board's effects, colours them and puts them in place. The Play methods mostly reach
 * Spawn() through At(), AtCell(), AtPiece() or OnPiece(), and Spawn() chooses between pool and
 * fresh object and sets the pictures. Effects at a cell hang under one common parent and stay put,
 * while those on a piece hang under its fxParent and move with it. The single instance is kept
 * across scenes, so it must be ready to look up scene objects again. Steps that come after a wait
 * check that their pieces still exist.
 */
#include "board/scene/effects/effect_manage.h"

#include "board/rules/game_manage.h"
#include "board/scene/effects/line_anim.h"
#include "board/scene/effects/scale_pulse.h"
#include "board/scene/flow/game_scene.h"
#include "board/scene/layers/top.h"
#include "board/scene/piece/candy_obj.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/scenes.h"
#include "framework/core/timer.h"

namespace qm {

namespace {

constexpr float kUICollectTime = 2;
// How long the glow outlasts the start of the burst, so that the two overlap.
constexpr float kMergeAfterglow = 1;
constexpr float kUpright = 90;

// The candyType of each family's first stage.
constexpr int kBearType = 7;
constexpr int kCakeType = 21;
constexpr int kCookieType = 31;
constexpr int kPotType = 53;
constexpr int kBearStages = 4;

// Runs backwards: the first type of a run, 53, plays "05_remove" and the last, 57, plays
// "01_remove".
constexpr std::string_view kPotBursts[] = {"05_remove", "04_remove", "03_remove", "02_remove", "01_remove"};
constexpr std::string_view kBoxBreaks[] = {"dengji_1b", "dengji_2b", "dengji_3b", "dengji_4b", "dengji_5b"};
constexpr int kPotStages = std::size(kPotBursts);

// An effect's parts that take a colour, looked up once however often it comes out of its pool.
class SkinnedParts : public Component {
 public:
  // The component stays on the object in its pool, so later uses skip the lookup by name. The list
  // is built from the first effect seen, so effects that share a path must share their parts too.
  static const std::vector<Ref<Renderer>>& Of(SceneObject& object, const Effect& effect) {
    Ref<SkinnedParts> parts = object.TryGet<SkinnedParts>();
    if (!parts) {
      parts = object.Add<SkinnedParts>();
      for (const SkinnedPart& part : effect.parts) parts->renderers_.push_back(object.Child<Renderer>(part.child));
    }
    return parts->renderers_;
  }

 private:
  std::vector<Ref<Renderer>> renderers_;
};

}  // namespace

void EffectManage::Configure(const Props& props) {
  // The enumerator names double as property names, and their order is the index into skins_.
  // Renaming one means renaming the property.
  const NameList& names = EnumNames<Skin>();
  for (int skin = 0; skin < names.Count(); ++skin) {
    skins_.push_back(props.Require<std::vector<Sprite>>(names[skin]));
    // Spawn() relies on this size: it checks a colour only against kColourCount.
    if (skins_.back().size() != kColourCount) props.Fail(names[skin], "needs a picture for each colour");
  }
}

void EffectManage::Awake() {
  // A further copy, such as one from a scene loaded again, removes itself before it can replace
  // the published one.
  if (Instance()) return Object().Destroy();
  Publish(this);
  Object().KeepAcrossScenes();
}

Ref<SceneObject> EffectManage::ParticleParent() {
  // Looked up again whenever the reference is empty, because this manager outlives the scene that
  // holds the parent.
  if (!particleParent_) particleParent_ = Scenes::Find("-FXobJ");
  return particleParent_;
}

// Whatever has a time comes from a pool and goes back to it.
SceneObject& EffectManage::Spawn(const Effect& effect, SceneObject& parent, int colour, float seconds) {
  // A time from the caller wins over the catalogue's, and it also makes an untimed effect a pooled
  // one: a merge glow has 0, but 1.5 passed in gives it a pool and a return.
  if (seconds == Effect::kUntimed) seconds = effect.seconds;
  const bool timed = seconds != Effect::kUntimed;
  SceneObject& object = timed ? *GameObjectManager::GetPoolEffect(effect.path, parent)
                              : *GameObjectManager::CreateGameObject(effect.path, parent);
  // The return is booked before the caller gets the object, so a caller must not hold on to the
  // reference beyond that time.
  if (timed) GameObjectManager::DestroyPoolObject(object, seconds);

  // Types from kColourCount up, such as a cake's 21, have no picture in the sets and leave the
  // parts as they are. The colour must not be negative.
  if (!effect.parts.empty() && colour < kColourCount) {
    const std::vector<Ref<Renderer>>& renderers = SkinnedParts::Of(object, effect);
    for (size_t part = 0; part < renderers.size(); ++part) {
      renderers[part]->SetSprite(skins_[static_cast<int>(effect.parts[part].skin)].at(colour));
    }
  }
  return object;
}

SceneObject& EffectManage::At(const Effect& effect, Vec2 position, int colour) {
  SceneObject& object = Spawn(effect, *ParticleParent(), colour);
  object.SetLocalPosition(position);
  return object;
}

SceneObject& EffectManage::AtCell(const Effect& effect, Cell cell, int colour) {
  return At(effect, GameManage::GetPosition(cell), colour);
}

// Only reads the piece's cell and type, so the effect stays there when the piece moves or goes.
SceneObject& EffectManage::AtPiece(const Effect& effect, const Ref<Candy>& candy) {
  return AtCell(effect, candy->GetCell(), candy->candyType);
}

SceneObject& EffectManage::OnPiece(const Effect& effect, const Ref<Candy>& candy, float seconds) {
  return Spawn(effect, *candy->fxParent, candy->candyType, seconds);
}

// Such effects are drawn pointing right.
void EffectManage::Toward(const Effect& effect, const Ref<Candy>& candy, Side direction) {
  const Cell step = StepOf(direction);
  // Columns are x and rows are y, so a step of one column to the right gives (1, 0) and no turn.
  AtPiece(effect, candy).SetRotation(Angle(Vec2(step.col, step.row)));
}

void EffectManage::PlayScale(ObjectArg target) {
  // The last scale is 1, so the target ends at its plain size after swinging through 1.1, 0.8,
  // 1.04 and 0.92.
  ScaleThrough(target, {{1.1f, 0.2f}, {0.8f, 0.1f}, {1.04f, 0.1f}, {0.92f, 0.1f}, {1, 0.05f}});
}

void EffectManage::PlayUICollect(std::string_view name) {
  // Bypasses the catalogue and the pools, so the object has to be given its own end.
  GameObjectManager::CreateGameObject(fmt::format("FXPre/UI/Collect/{}", name), GameScene::Instance()->TargetMoveParent)
      ->DestroyAfter(kUICollectTime);
}

// Uses where the piece is now, not its cell, so a piece still on its way gets the effect where it
// is.
void EffectManage::PlayNewPropEff(const Ref<Candy>& candy) { At(fx::kGift, candy->Object().LocalPosition()); }

// A type without a case here plays nothing. isRemove matters to the pots alone; the others play
// either way.
void EffectManage::PlayCandyRemove2(const Ref<Candy>& candy, bool isRemove) {
  const int type = candy->candyType;
  const Cell cell = candy->GetCell();
  // clang-format off
  switch (type) {
    case kColourBallType: return PlayCaiqiuRemove(cell);
    case kCakeType:       return PlayCake_Remove_1(cell);
    case kCakeType + 1:   return PlayCake_Remove_2(cell);
    case kCakeType + 2:   return PlayCake_Remove_3(cell);
    case kCakeType + 3:   return PlayCake_Remove_4(cell);
    case kCookieType:     return PlayCookieRemove1(cell);
    case kCookieType + 1: return PlayCookieRemove2(cell);
  }
  // clang-format on
  if (type >= kBearType && type < kBearType + kBearStages) return PlayBearRemove(cell);

  // Type 59 gives pot 6: that is past the first five, so it plays on kPot2, and 6 % 5 = 1 picks
  // "04_remove".
  const int pot = type - kPotType;
  if (!isRemove || pot < 0 || pot >= 2 * kPotStages) return;
  const std::string_view burst = kPotBursts[pot % kPotStages];
  pot < kPotStages ? PlayCandyRemovePZ(cell, burst) : PlayCandyRemovePZ2(cell, burst);
}

void EffectManage::PlayCandyRemovePZ(Cell cell, std::string_view animation) {
  AtCell(fx::kPot1, cell).Get<Skeleton>()->Play(animation);
}

void EffectManage::PlayCandyRemovePZ2(Cell cell, std::string_view animation) {
  AtCell(fx::kPot2, cell).Get<Skeleton>()->Play(animation);
}

// Spawns nothing: the animation runs on the skeleton the piece already shows.
void EffectManage::PlayBreadmaker(const Ref<Candy>& candy, std::string_view animation) {
  Drawn(*candy).Anim->Get<Skeleton>()->Play(animation);
}

void EffectManage::PlayFishRemove(const Ref<Candy>& candy, std::string_view animation, bool end) {
  // The fish plays in place of the piece's own picture, which comes back afterwards unless end is
  // set. The piece may be gone by then, hence the lease and its check.
  candy->candySprite->SetEnabled(false);
  OnPiece(fx::kFish, candy).Get<Skeleton>()->PlayThen(animation, [box = Lease<Candy>(candy), end] {
    if (box && !end) box->candySprite->SetEnabled(true);
  });
}

void EffectManage::PlayDownRemove(int row, int col, int type) {
  constexpr std::array kBreaks{&EffectManage::PlayIceRemove1, &EffectManage::PlayIceRemove2,
                               &EffectManage::PlayIceRemove3, &EffectManage::PlayIceRemove4};
  // Types count from 1 and the array from 0, so type 1 plays the first break. Anything outside 1
  // to 4 is ignored.
  if (type >= 1 && type <= std::ssize(kBreaks)) (this->*kBreaks[type - 1])({row, col});
}

void EffectManage::PlayTopRemove(const Top& top) {
  const Cell cell{top.row, top.col};
  // Depends on the order of GameTopKey: the keys up to A4, and B, are dealt with first, and what
  // remains must be the five keys from B1, which become stages 0 to 4. Another key would index
  // past the box tables.
  if (top.key <= GameTopKey::A4) return PlayJellyRemove(cell);
  if (top.key == GameTopKey::B) return PlayNetRemove(cell);
  PlayXiangziRemove(cell, static_cast<int>(top.key) - static_cast<int>(GameTopKey::B1));
}

void EffectManage::PlayXiangziRemove(Cell cell, int stage) {
  AtCell(fx::kBoxSplinters[stage], cell);
  SceneObject& boards = AtCell(fx::kBoxBoards, cell);
  // The reference stays valid for the callback because the boards are untimed, so no pool takes
  // them back first.
  boards.Get<Skeleton>()->PlayThen(kBoxBreaks[stage], [&boards] { boards.Destroy(); });
}

void EffectManage::PlayCandyCompose(const Ref<Candy>& candy) {
  OnPiece(candy->changeToSkillType == SkillType::SkillC ? fx::kColourBallHalo : fx::kCompose, candy);
}

void EffectManage::PlaySkillEff_H(int row, int col, int type) {
  // Only the row is tested, with column 0 standing in for the whole of it. A row beyond the edge
  // draws nothing.
  if (!Board().OutOfBounds(row, 0)) AtCell(fx::kLine, {row, col}, type);
}

void EffectManage::PlaySkillEff_V(int row, int col, int type) {
  // The counterpart for a column: row 0 stands in, and only col decides.
  if (!Board().OutOfBounds(0, col)) AtCell(fx::kLine, {row, col}, type).SetRotation(kUpright);
}

void EffectManage::PlaySkillEff_3H(int row, int col, int type) {
  if (!Board().OutOfBounds(row, 0)) AtCell(fx::kWideLine, {row, col}, type);
}

void EffectManage::PlaySkillEff_3V(int row, int col, int type) {
  if (!Board().OutOfBounds(row, 0)) AtCell(fx::kWideLine, {row, col}, type).SetRotation(kUpright);
}

// With a delayTime of 0.5, both glows and the streak start at once, the burst follows at 0.5 on
// candy1, and the glows end at 1.5.
void EffectManage::PlaySBoom(const Ref<Candy>& candy1, const Ref<Candy>& candy2, float delayTime) {
  for (const Ref<Candy>& candy : {candy1, candy2}) PlayCandySkillCompose3HLight(candy, delayTime + kMergeAfterglow);
  PlayCandySkillCompose3HLine(candy1, SideOf(candy1->GetCell(), candy2->GetCell()));
  Timer::DelayCallBack(candy1, delayTime, [this, candy1] { PlayCandySkillCompose3HBoom(candy1); });
}

// Keeps the same timing as PlaySBoom(), with the 3HV stages.
void EffectManage::PlayBBoom(const Ref<Candy>& candy1, const Ref<Candy>& candy2, float delayTime) {
  for (const Ref<Candy>& candy : {candy1, candy2}) PlayCandySkillCompose3HVLight(candy, delayTime + kMergeAfterglow);
  PlayCandySkillCompose3HVLine(candy1, SideOf(candy1->GetCell(), candy2->GetCell()));
  Timer::DelayCallBack(candy1, delayTime, [this, candy1] { PlayCandySkillCompose3HVBoom(candy1); });
}

Routine EffectManage::PlaySkillCEff2(Lease<Candy> source, Lease<Candy> target, float delayTime, float time) {
  co_await Seconds(delayTime);
  // Either piece may have gone during the wait, and the beam needs both ends, so the leases are
  // tested only now.
  if (source && target) Spawn(fx::kColourBallBeam, *ParticleParent()).Add<LineAnim>()->Init(*source, *target, time);
}

Routine EffectManage::PlaySkillMQEff2(Lease<Candy> source, Lease<Candy> target, float delayTime, float time) {
  co_await Seconds(delayTime);
  if (source && target) Spawn(fx::kMagicBallBeam, *ParticleParent()).Add<MQLineAnim>()->Init(*source, *target, time);
}

void EffectManage::PlaySkillCEff(const Ref<Candy>& candy1, const Ref<Candy>& candy2, float delayTime, float time) {
  // Returns at once; the wait and the beam belong to the routine.
  StartRoutine(PlaySkillCEff2(candy1, candy2, delayTime, time));
}

void EffectManage::PlaySkillMQEff(const Ref<Candy>& candy1, const Ref<Candy>& candy2, float delayTime, float time) {
  StartRoutine(PlaySkillMQEff2(candy1, candy2, delayTime, time));
}

}  // namespace qm
