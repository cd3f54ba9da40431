/*
 * Runs the map scene. Awake finds the widgets; Start plays the music, fills the top bar and the
 * Play label, subscribes to gold and life changes and starts the entry sequence. Update then
 * refreshes the lives and the side icons every frame, because their countdowns move without any
 * event, while gold is redrawn only when it changes. Page changes pass through ChangePage to the
 * pager, which clamps the page and calls back into SelectBtn, so the tab bar ends on the page that
 * is really shown.
 */
#include "map/hub/level_scene.h"

#include "data/player/user_data.h"
#include "data/tables.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/timer.h"
#include "framework/flow/game_entry.h"
#include "framework/ui/button_animation.h"
#include "framework/ui/ui_manager.h"
#include "map/hub/level_scene_activity.h"
#include "map/hub/level_scroll_view.h"
#include "map/hub/rising_tip.h"
#include "map/sequence/level_scene_event.h"
#include "windows/level/play_face.h"
#include "windows/level/play_window.h"

namespace qm {
namespace {

constexpr int kFestiveYear = 2019;
constexpr float kAtOnce = 0.01f;
constexpr float kUpBTPos = 165;  // the anchored y of the selected tab
constexpr float kDownBTPos = 153;
constexpr float kTabTime = 0.2f;
constexpr int kPulseKinds = 3;
// The order has to match Page, since SelectBtn compares a tab's place here with the page index.
constexpr std::array kTabNames{"TabShop", "TabHome", "TabLives"};

// A level that has just been won stays on the label until the Play button bursts.
std::string LevelLabel() {
  const UserData& user = *UserData::Instance();
  if (!PlayFace::IsChampion()) {
    return fmt::format("关卡{}", user.gameWin ? user.GetUserLevel() : user.GetUserSelectLevel());
  }
  return user.gameWin ? "冠军关卡" : fmt::format("冠军关卡{}", user.GetUserStageLevel());
}

}  // namespace

void LevelScene::Configure(const Props& props) {
  // Pictures are matched to tabs by position, so the template lists them in the order of
  // kTabNames; a list of another length is rejected.
  const auto selected = props.Require<std::vector<Sprite>>("selectedTabs");
  if (selected.size() != tabs_.size()) props.Fail("selectedTabs", "must have one picture for each tab");
  for (size_t i = 0; i < tabs_.size(); ++i) tabs_[i].selected = selected[i];
}

void LevelScene::Awake() {
  Publish(this);
  lifeIcon_ = Child("LifeCounter/Icon");
  lifeIconInfiniteLife_ = Child("LifeCounter/InfiniteIcon");
  lifeText_ = Child<Text>("LifeCounter/Count");
  lifeStateText_ = Child<Text>("LifeCounter/Label");
  goldText_ = Child<Text>("GoldCounter/Label");
  liveBoxNumObj_ = Child("InboxBadge");
  liveBoxNum_ = Child<Text>("InboxBadge/Label");
  levelScrollView_ = Child<LevelScrollView>("Pager");
  for (size_t i = 0; i < tabs_.size(); ++i) {
    tabs_[i].button = Child(kTabNames[i]);
    // The unselected picture is whatever the tab shows now, so it has to be read before SelectBtn
    // first replaces it.
    tabs_[i].normal = tabs_[i].button->Get<Image>()->GetSprite();
  }
}

void LevelScene::Start() {
  const bool festive = WallClock::Local().year == kFestiveYear;
  AudioPlayManager::PlayMusic2D(festive ? AudioKey::merrychristmas : AudioKey::bg_music_level);
  if (UserData::Instance()->gameWin) UIManager::OpenUIWindow<UIMaskWindow>();
  SetScale();
  // Draws everything once by direct calls, since the handlers below only hear of changes that come
  // after they are added.
  InitUserData();
  GlobalEvent::AddEvent(GameEventEnum::GoldChange, this, [this] { ReceviceGoldChange(); });
  GlobalEvent::AddEvent(GameEventEnum::LifeChange, this, [this] {
    ReceviceLifeChange();
    UpLifeTip();
  });
  StartButtonPulse();
  LevelSceneEvent::Instance()->Init();
  Update();  // the first picture of the map is drawn before its first frame
}

void LevelScene::Update() {
  UserData& user = *UserData::Instance();
  if (!user.GetInfiniteLife()) user.UpdataUserLife();
  ReceviceLifeChange();
  if (const Ref<LevelSceneActivity> activity = LevelSceneActivity::Instance()) activity->UpdateActivity();
}

// Makes room for the notch of a tall screen.
void LevelScene::SetScale() {
  if (!GameEntry::GetFullWindow()) return;
  const Vec2 drop(0, GameEntry::LiuHaiHigh);
  const Ref<SceneObject> top = Child("TopBar");
  top->SetAnchoredPosition(top->AnchoredPosition() - drop);
  SceneObject& pager = levelScrollView_->Object();
  pager.SetSizeDelta(pager.SizeDelta() - drop);
  // Shifting by the drop times the pivot keeps the bottom edge in place and lowers only the top.
  // With a drop of 80 and a pivot of 0.5, the height loses 80, the middle sinks 40 and the top
  // edge sinks 80.
  pager.SetAnchoredPosition(pager.AnchoredPosition() - drop * pager.Pivot());
}

void LevelScene::StartButtonPulse() {
  Timer::DelayCallBack(this, kAtOnce, [] { GlobalEvent::DispatchEvent(GameEventEnum::ButtonScale, {1}); });
  Timer::CallBackOfIntervalTimer(this, ButtonAnimation::scaleTime1 + ButtonAnimation::scaleTime2, [this] {
    // The count is read before it rises, so the ticks send 1, 2, 3, 1 and so on. The early call
    // above sends its own 1 without touching the count.
    GlobalEvent::DispatchEvent(GameEventEnum::ButtonScale, {pulseCount_++ % kPulseKinds + 1});
  });
}

void LevelScene::InitUserData() {
  ReceviceLifeChange();
  UpLifeTip();
  ReceviceGoldChange();
  Child("TopTip")->SetActive(false);
  Debug::Log("======== level {}", UserData::Instance()->GetUserSelectLevel());
  const Ref<Text> label = Child<Text>("BtnPlay/Label");
  label->SetText(LevelLabel());
  PlayFace::ColourCaption(*label, PlayFace::IsChampion());
}

void LevelScene::ReceviceGoldChange() { goldText_->SetNumber(UserData::Instance()->GetUserGold()); }

void LevelScene::ReceviceLifeChange() {
  UserData& user = *UserData::Instance();
  const bool infinite = user.GetInfiniteLife();
  lifeIconInfiniteLife_->SetActive(infinite);
  lifeIcon_->SetActive(!infinite);
  if (infinite) {
    lifeStateText_->SetText(user.GetInfiniteLifeTime());
    lifeText_->SetText("");
    return;
  }
  const int lives = user.GetUserLife();
  // Below the maximum the label shows the time to the next life, which is why this method also
  // runs every frame.
  lifeStateText_->SetText(lives < UserData::kMaxLives ? user.GetLifeCountDown()->GetCurrentTimeMS() : "满的");
  lifeText_->SetNumber(lives);
}

void LevelScene::UpLifeTip() {
  const int waiting = static_cast<int>(UserData::Instance()->GetUserBoxLife().size());
  liveBoxNumObj_->SetActive(waiting > 0);
  liveBoxNum_->SetNumber(waiting);
}

void LevelScene::ChangePage(int index) {
  SelectBtn(index);
  levelScrollView_->ChangePage(index, true);
}

void LevelScene::SelectBtn(int index) {
  // A repeated index starts no new tweens. Team and leaderboard pass this test but match no tab,
  // so all three tabs are sent down until the pager calls back: it clamps 3 or 4 to 2, and the
  // lives tab rises.
  if (std::exchange(selectBtnIndex_, index) == index || index > kLeaderboardPage) return;
  for (size_t i = 0; i < tabs_.size(); ++i) {
    const Tab& tab = tabs_[i];
    const bool selected = static_cast<int>(i) == index;
    AnchorMoveYTo(tab.button, selected ? kUpBTPos : kDownBTPos, kTabTime);
    tab.button->Get<Image>()->SetSprite(selected ? tab.selected : tab.normal);
    tab.button->Child("Text")->SetActive(selected);
  }
}

void LevelScene::PlayGame() {
  if (HasLifeOrOfferOne()) UIManager::OpenUIWindow("PlayWindow");
}

void LevelScene::ShowTopTip() { Child<RisingTip>("TopTip")->Show(); }

}  // namespace qm
