#include "windows/win/win_window.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "board/rules/candy_game_manage.h"
#include "board/scene/effects/effect_manage.h"
#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "data/tables.h"
#include "engine/motion/skeleton.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/flow/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "map/fly_in/reward_ledger.h"
#include "map/sequence/level_scene_event.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "windows/level/level_log.h"
#include "windows/level/play_face.h"
#include "windows/rewards/reward_flight.h"

namespace qm {

namespace {

constexpr const char* kLifeReason = "胜利界面获得";

// Daxing: the big stars. Left to itself, the rig shows their three sockets.
constexpr const char* kStarRig = "FXPre/UI/fx_ui_daxing/fx_ui_daxing";
constexpr AudioKey kStarSounds[kMaxStars] = {AudioKey::ui_winStar_1, AudioKey::ui_winStar_2, AudioKey::ui_winStar_3};
constexpr Vec2 kStarPlace{0, 8};
constexpr Vec2 kStarLightPlace{0, 6};
constexpr float kRevealDelay = 0.5f;
constexpr float kStarLightDelay = 0.2f;
constexpr float kStarLightTime = 1;

constexpr const char* kLandingBurst = "FXPre/UI/fx_icon_chuangguan_anniu_lizi/fx_icon_chuangguan_anniu_lizi_ui";
constexpr Vec2 kRewardPlace{0, 60};
constexpr Vec2 kOfferIconPlace{50, 14};
constexpr int kRewardOrder = 100;
constexpr float kRewardSpeed = 6;
constexpr float kLandingBurstTime = 1.2f;

// The whole win is owed in one save of the ledger and then paid from it, each part in its own save: a kill before the
// first leaves the level to win again with nothing of it paid, and one after leaves what is unpaid to the map.
void RecordWin() {
  UserData& user = *UserData::Instance();
  user.isFromWin = true;
  const Ref<CandyGameManage> board = CandyGameManage::InstanceManage();
  std::vector<Debt> win{{Owed::Lives, board && board->tookLife ? 1 : 0}};
  const bool challenge = UserDataDifficult::Instance()->isDifficultLevel;
  if (challenge) {
    win.push_back({Owed::ChallengeLevels, 1});
  } else {
    win.push_back({Owed::Levels, PlayFace::IsChampion() ? 0 : 1});
    // The last level counts as the first stage too.
    win.push_back({Owed::ChampionStages, user.GetUserSelectLevel() == UserData::GetMaxLevel() ? 1 : 0});
    std::ranges::copy(LevelSceneEvent::Results(), std::back_inserter(win));
  }
  RewardLedger::Owe(win);
  for (const Owed progress : {Owed::Lives, Owed::Levels, Owed::ChampionStages, Owed::ChallengeLevels}) {
    RewardLedger::Pay(progress, 1);
  }

  user.AddGameWinNum();
  user.RestarGameLoseNum();
  user.GameWin(user.nowStar);
}

// A new player goes from the first level straight to the second.
void Leave(bool mayPlayOn) {
  const bool playOn = mayPlayOn && UserData::Instance()->GetUserLevel() == 1;
  GameEntry::ChangeScene(playOn ? ApplicationManager::GameScene : ApplicationManager::LevelScene);
}

}  // namespace

void WinWindow::ExpectPictures() { UIManager::ExpectUIWindow("WinWindow", {kStarRig}); }

void WinWindow::Awake() {
  Bind("BtnPlay", &WinWindow::OnClickPlay);
  Bind("BtnClose", &WinWindow::OnClickClose);
  Bind("BtnAD", &WinWindow::OnClickAD);
  stage_ = Child("Stage");
}

void WinWindow::OnOpen() {
  Publish(this);
  initEnd_ = offerTaken_ = isShowProp_ = false;
  ShowLevel(LanguageENKey::Win_title, kChampionStagePrefix);  // before the level moves on
  RecordWin();
  AudioPlayManager::PlaySFX2D(AudioKey::ui_win);
  LogLevel(EMLevelState::win);

  Child<Text>("scoreText")->SetNumber(UserData::Instance()->toScore);
  Instantiate(kStarRig, stage_);
  StartRoutine(PlayStar(kRevealDelay));
  ShowOffer();
}

void WinWindow::OnClose() {
  stars_.clear();
  stage_->DestroyChildren();
  Child("adFreeParent")->DestroyChildren();
}

void WinWindow::ShowOffer() {
  SetActive("adFreeEnd", false);
  SetActive("adFree", false);  // and so it stays, should the table be faulty
  offer_ = WinOffer::Choose();
  SetActive("adFree", true);

  if (offer_.reward) {
    SetText("adNumText", offer_.reward->AmountText());
  } else {
    ShowStarOffer(UserData::Instance()->nowStar);
  }
  Instantiate(offer_.IconTemplate(), Child("adFreeParent"))->SetAnchoredPosition(kOfferIconPlace);
  if (const std::optional<EMAdLocaltion> location = offer_.Location()) LogVideoOffer(*location);
}

// A skipped sweep leaves blasts that may still raise the stars under the window, up to the three that an offer of stars
// was for.
void WinWindow::Update() {
  const int stars = std::min(UserData::Instance()->nowStar, kMaxStars);
  if (initEnd_ && std::ssize(stars_) < stars) StartRoutine(PlayStar(0));
  if (!offer_.reward && !offerTaken_ && stars != offerStars_) ShowStarOffer(stars);
}

// With every star earned there is nothing left to offer, and so no video to spend.
void WinWindow::ShowStarOffer(int stars) {
  offerStars_ = stars;
  SetText("adNumText", fmt::format("+{}", kMaxStars - stars));
  SetActive("adFree", stars < kMaxStars);
}

bool WinWindow::IsOfferOpen() const {
  return !offerTaken_ && (offer_.reward || UserData::Instance()->nowStar < kMaxStars);
}

// It reads the number of stars as it goes, so a video watched meanwhile only makes it go on for longer.
Routine WinWindow::PlayStar(float delay) {
  initEnd_ = false;
  if (delay > 0) co_await Seconds(delay);
  while (std::ssize(stars_) < std::min(UserData::Instance()->nowStar, kMaxStars)) {
    co_await CreateStar(static_cast<int>(stars_.size()) + 1);
  }
  for (size_t index = 0; index < stars_.size(); ++index) {
    stars_[index]->Play(fmt::format("daxing_glow0{}", index + 1), /*loop=*/true);
  }
  initEnd_ = true;
}

Routine WinWindow::CreateStar(int number) {
  const Ref<Skeleton> star = stars_.emplace_back(Instantiate(kStarRig, stage_)->Get<Skeleton>());
  star->Object().SetLocalPosition(kStarPlace);
  star->Play(fmt::format("daxing_0{}", number));
  AudioPlayManager::PlaySFX2D(kStarSounds[number - 1]);
  StartRoutine(CreatLight(number));
  co_await Until([&] { return star->Progress() >= 1; });
}

Routine WinWindow::CreatLight(int number) {
  co_await Seconds(kStarLightDelay);
  const Ref<SceneObject> light = Instantiate(fmt::format("FXPre/UI/fx_ui_daxing/fx_daxing_light0{}", number),
                                             Child(fmt::format("starGameObj{}", number)));
  light->SetLocalPosition(kStarLightPlace);
  light->DestroyAfter(kStarLightTime);
}

void WinWindow::OnClickAD() {
  const std::optional<EMAdLocaltion> location = offer_.Location();
  if (location && IsOfferOpen()) AdsSdkMgr::Instance()->ShowRewardVideo(*location);
}

void WinWindow::ADCallBack() {
  if (std::exchange(offerTaken_, true)) return;
  AudioPlayManager::PlaySFX2D(AudioKey::ui_item_reward);
  SetActive("adFree", false);
  SetActive("adFreeEnd", true);
  SetText("goldText", Child<Text>("adNumText")->GetText());

  if (offer_.reward) {
    // Granted before its icon sets off, so that no way of leaving can lose it.
    GrantReward(*offer_.reward, kLifeReason);
    LogRewards({&*offer_.reward, 1}, EMPropsGetLocaltion::winfreeads);
    GetImage("adFreeEnd/Icon")->SetSprite(offer_.reward->Icon());
    StartRoutine(ShowProp(*offer_.reward));
  } else {
    LevelSceneEvent::OweMoreStars(kMaxStars - std::exchange(UserData::Instance()->nowStar, kMaxStars));
    GetImage("adFreeEnd/Icon")->SetSprite(Resources::LoadSprite("UI/Icon/star"));
    if (initEnd_) StartRoutine(PlayStar(0));
  }
}

Routine WinWindow::ShowProp(RewardObj reward) {
  isShowProp_ = true;
  const Ref<SceneObject> icon = Instantiate("LevelScene/GivePropsUI", stage_);
  icon->SetOrder(kRewardOrder);
  icon->SetLocalPosition(kRewardPlace);
  icon->Get<Image>()->SetSprite(reward.Icon());
  co_await FlyRewardIcon(icon, stage_, Child("BtnPlay"), kRewardSpeed);
  isShowProp_ = false;
  PropEnd();
}

void WinWindow::PropEnd() {
  AudioPlayManager::PlaySFX2D(AudioKey::ui_item_bag);
  if (offer_.reward->IsGold()) EffectManage::PlayScale(Child("goldText"));
  Child<Skeleton>("BtnPlay/Face")->Play(PlayFace::TakingReward());
  Instantiate(kLandingBurst, Child("BtnPlay"))->DestroyAfter(kLandingBurstTime);
}

void WinWindow::OnClickPlay() {
  if (initEnd_) Leave(/*mayPlayOn=*/!UserDataDifficult::Instance()->isDifficultLevel);
}

void WinWindow::OnClickClose() {
  if (initEnd_ && !isShowProp_) Leave(/*mayPlayOn=*/true);
}

}  // namespace qm
