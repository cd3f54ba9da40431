// The booster bar's buttons: their looks, selecting one, and paying for its use.
#include "board/scene/boosters/game_scene_prop.h"

#include "board/rules/candy_change.h"
#include "board/rules/game_manage.h"
#include "board/rules/tutorial_gate.h"
#include "board/scene/boosters/booster_offer.h"
#include "board/scene/flow/game_scene.h"
#include "data/player/user_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/application_manager.h"
#include "framework/core/global_event.h"
#include "framework/language/language_manager.h"

namespace qm {

namespace {

struct Booster {
  int id;
  int freeLevel;  // the level that introduces it, and from which on it is unlocked
  LanguageENKey name;
  LanguageENKey text;

  // The hammer has freeLevel 8, so it is unlocked as soon as the user level reaches 7.
  bool IsUnlocked() const { return UserData::Instance()->GetUserLevel() >= freeLevel - 1; }
  // Goes by the level selected, not by progress: replaying level 8 makes the hammer free again,
  // while level 9 does not.
  bool IsFree() const { return UserData::Instance()->GetUserSelectLevel() == freeLevel; }
  int Stock() const { return UserData::Instance()->GetUserPropByID(id); }
};

// The ids must run upwards from kHammer without a gap, because BoosterOf() and buttons_ both index
// by id - kHammer: the glove, 6, is entry 2.
constexpr Booster kBoosters[] = {
    {GameSceneProp::kHammer, 8, LanguageENKey::PropUnlock_info_name_text_4, LanguageENKey::PropUnlock_info_text_4},
    {GameSceneProp::kBrush, 13, LanguageENKey::PropUnlock_info_name_text_5, LanguageENKey::PropUnlock_info_text_5},
    {GameSceneProp::kGlove, 18, LanguageENKey::PropUnlock_info_name_text_6, LanguageENKey::PropUnlock_info_text_6},
};
constexpr int kRaisedOrder = 50;

// Has no range check, so propId must be 4 to 6. A selected_ of 0 would give index -4.
const Booster& BoosterOf(int propId) { return kBoosters[propId - GameSceneProp::kHammer]; }

// One piece whose GetIsNone() is false is enough to make this false.
bool CanClickProp() {
  return !Board().AnyPiece([](const Candy& candy) { return !candy.GetIsNone(); });
}

}  // namespace

void GameSceneProp::Configure(const Props& props) {
  const auto path = [&](std::string_view key) { return props.Require<std::string>(key); };
  // Filled by position: the order must match the fields of Effects, and as all are strings the
  // compiler would not notice a swap.
  effects_ = {path("hammer"), path("tap"), path("column"), path("row"), path("mark"), path("hand")};
}

void GameSceneProp::Awake() {
  Publish(this);
  propMask_ = Child("propMask");
  propTip_ = Child("propTip");
  debugObj_ = Child("debugObj");
  for (const Booster& booster : kBoosters) {
    const std::string name = fmt::format("Prop{}", booster.id);
    buttons_[booster.id - kHammer] = Child(name);
    // The id is captured by value, so each button passes its own to the shared handler.
    Bind(name + "/UnLock", [this, id = booster.id] { OnClickProp(id); });
  }
}

// The lock is drawn only here. Refresh() leaves it alone, so a change of user level does not show
// until Start() runs for a new bar.
void GameSceneProp::Start() {
  for (const Booster& booster : kBoosters) {
    Prop(booster.id)->Child("UnLock")->SetActive(booster.IsUnlocked());
    Prop(booster.id)->Child("Lock")->SetActive(!booster.IsUnlocked());
  }
  Refresh();
  GlobalEvent::AddEvent(GameEventEnum::RefreshProp, this, [this] { Refresh(); });
  SetDebug(ApplicationManager::IsDeveloping());
}

void GameSceneProp::SetDebug(bool isShow) const {
  debugObj_->SetActive(isShow);
  if (!isShow) CandyChange::Instance()->isDebug = false;
}

void GameSceneProp::Refresh() const {
  for (const Booster& booster : kBoosters) {
    const SceneObject& button = *Prop(booster.id);
    // A free or selected booster shows neither its count nor the plus sign. Otherwise a stock of 3
    // shows "Num" and a stock of 0 shows "Add".
    const bool showsStock = !booster.IsFree() && booster.id != selected_;
    button.Child<Text>("Num/Label")->SetNumber(booster.Stock());
    button.Child("Num")->SetActive(showsStock && booster.Stock() > 0);
    button.Child("Add")->SetActive(showsStock && booster.Stock() <= 0);
    button.Child("Free")->SetActive(booster.IsFree());
  }
}

void GameSceneProp::OnClickProp(int propId) {
  if (!Tutorial().UseProp(propId) || !CandyChange::Instance()->isCanTouch()) return;
  // While a booster acts, no button answers. While one is merely selected, only its own button
  // does, and that puts it back.
  if (inUse_ || (selectProp && selected_ != propId)) return;
  // This stops the glove before any branch below, even putting it back or offering it. The brush
  // meets the same test only when it is about to be selected.
  if (propId == kGlove && !CanClickProp()) return;

  const Booster& booster = BoosterOf(propId);
  // An empty stock does not matter in a guide or on the free level, the two cases in which
  // Charge() takes nothing.
  if (booster.Stock() <= 0 && !Tutorial().IsGuide() && !booster.IsFree()) {
    AudioPlayManager::PlaySFX2D(AudioKey::button);
    OfferBooster(propId);
  } else if (selectProp) {
    // Comes before the test of isWin, so a booster selected earlier can still be put back after
    // the level is won.
    Deselect();
  } else if (!GameScene::Instance()->isWin && (propId != kBrush || CanClickProp())) {
    Select(propId);
  }
}

void GameSceneProp::Select(int propId) {
  // Must be set before Refresh(), which hides the count of the booster that selected_ names.
  selected_ = propId;
  selectProp = true;
  Refresh();
  if (Tutorial().IsGuide()) return;  // which does its own dimming and explaining
  Prop(propId)->SetOrder(kRaisedOrder);
  Prop(propId)->Child("Selected")->SetActive(true);
  propMask_->SetActive(true);
  ShowPorpTip(propId);
}

void GameSceneProp::ShowPorpTip(int propId) const {
  propTip_->SetActive(true);
  // The picture is taken from the button itself, so the tip cannot differ from it.
  propTip_->Child<Image>("Icon")->SetSprite(Prop(propId)->Child<Image>("UnLock/Icon")->GetSprite());
  propTip_->Child<Text>("Title")->SetText(LanguageManager::GetTextByKey(BoosterOf(propId).name));
  propTip_->Child<Text>("Text")->SetText(LanguageManager::GetTextByKey(BoosterOf(propId).text));
}

void GameSceneProp::Dismiss() {
  // Without a selection selected_ is 0, and the lookup in Prop() would throw, so Deselect() may
  // run only while one is held.
  if (selectProp && !inUse_) Deselect();
}

// Ends a selection, used or not. The mask and the tip are switched off even after a guided
// selection, which never showed them.
void GameSceneProp::Deselect() {
  Prop(selected_)->SetOrder(GameScene::kRestOrder);
  Prop(selected_)->Child("Selected")->SetActive(false);
  propMask_->SetActive(false);
  propTip_->SetActive(false);
  if (mark_) mark_->Destroy();
  markedCandy_ = {};
  // Cleared only after the button has been reset through it, and before Refresh(), which then
  // shows the count again.
  selected_ = 0;
  selectProp = inUse_ = false;
  Refresh();
}

// Needs selected_, so it has to run before Deselect(). The use is counted for the scene even when
// nothing is taken from the stock.
void GameSceneProp::Charge() const {
  if (!Tutorial().IsGuide() && !BoosterOf(selected_).IsFree()) UserData::Instance()->DelUsePropByID(selected_);
  GameScene::Instance()->CountPropUse(selected_);
}

}  // namespace qm
