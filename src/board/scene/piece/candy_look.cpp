// What a piece looks like: its pictures, its special's overlay, its rig, a pot's rods and a strawberry block's berries.
#include "board/rules/game_manage.h"
#include "board/scene/layers/top.h"
#include "board/scene/piece/candy_obj.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/res_manage.h"

namespace qm {

namespace {

constexpr int kWaffleOrder = 5;
constexpr int kBasketOrder = 2;  // a strawberry block's; its berries and its cover follow

// PlayPZ indexes this by distance from SJ1, so the order must follow that of the pot keys.
constexpr std::string_view kPotStages[] = {"05", "04", "03", "02", "01"};  // named for the hits that are left

int RestOrder(GameObjKey key) {
  return key == GameObjKey::CM ? kBasketOrder : key == GameObjKey::H ? kWaffleOrder : Candy::kOrder;
}

// Which of its rigs a cherry shows through a blocker of that type; it cannot be seen through the thicker ones.
std::string CherryRig(const std::string& family, int topType) {
  // An empty result tells RefreshAnim to make no rig at all.
  return topType == 1 || topType == 2 ? family + std::to_string(topType) : "";
}

}  // namespace

void CandyObj::Awake() {
  fxParent = Child("FX");
  candySprite = Child<SpriteRenderer>("Render");
  candySkillSprite = Child<SpriteRenderer>("SkillRender");
  candyShadowSprite = Child<SpriteRenderer>("Shadow");
  tipFX_ = Child("Tip");
}

// CandyPool calls this on each fetch. The assignment through the cast clears only the
// CandyObjStatus part, after the base has cleared its own. Tweens run on the piece and on its two
// pictures separately, so all three are stopped, or a leftover motion would carry on in the
// piece's next life.
void CandyObj::Reset() {
  Candy::Reset();
  static_cast<CandyObjStatus&>(*this) = {};
  KillTweens(this);
  KillTweens(candySprite);
  KillTweens(candySkillSprite);
  tipFX_->SetActive(false);
}

void CandyObj::InitRes(bool isSetCandy, int index) {
  // Merging leaves a piece at scale 0, so the size has to be restored here.
  Object().SetScale(1);
  ReadElement();
  // ChangeToSkill switches this renderer off, and a piece that goes back to plain needs it again.
  candySprite->SetEnabled(true);
  candySprite->SetOrder(RestOrder(key));

  // Colours and the colour ball are looked up by type. Other elements take their picture from
  // their key, and swap it for a rig only when isSetCandy is true. Of a strawberry block's pieces,
  // the one with index 1 draws and the rest are blank.
  if (candyType <= kColourBallType) {
    const ResManage& res = *ResManage::Instance();
    ShowPictures(res.CandySprite.at(candyType), res.Candy_Sprite_Shadow.at(candyType));
  } else if (iFuction != ObjFunction::Strawberry) {
    InitResByKey(key);
    if (isSetCandy) RefreshAnim();
  } else if (index == 1) {
    BuildStrawberryBlock();
  } else {
    ShowPictures(nullptr, nullptr);
  }
}

void CandyObj::ShowPictures(Sprite picture, Sprite shadow) {
  candySprite->SetSprite(picture);
  candyShadowSprite->SetSprite(shadow);
}

// The top left quarter draws the whole block.
void CandyObj::BuildStrawberryBlock() {
  ShowPictures(Resources::LoadSprite(RowOf(key).picture->path + "_1"), nullptr);
  // Half a cell right and half a cell down puts the picture at the middle of the two by two block.
  // Motions that bring a picture back to zero would undo this shift, which is why several of them
  // skip strawberries.
  candySprite->Object().SetLocalPosition(Vec2(kCellSize, -kCellSize) / 2.f);
  const Ref<SceneObject> filling = GameObjectManager::CreateGameObject("GameScene/GameObj/StrawberryBlock", fxParent);
  strawberryList = filling->Child("Berries")->Children();
}

// Replaces the static picture with the row's rig. An element whose row names no rig keeps its
// picture, and nothing is touched. A cherry adds the type of its cover to the path: type 2 gives
// the path ending in 2, while type 3 gives no rig and leaves the cherry unseen.
void CandyObj::RefreshAnim() {
  std::string path = RowOf(key).anim;
  if (path.empty()) return;
  if (Anim) std::exchange(Anim, nullptr)->Destroy();
  if (iFuction == ObjFunction::Cherry) {
    const Top* top = Board().GetTop(row, col);
    if (!top) return;
    path = CherryRig(path, top->GetTopType());
  }
  if (!path.empty()) Anim = GameObjectManager::CreateGameObject(path, fxParent);
  ShowPictures(nullptr, nullptr);
  PlayPZ();
}

// Call it only while Anim holds a rig with a Skeleton; nothing is checked here.
Skeleton& CandyObj::Rig() const { return *Anim->Get<Skeleton>(); }

void CandyObj::PlayPZ() {
  if (iFuction != ObjFunction::Pot1 && iFuction != ObjFunction::Pot2) return;
  // The remainder lets a second run of five keys share the stage names: distance 0 plays 05,
  // distance 4 plays 01, and distance 7 gives 7 % 5 = 2, which plays 03.
  const int stage = static_cast<int>(key) - static_cast<int>(GameObjKey::SJ1);
  Rig().Play(kPotStages[stage % std::size(kPotStages)]);

  // Rods depend on the neighbours, so they are taken down and worked out afresh each time.
  if (Anim2) std::exchange(Anim2, nullptr)->Destroy();
  // A neighbour that is in the middle of a hit is still tied to it.
  const auto tiedTo = [this](Cell step) {
    const Candy* other = GetNeighbour(step, false, false);
    return other && other->iFuction == iFuction;
  };
  // Looking only right and down draws each joint once, from the pot on its left or above it.
  const bool right = tiedTo(kRight);
  const bool below = tiedTo(kDown);
  if (!right && !below) return;
  Anim2 =
      GameObjectManager::CreateGameObject(iFuction == ObjFunction::Pot1 ? "FXPre/Remove/potting/fx_potting_gunzi"
                                                                        : "FXPre/Remove/potting/fx_potting_02_gunzi",
                                          fxParent);
  // 01_1 is for a neighbour on the right alone, 01_2 for one below alone, and 01_3 for both.
  Anim2->Get<Skeleton>()->Play(!below ? "01_1" : !right ? "01_2" : "01_3");
}

void CandyObj::ChangeToSkill(SkillType type, bool initGameSkill, bool initCandy) {
  candySprite->SetEnabled(false);
  candySkillSprite->SetEnabled(true);
  // A piece set up with initCandy appears silently. Otherwise initGameSkill decides the sound
  // before the type does.
  if (!initCandy) {
    AudioPlayManager::PlaySFX2D(initGameSkill               ? AudioKey::prop_opening
                                : type == SkillType::SkillC ? AudioKey::magic_compose
                                                            : AudioKey::candy_compose);
  }
  // SetSkillSprite reads this field, so it has to be set first.
  nowSkillType = type;
  SetSkillSprite();
}

void CandyObj::SetSkillSprite() {
  const ResManage& res = *ResManage::Instance();
  // The picture follows the piece's colour, but the shadow is handed in, since the line and T
  // specials share one for all colours.
  const auto overlay = [this](const ResManage::Sprites& pictures, Sprite shadow) {
    candySkillSprite->SetSprite(pictures.at(candyType));
    candyShadowSprite->SetSprite(shadow);
  };
  switch (nowSkillType) {
    case SkillType::None:
      // Going back to plain rebuilds the base picture and shadow first, then empties and hides the
      // overlay.
      InitRes(true, 1);
      candySkillSprite->SetSprite(nullptr);
      return candySkillSprite->SetEnabled(false);
    case SkillType::SkillF:
    case SkillType::Skill_C_F:
      return overlay(res.Skill_L, res.Skill_L_Shadow.at(0));
    case SkillType::SkillH:
      return overlay(res.Skill_H, res.Skill_H_Shadow.at(0));
    case SkillType::SkillV:
      return overlay(res.Skill_V, res.Skill_V_Shadow.at(0));
    case SkillType::SkillT:
    case SkillType::Skill_F_T:
      return overlay(res.Skill_T, res.Skill_T_Shadow.at(0));
    case SkillType::SkillC:
      // The type changes before the overlay is chosen because both lookups use it. From here on
      // the piece no longer has its former colour.
      candyType = kColourBallType;
      return overlay(res.CandySprite, res.Candy_Sprite_Shadow.at(candyType));
    default:
      return;
  }
}

// The piece that the player holds passes over its partner.
void CandyObj::SetSelected(bool selected) {
  // The overlay stays one above its own picture in either state. Letting go sets kOrder, not the
  // order that RestOrder chose for the element.
  const int order = selected ? kOrder + 1 : kOrder;
  candySprite->SetOrder(order);
  candySkillSprite->SetOrder(order + 1);
}

}  // namespace qm
