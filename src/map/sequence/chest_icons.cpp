// LevelSceneEvent: the icons of the star chest and the level chest.
#include "data/player/user_data.h"
#include "engine/motion/skeleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_animation.h"
#include "map/fly_in/flight.h"
#include "map/sequence/level_scene_event.h"

namespace qm {
namespace {

constexpr std::array<ScaleStep, 2> kStarArrivalPulse{{{0.9f, 0.1f}, {1, 0.1f}}};
constexpr float kStarBurstTime = 0.8f;

}  // namespace

// Serves both chests, so each needs children with these names and a ButtonAnimation. The labels
// sit under "Nomal" and vanish with it once the chest is full.
void LevelSceneEvent::ShowChest(std::string_view name, bool full) {
  const Ref<SceneObject> chest = Child(name);
  chest->Child("Nomal")->SetActive(!full);
  chest->Child("Full")->SetActive(full);
  chest->Child<Image>("Plate")->SetSprite(full ? boxImgFull_ : boxImgNomal_);
  chest->Get<ButtonAnimation>()->SetType(full ? BtnType::ANIM : BtnType::STATIC, full ? "daiji_01" : "");
}

void LevelSceneEvent::InitStarBox() {
  const int stars = UserData::Instance()->GetUserStarBox();
  const int need = UserData::GetUserStarBoxNeedNum();
  ShowChest("StarBox", stars >= need);
  Child<Skeleton>("StarBox/Rig")->Play(stars >= need ? "open" : "stand", /*loop=*/true);
  // The cast keeps the fraction: 7 stars of 20 fill 0.35, where integer division would give 0.
  Child<Image>("StarBox/Fill")->SetFillAmount(static_cast<float>(stars) / need);
  Child<Text>("StarBox/Nomal/Label")->SetText(fmt::format("{}/{}", stars, need));
}

void LevelSceneEvent::InitMagicBox() {
  const UserData& user = *UserData::Instance();
  const bool ready = user.GetCanUseMgicBox();
  ShowChest("LevelBox", ready);
  // Unlike the star chest, a level chest that is not ready plays "stand" once, without looping.
  Child<Skeleton>("LevelBox/Rig")->Play(ready ? "open" : "stand", /*loop=*/ready);
  Child<Text>("LevelBox/Nomal/Label")->SetText(fmt::format("关卡 {}", user.GetNexMagicBoxLevel()));
}

void LevelSceneEvent::StarChestAdd() {
  const UserData& user = *UserData::Instance();
  const Ref<SceneObject> chest = Child("StarBox");
  Pulse(chest, kStarArrivalPulse);
  // Equality singles out the star that fills the chest. With 20 needed, the 20th gets the long
  // burst and the opening sound, the 21st the short burst again. The count must therefore include
  // the arriving star already.
  const bool filled = user.GetUserStarBox() == UserData::GetUserStarBoxNeedNum();
  Burst(kChestBurst, chest, filled ? kBurstTime : kStarBurstTime);
  if (filled) AudioPlayManager::PlaySFX2D(AudioKey::ui_chest_open);
  InitStarBox();
}

}  // namespace qm
