/*
 * Builds one row for each spare life and rebuilds the whole list whenever lives change. A tapped
 * row claims its life by index and, if that succeeds, hands itself to the flight effect.
 */
#include "map/hub/level_scene_live_box.h"

#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "framework/core/global_event.h"
#include "map/fly_in/level_scene_fx.h"
#include "map/hub/rising_tip.h"

namespace qm {

void LifeBoxItem::Awake() { Bind("BtnGetLife", &LifeBoxItem::OnClickGetLife); }

void LifeBoxItem::Init(const BoxLife& life) {
  boxLife_ = life;
  Child<Text>("Source")->SetText(life.name);
}

void LifeBoxItem::OnClickGetLife() {
  UserData& user = *UserData::Instance();
  const Ref<LevelSceneLiveBox> inbox = LevelSceneLiveBox::Instance();
  // Infinite life is refused too, as the claimed life would add nothing while it lasts.
  if (user.GetInfiniteLife() || !inbox->GetCanAdd()) return inbox->ShowTip();
  if (user.ClaimUserBoxLife(boxLife_.index)) LevelSceneFX::Instance()->GetLife(*this);
}

void LevelSceneLiveBox::Start() {
  // A life that was still in flight is paid while the scene is being taken down.
  GlobalEvent::AddEvent(GameEventEnum::LifeChange, this, [this] {
    if (ActiveAndEnabled()) Refresh();
  });
  Refresh();
}

void LevelSceneLiveBox::Refresh() {
  for (const Ref<SceneObject>& row : std::exchange(listBox_, {})) {
    row->SetActive(false);
    row->Destroy();
  }
  const Ref<SceneObject> item = Child("LifeBoxItem");
  for (const BoxLife& life : UserData::Instance()->GetUserBoxLife()) {
    const Ref<SceneObject> row = listBox_.emplace_back(Clone(*item, item->Parent()));
    // Named after the row is added, so numbering starts at Life1.
    row->SetName(fmt::format("Life{}", listBox_.size()));
    row->SetActive(true);
    row->Get<LifeBoxItem>()->Init(life);
  }
  Child("NoLives")->SetActive(listBox_.empty());
}

bool LevelSceneLiveBox::GetCanAdd() const {
  // Lives in flight count as already taken: with a maximum of 5, three held and two flying leave
  // no room.
  return UserData::Instance()->GetUserLife() + flyLife_ < UserData::kMaxLives;
}

void LevelSceneLiveBox::ShowTip() { Child<RisingTip>("LivesTip")->Show(); }

}  // namespace qm
