/*
 * Binds the map's buttons and decides when each may act. Most handlers first ask LevelScene
 * whether the entry has finished, and those that would lead away from a running guide also ask
 * LevelSceneGuid. The handlers then open a window by name, or change the page through LevelScene.
 * Both singletons are used without a null check, so they have to be published before a tap
 * arrives.
 */
#include "map/hub/level_scene_btn.h"

#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "data/tables.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/ui/ui_manager.h"
#include "map/hub/level_scene.h"
#include "map/hub/level_scene_guid.h"
#include "map/path/my_map_manager.h"
#include "map/sequence/level_scene_event.h"
#include "platform/analytics/aliyun_log.h"
#include "windows/level/play_window.h"

namespace qm {
namespace {

constexpr int kStarChest = 1;
constexpr int kLevelChest = 2;

// The chests, tabs and Play use this weaker test. The chests need it, since a tap on the raised
// chest is what ends a guide and must get through while one runs.
bool IsReady() { return LevelScene::Instance()->initEnd; }
bool IsFree() { return IsReady() && !LevelSceneGuid::Instance()->isGuiding(); }

void OpenChest(int type, bool canOpen, std::string_view tipWindow) {
  if (canOpen) {
    UIManager::OpenTreasureChest(type);
  } else {
    UIManager::OpenUIWindow(tipWindow);
  }
  // Runs on both branches, so the guide ends even when the chest cannot be opened yet and only its
  // tip appears; with no guide running it does nothing.
  LevelSceneGuid::Instance()->GuidClick();
}

// Returns false when the tap was ignored, so that the team and leaderboard handlers log only taps
// that took effect.
bool SelectTab(int page) {
  if (!IsReady()) return false;
  AudioPlayManager::PlaySFX2D(AudioKey::button);
  LevelScene::Instance()->ChangePage(page);
  return true;
}

}  // namespace

void LevelSceneBtn::Awake() {
  Bind("StarBox", &LevelSceneBtn::ClickStarBox);
  Bind("LevelBox", &LevelSceneBtn::ClickMagicBox);
  Bind("TabShop", &LevelSceneBtn::ClickShop);
  Bind("TabHome", &LevelSceneBtn::ClickHome);
  Bind("TabLives", &LevelSceneBtn::ClickLive);
  Bind("TabTeam", &LevelSceneBtn::ClickTeam);
  Bind("TabLeaderboard", &LevelSceneBtn::ClickLeaderboard);
  Bind("LifeCounter", &LevelSceneBtn::ClickAddLife);
  Bind("GoldCounter", &LevelSceneBtn::ClickAddGold);
  Bind("BtnPlay", &LevelSceneBtn::PlayGame);
  Bind("BtnSetting", &LevelSceneBtn::ClickSetting);
  Bind("BtnCDK", &LevelSceneBtn::ClickTest);
  Bind("BtnWin", &LevelSceneBtn::ClickWin);
}

void LevelSceneBtn::ClickStarBox() {
  if (!IsReady()) return;
  AliyunLog::Instance()->EventLog(EMEventType::starschest, EMEventState::clickicon);
  OpenChest(kStarChest, UserData::Instance()->CanUseStarBox(), "StarChestTipWindow");
}

void LevelSceneBtn::ClickMagicBox() {
  if (!IsReady()) return;
  AliyunLog::Instance()->EventLog(EMEventType::levelchest, EMEventState::clickicon);
  OpenChest(kLevelChest, UserData::Instance()->GetCanUseMgicBox(), "LevelChestTipWindow");
}

void LevelSceneBtn::ClickShop() { SelectTab(LevelScene::kShopPage); }
void LevelSceneBtn::ClickHome() { SelectTab(LevelScene::kHomePage); }
void LevelSceneBtn::ClickLive() { SelectTab(LevelScene::kLivesPage); }

void LevelSceneBtn::ClickTeam() {
  if (!SelectTab(LevelScene::kTeamPage)) return;
  AliyunLog::Instance()->TeamLog(EMTeamType::chick);
}

void LevelSceneBtn::ClickLeaderboard() {
  if (!SelectTab(LevelScene::kLeaderboardPage)) return;
  AliyunLog::Instance()->TeamRankLog(EMTeamRankType::Click);
}

void LevelSceneBtn::ClickAddLife() {
  if (!IsFree()) return;
  const UserData& user = *UserData::Instance();
  // With infinite life or a full count there is nothing to buy, so the tip is shown in place of
  // the shop window.
  if (user.GetInfiniteLife() || user.GetUserLife() >= UserData::kMaxLives) return LevelScene::Instance()->ShowTopTip();
  UIManager::OpenUIWindow("BuyLivesWindow");
}

void LevelSceneBtn::ClickAddGold() {
  if (IsFree()) LevelScene::Instance()->ChangePage(LevelScene::kShopPage);
}

void LevelSceneBtn::PlayGame() {
  // The order matters: HasLifeOrOfferOne may open a window itself, so it must not be asked before
  // the map is ready.
  if (!IsReady() || !HasLifeOrOfferOne()) return;
  // Cleared before the window opens, so a value left by an earlier difficult level does not carry
  // into this one.
  UserDataDifficult::Instance()->isDifficultLevel = false;
  UIManager::OpenUIWindow("PlayWindow");
}

void LevelSceneBtn::ClickSetting() {
  if (IsFree()) UIManager::OpenUIWindow("SettingWindow");
}

void LevelSceneBtn::ClickTest() { UIManager::OpenUIWindow("CDKWindow"); }

void LevelSceneBtn::ClickWin() {
  UserData& user = *UserData::Instance();
  if (user.GetUserLevel() < UserData::GetMaxLevel()) user.AddUserLevel();
  // Reads the level again after the line above, so a click that brings the player to the maximum
  // also adds a stage level.
  if (user.GetUserLevel() == UserData::GetMaxLevel()) user.AddUserStageLevel();
  LevelSceneEvent::Instance()->PretendWin();
  user.isFromWin = true;
  MyMapManager::Instance()->InitMap();
}

}  // namespace qm
