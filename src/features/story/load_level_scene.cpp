/*
 * Plays the voyage as one routine, Show, which awaits a routine for each stage and then loads the
 * next scene. The completed level, read in Start, decides the island, the dialogue keys and
 * whether departure and arrival are played. The stages wait through Pause and Tell, which both
 * look at isSkip_. Skip therefore doesn't break the routine off: the remaining stages run through
 * without waiting, and the new player's record and the scene change still happen.
 */
#include "features/story/load_level_scene.h"

#include "data/player/user_data.h"
#include "data/records/stored.h"
#include "data/tables.h"
#include "engine/core/environment.h"
#include "engine/core/time.h"
#include "engine/motion/skeleton.h"
#include "features/story/plot_talk_window.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/flow/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "map/path/islands.h"

namespace qm {
namespace {

// The ends of an island's picture, and the ship's places on a screen of the design's height.
constexpr float kTopEnd = 1;
constexpr float kBottomEnd = 0;
constexpr Vec2 kShipLeaving{42, 200};
constexpr Vec2 kShipAtSea{42, 0};
constexpr Vec2 kShipArriving{42, -397};

constexpr float kWideScrollScale = 0.7f;
constexpr float kCrossingTime = 1;
constexpr float kUnrollTime = 1;
constexpr float kEntryInterval = 0.1f;
constexpr float kRevealInterval = 0.5f;
constexpr float kReadingTime = 1.5f;
constexpr float kEmergeTime = 0.18f;
constexpr float kLandingTime = 1.6f;

}  // namespace

void JuanZhoutItem::Awake() {
  showImgGo = Child("Picture");
  lingImgGo = Child("Glow");
  textRtf = Child("Caption");
}

void JuanZhoutItem::InitShow(bool isOpen) {
  showImgGo->SetActive(isOpen);
  lingImgGo->SetActive(isOpen);
  textRtf->SetActive(false);
}

void LoadLevelScene::Configure(const Props& props) {
  mapSprites_ = props.Require<std::vector<Sprite>>("mapSprites");
  // ShowIsland indexes the pictures by island without a check, so the count is settled here.
  if (mapSprites_.size() != kIslandCount) props.Fail("mapSprites", "must have one picture for each island");
}

void LoadLevelScene::Awake() {
  mapBg_ = Child("Island");
  sea_ = Child("Sea");
  ship_ = Child<Skeleton>("Ship");
  scroll_ = Child<Skeleton>("Scroll");
  itemParent_ = Child("Entries");
  Bind("BtnSkip", &LoadLevelScene::OnSkipClickCB);
}

void LoadLevelScene::Start() {
  completed_ = UserData::Instance()->GetUserLevel();
  // The mark for this level is set before the story plays, so a story left halfway has it too.
  RecordManager::SaveRecord("UserData", NumberedKey("loadLevelSceneShowCount_", completed_), 1);
  if (GameEntry::GetPadWindow()) {
    scroll_->Object().SetScale(kWideScrollScale);
    itemParent_->SetScale(kWideScrollScale);
  }
  AudioPlayManager::PlayMusic2D(AudioKey::bg_music_level);
  StartRoutine(Show());
}

void LoadLevelScene::Update() {
  if (Input::KeyDown(Key::Back)) OnSkipClickCB();
}

Routine LoadLevelScene::Show() {
  // True for each multiple of kLevelsPerIsland, 0 included. Otherwise the ship just crosses the
  // sea and the scroll is read, with no departure or arrival.
  const bool startsIsland = completed_ % kLevelsPerIsland == 0;
  // The island of the level to be played next, whereas LeaveOldIsland uses that of the level just
  // completed.
  const int laterMap = IslandOfLevel(completed_ + 1);
  // At level 0 there is no old island to leave.
  if (startsIsland && completed_ > 0) co_await LeaveOldIsland();
  co_await CrossSea();
  co_await ReadScroll(laterMap);
  if (startsIsland) co_await Arrive(laterMap);
  co_await Tell('C');

  const Stored<bool> isNewPlayer{"UserData", "initgame", true};
  // Worked out before the flag is cleared, because the choice of scene below still needs the old
  // answer.
  const bool toFirstLevel = isNewPlayer.Get() && completed_ == 0;
  if (toFirstLevel) {
    UserData::Instance()->initGame = false;
    isNewPlayer.Set(false);
  }
  Scenes::Load(toFirstLevel ? ApplicationManager::GameScene : ApplicationManager::LevelScene);
}

Routine LoadLevelScene::LeaveOldIsland() {
  ShowIsland(IslandOfLevel(completed_), kTopEnd, kShipLeaving);
  ship_->Play("stand", /*loop=*/true);
  co_await Pause();
  co_await Tell('B');
  ship_->Play("wander01");
  co_await Pause();
  ship_->Stop();
  co_await Pause();
}

Routine LoadLevelScene::CrossSea() {
  mapBg_->SetActive(false);
  sea_->SetActive(true);
  ship_->Object().SetActive(true);
  ship_->Object().SetAnchoredPosition(kShipAtSea);
  ship_->Play("wander02", /*loop=*/true);
  co_await Pause();
  co_await Tell('D');
  co_await Pause(kCrossingTime);
}

Routine LoadLevelScene::ReadScroll(int island) {
  scroll_->Object().SetActive(true);
  scroll_->Play("Open");
  co_await Pause(kUnrollTime);

  itemParent_->SetActive(true);
  const std::vector<Ref<SceneObject>> entries = itemParent_->Children();
  // Entries before the given island appear complete; its own is revealed afterwards. With island
  // 2, entries 0 and 1 are open, entry 2 gains its parts one by one, and later entries stay
  // closed.
  for (int i = 0; i < std::ssize(entries); ++i) {
    const Ref<JuanZhoutItem> entry = entries[i]->Get<JuanZhoutItem>();
    entry->Object().SetActive(true);
    entry->InitShow(i < island);
    // Must follow InitShow, which hides the caption.
    entry->textRtf->SetActive(i < island);
    co_await Pause(kEntryInterval);
  }

  // at() throws when the scroll has no entry for this island.
  const Ref<JuanZhoutItem> next = entries.at(island)->Get<JuanZhoutItem>();
  const std::array reveal{next->lingImgGo, next->showImgGo, next->textRtf};
  for (const Ref<SceneObject>& part : reveal) {
    co_await Pause(kRevealInterval);
    part->SetActive(true);
  }
  co_await Pause(kReadingTime);

  // Puts the ship behind its siblings, which is where Arrive starts from.
  ship_->Object().SetSiblingIndex(0);
  itemParent_->SetActive(false);
  scroll_->Play("Exit");
  co_await Pause(kUnrollTime);
  scroll_->Object().SetActive(false);
  co_await Pause();
}

Routine LoadLevelScene::Arrive(int island) {
  ShowIsland(island, kBottomEnd, kShipArriving);
  ship_->Play("wander");
  co_await Pause(kEmergeTime);
  // First sibling since ReadScroll, the ship becomes the last one 0.18 seconds into its motion,
  // and so comes out from behind the island.
  ship_->Object().SetAsLastSibling();
  co_await Pause(kLandingTime);
  ship_->Play("stand", /*loop=*/true);
  co_await Pause();
}

// Lays that end of the island's picture against the same edge of the screen, with the ship on its water.
void LoadLevelScene::ShowIsland(int island, float end, Vec2 shipPosition) {
  // Anchors and pivot share this point, so the middle of the picture's top or bottom edge lies on
  // the same point of its parent.
  const Vec2 edge(0.5f, end);
  sea_->SetActive(false);
  mapBg_->SetActive(true);
  mapBg_->Get<Image>()->SetSprite(mapSprites_[island]);
  mapBg_->SetAnchors(edge, edge);
  mapBg_->SetPivot(edge);
  ship_->Object().SetActive(true);
  // The ship's places suit the design's height, so half of any extra height is added towards the
  // edge in use. On a screen 200 taller, leaving moves from y 200 to 300 and arriving from -397 to
  // -497.
  ship_->Object().SetAnchoredPosition(shipPosition + Vec2(0, (Env().screen.y - kDesignScreen.y) * (end - 0.5f)));
}

Routine LoadLevelScene::Tell(char occasion) {
  if (isSkip_) co_return;
  // The key joins letter and completed level: 'B' after level 20 gives "B20". The result is false
  // when there is nothing to tell, and the wait below then has nothing to wait for. The callback
  // checks self because the scene may be gone by the time it runs.
  waitTalk_ = PlotTalkWindow::Tell({fmt::format("{}{}", occasion, completed_)}, [self = Ref(this)] {
    if (self) self->waitTalk_ = false;
  });
  co_await Until([&] { return !waitTalk_ || isSkip_; });
  // Still true only when Skip ended the wait with the dialogue open.
  if (waitTalk_) UIManager::CloseUIWindow<PlotTalkWindow>();
}

// At least a frame, but not a moment once Skip has been pressed.
Routine LoadLevelScene::Pause(float seconds) {
  // Taken before the frame is awaited, so that frame counts towards the seconds.
  const double end = Time::Now() + seconds;
  if (!isSkip_) co_await NextFrame();
  co_await Until([&] { return isSkip_ || Time::Reached(end); });
}

}  // namespace qm
