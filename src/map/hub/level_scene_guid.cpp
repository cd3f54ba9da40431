/*
 * Starts each guide when its condition holds and its stored record is unset, then freezes the
 * pager until GuidClick undoes it. A non-null pointer_ is the whole sign that a guide is running.
 */
#include "map/hub/level_scene_guid.h"

#include "data/player/user_data.h"
#include "data/records/stored.h"
#include "map/hub/level_scene.h"
#include "map/hub/level_scroll_view.h"

namespace qm {
namespace {

constexpr int kFirstGuideLevel = 2;
constexpr int kChestOrder = 5;
constexpr int kRaisedChestOrder = 15;

}  // namespace

bool LevelSceneGuid::InitGuid() {
  return UserData::Instance()->GetUserLevel() == kFirstGuideLevel && Begin("GameGuid_01", "StarBoxGuid", "StarBox");
}

bool LevelSceneGuid::LevelBoxOpenGuid() {
  return UserData::Instance()->GetCanUseMgicBox() && Begin("GameGuid_02", "LevelBoxOpenGuid", "LevelBox");
}

bool LevelSceneGuid::StarBoxOpenGuid() {
  return UserData::Instance()->CanUseStarBox() && Begin("GameGuid_03", "StarBoxOpenGuid", "StarBox");
}

bool LevelSceneGuid::Begin(std::string_view recordKey, std::string_view pointer, std::string_view chest) {
  const Stored<bool> shown{"UserData", std::string(recordKey)};
  if (shown.Get()) return false;
  // Stored as the guide starts, so one cut short by leaving the game is not repeated.
  shown.Set(true);
  // Ends any running guide first; otherwise the pager would still be stopped and ignore the page
  // change below.
  GuidClick();
  // Frozen on another page, the map would leave the chest out of reach.
  Child<LevelScrollView>("Pager")->ChangePage(LevelScene::kHomePage, false);
  pointer_ = Child(pointer);
  chest_ = Child(chest);
  Raise(true);
  return true;
}

void LevelSceneGuid::GuidClick() {
  if (!isGuiding()) return;
  Raise(false);
  // Cleared last, because Raise still needs the pointer to hide it.
  pointer_ = nullptr;
}

void LevelSceneGuid::Raise(bool raised) {
  Child<LevelScrollView>("Pager")->SetStop(raised);
  Child("GuidMask")->SetActive(raised);
  pointer_->SetActive(raised);
  chest_->SetOrder(raised ? kRaisedChestOrder : kChestOrder);
}

}  // namespace qm
