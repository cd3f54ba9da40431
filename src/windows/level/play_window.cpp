/*
 * Runs the windows from which a level is started. Each OnOpen calls the shared Prepare with its
 * own video placement, the count of such videos and a title prefix, and Prepare settles the title,
 * the video panel and the booster slots. Playing and watching a video both pass through
 * HasLifeOrOfferOne first, so a press without a life opens the lives window instead. Closing
 * differs: one window undoes the choices made in it, the other changes to the level scene.
 */
#include "windows/level/play_window.h"

#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "data/records/record_manager.h"
#include "data/tables.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/flow/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "windows/level/level_log.h"
#include "windows/level/window_create_prop.h"

namespace qm {

namespace {

constexpr int kVideosADay = 3;
constexpr int kBoosterGiftLevel = 10;
constexpr int kBoosterGiftAmount = 3;

// The start boosters are introduced with a few of each, once.
void GiveFirstBoosters() {
  UserData& user = *UserData::Instance();
  // The level must be exactly 10, and a challenge game does not count, so the gift waits for an
  // ordinary opening at that level.
  if (user.GetUserLevel() != kBoosterGiftLevel || UserDataDifficult::Instance()->isDifficultLevel) return;
  // This record makes the gift a single one, however often the window opens at that level.
  if (RecordManager::GetBoolRecord("UserData", "GameGuid_10", false)) return;
  for (int id = 1; id <= UserData::kStartBoosterCount; ++id) user.AddUserPropByID(id, kBoosterGiftAmount);
  RecordManager::SaveRecord("UserData", "GameGuid_10", true);
  UIManager::OpenUIWindow("PropUnlock2Window");
}

}  // namespace

bool HasLifeOrOfferOne() {
  const UserData& user = *UserData::Instance();
  if (user.GetUserLife() > 0 || user.GetInfiniteLife()) return true;
  UIManager::OpenUIWindow("BuyLivesWindow");
  return false;
}

// With advertisements removed, a count of 2 still gets the offer and a count of 3 does not.
// Everyone else gets it at any count.
bool IsVideoOffered(int videosToday) { return !UserData::Instance()->GetNoADS() || videosToday < kVideosADay; }

void LevelStartWindow::Configure(const Props& props) {
  UIWindowBase::Configure(props);
  videoLift_ = props.Require<float>("videoLift");
}

void LevelStartWindow::Awake() {
  // A pointer to a virtual member calls the override, so the derived windows' OnClickPlay and
  // OnClickClose run without being bound again.
  Bind("BtnPlay", &LevelStartWindow::OnClickPlay);
  Bind("BtnAD", &LevelStartWindow::OnClickAD);
  Bind("BtnClose", &LevelStartWindow::OnClickClose);
}

void LevelStartWindow::Prepare(EMAdLocaltion video, int videosToday, std::string_view stagePrefix) {
  UserData::Instance()->playGameAD = false;
  ShowLevel(LanguageENKey::Play_title, stagePrefix);

  video_ = video;
  isShowAD = IsVideoOffered(videosToday);
  // The height is set in both cases, so a window that was lifted for a video comes down again when
  // none is offered.
  UIRoot()->SetLocalPosition({0, isShowAD ? videoLift_ : 0});
  SetActive("adBG", isShowAD);
  if (isShowAD) LogVideoOffer(video);

  Child<WindowCreateProp>("createProp")->InitProp1_3();
}

void LevelStartWindow::OnShow() { Child<WindowCreateProp>("createProp")->UpProp(); }

void LevelStartWindow::OnClickPlay() {
  if (HasLifeOrOfferOne()) GameEntry::ChangeScene(ApplicationManager::GameScene);
}

void LevelStartWindow::OnClickAD() {
  if (HasLifeOrOfferOne()) AdsSdkMgr::Instance()->ShowRewardVideo(video_);
}

void PlayWindow::OnOpen() {
  Publish(this);
  Prepare(EMAdLocaltion::playgamebooster, UserData::Instance()->GetPlayADNum(), kChampionStagePrefix);
  GiveFirstBoosters();
}

void PlayWindow::OnClickClose() {
  // Leaving gives up this level, so neither the selected boosters nor the challenge flag may carry
  // over to the next one opened.
  for (int id = 1; id <= UserData::kStartBoosterCount; ++id) UserData::Instance()->UnSelectProp(id);
  UserDataDifficult::Instance()->isDifficultLevel = false;
  UIWindowBase::OnClickClose();
}

void RePlayWindow::OnOpen() {
  AudioPlayManager::PlaySFX2D(AudioKey::ui_lose);
  Prepare(EMAdLocaltion::rePlaygamebooster, UserData::Instance()->GetRePlayADNum(), "Stage ");
}

void RePlayWindow::OnClickPlay() {
  // The life check is repeated here, not left to the base method, so that the retry is logged only
  // when the level really restarts.
  if (!HasLifeOrOfferOne()) return;
  LogLevel(EMLevelState::retry);
  GameEntry::ChangeScene(ApplicationManager::GameScene);
}

// The challenge flag stays: by it the map knows to bring the challenge window back.
void RePlayWindow::OnClickClose() { GameEntry::ChangeScene(ApplicationManager::LevelScene); }

}  // namespace qm
