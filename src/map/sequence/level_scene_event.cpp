/*
 * Decides what the player sees on entering the map and plays the results of a win one after
 * another. Init takes one of three ways, and the third starts InitLevelScene, a routine that
 * awaits each step before the next. The steps share the win flags in UserData, which are cleared
 * as they are used, and the debts in RewardLedger, which were entered when the win was recorded.
 * The input to a step is thus read only after earlier steps have paid theirs. LevelScene's initEnd
 * is set once the chosen way is through.
 */
#include "map/sequence/level_scene_event.h"

#include <algorithm>
#include <array>

#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "data/player/user_purchase_data.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "features/story/plot_talk_window.h"
#include "framework/ui/ui_manager.h"
#include "map/fly_in/flight.h"
#include "map/fly_in/level_scene_fx.h"
#include "map/fly_in/reward_ledger.h"
#include "map/hub/level_scene.h"
#include "map/hub/level_scene_activity.h"
#include "map/hub/level_scene_guid.h"
#include "platform/analytics/aliyun_log.h"
#include "windows/level/play_face.h"
#include "windows/streak/liansheng_window.h"

namespace qm {
namespace {

constexpr int kSigninLevel = 5;
constexpr std::array kBoosterUnlockLevels{7, 12, 17};
constexpr int kLastStreakWindowLevel = 99;

constexpr float kGroupTravel = 200;
constexpr float kGroupTime = 0.3f;
constexpr float kLeadIn = 0.01f;
constexpr float kLevelChestBurstTime = 1.8f;
constexpr float kKeyTime = 2;
constexpr float kPiggyBankGulpTime = 0.32f;
constexpr float kBounceTime = 1.4f;
constexpr float kCrownTime = 2.1f;

void OfferSignin() {
  AliyunLog::Instance()->EventLog(EMEventType::sign, EMEventState::popup);
  UIManager::OpenUIWindow("SigninWindow");
}

// The chapter scene is not played after the last level, so the map tells the ending.
std::vector<std::string> StoryItems(int completed) {
  if (completed == UserData::GetMaxLevel()) return {fmt::format("B{}", completed), fmt::format("D{}", completed)};
  return {fmt::format("A{}", completed)};
}

// Asked when the results are owed and again before the key flies, since the answer can change in
// between.
bool EarnsKey() {
  const UserData& user = *UserData::Instance();
  return user.GetXianshibaoxiangOpen() && user.GetUserLevel() >= user.GetNextXinshibaoxiang() &&
         user.GetXianshibaoxiangYaoshiNum() < UserData::GetXianshibaoxiangNeedYaoshiNum();
}

// Whether that many levels complete a picture of the collection.
bool CompletesPicture(int completed) {
  // The step widens with progress: 20, 40, 60 and 80, then 100, 140 and so on to 260, then each
  // hundred from 300 until just before the last level. So 120 completes nothing, as 20 % 40 is not
  // 0.
  if (completed < 100) return completed % 20 == 0;
  if (completed < 300) return (completed - 100) % 40 == 0;
  return completed < UserData::GetMaxLevel() && completed % 100 == 0;
}

}  // namespace

void LevelSceneEvent::Configure(const Props& props) {
  boxImgNomal_ = props.Require<Sprite>("boxImgNomal");
  boxImgFull_ = props.Require<Sprite>("boxImgFull");
}

void LevelSceneEvent::Awake() {
  Publish(this);
  playBtnAnimation_ = Child<Skeleton>("BtnPlay/Face");
  playBtnAnimation_->onEvent.Connect(*this, [this](const std::string& name) { OnPlayBtnEvent(name); });
  for (const auto& [name, way] : {std::pair{"LeftUI", Vec2(-1, 0)}, std::pair{"RightUI", Vec2(1, 0)},
                                  std::pair{"MainPlayBtnUI", Vec2(0, -1)}, std::pair{"TabBar", Vec2(0, -1)}}) {
    // The home position is taken here, before SetUIStatus can move a group, and later moves are
    // reckoned from it.
    groups_.push_back({Child(name), Child(name)->AnchoredPosition(), way});
  }
}

// The ledger pays the results of a sequence that is cut short, so the next map must not show them again.
void LevelSceneEvent::OnDestroy() {
  // A map that goes before its sequence has begun leaves the flags set, so the next one can still
  // show the win.
  if (!isInitLevelScene_) return;
  UserData::Instance()->gameWin = false;
  UserData::Instance()->nowStar = 0;
}

void LevelSceneEvent::Init() {
  UserData& user = *UserData::Instance();
  InitStarBox();
  InitMagicBox();
  InitPlayBtnAnim();
  // Comes before the challenge check, so when both flags are set isDifficultLevel stays for a
  // later Init.
  if (std::exchange(user.initGame, false)) {
    if (!user.GetTodaySinin() && user.GetUserLevel() >= kSigninLevel) OfferSignin();
    LevelScene::Instance()->initEnd = true;
  } else if (std::exchange(UserDataDifficult::Instance()->isDifficultLevel, false)) {
    LevelScene::Instance()->initEnd = true;
    UIManager::CloseUIWindow<UIMaskWindow>();
    UIManager::OpenUIWindow("DifficultLevelWindow");
  } else {
    // Here initEnd is not set at once; the routine does it when its last step is over.
    StartRoutine(InitLevelScene());
  }
}

void LevelSceneEvent::PretendWin() {
  constexpr int kStars = 3;
  UserData& user = *UserData::Instance();
  UIManager::OpenUIWindow<UIMaskWindow>();
  // The order matters: Results reads nowStar, and through EarnsKey the user's level, so the win
  // must be recorded before OweResults.
  user.GameWin(kStars);
  user.nowStar = kStars;
  user.gameWin = true;
  OweResults();
  StartRoutine(InitLevelScene());
}

Routine LevelSceneEvent::InitLevelScene() {
  // The flag is set on entry and cleared at the end, so it also tells OnDestroy that a sequence
  // was cut short.
  if (std::exchange(isInitLevelScene_, true)) co_return;
  UserData& user = *UserData::Instance();
  co_await TellStory();
  co_await Seconds(kLeadIn);

  if (std::exchange(user.gameWin, false)) {
    co_await FlyStars();
    AnnounceLevelChest();
    co_await FlyKey();
    co_await FillPiggyBank();
    co_await AdvanceStreak();
    // The mask stays up through the animations and goes before any window opens.
    UIManager::CloseUIWindow<UIMaskWindow>();
    const int streak = user.GetNowWinningStreak();
    // ShowPopUp stands first so that it runs whatever the streak is. The streak window is only for
    // a win that got no pop-up, up to level 99, with a streak that has a crown of its own.
    if (!ShowPopUp() && user.GetUserSelectLevel() <= kLastStreakWindowLevel && streak >= 1 &&
        streak <= PlayFace::kCrownCount) {
      UIManager::OpenUIAsync<LianshengWindow>([](LianshengWindow& window) { window.InitWinning(true); });
    }
  } else {
    Debug::Log("LimitedOfferWindow have been removed");
  }
  isInitLevelScene_ = false;
  LevelScene::Instance()->initEnd = true;
}

std::vector<Debt> LevelSceneEvent::Results() {
  const int stars = UserData::Instance()->nowStar;
  // A three-star win owes 3 stars to the chest, 3 to the piggy bank, a key if one is earned, and
  // one streak win.
  return {{Owed::Stars, stars}, {Owed::PiggyBankStars, stars}, {Owed::Keys, EarnsKey() ? 1 : 0}, {Owed::StreakWins, 1}};
}

void LevelSceneEvent::OweResults() { RewardLedger::Owe(Results()); }

void LevelSceneEvent::OweMoreStars(int stars) {
  // Entered under both debts, as in Results. nowStar is not raised here, and FlyStars pays without
  // a flight whatever exceeds it.
  RewardLedger::Owe(Owed::Stars, stars);
  RewardLedger::Owe(Owed::PiggyBankStars, stars);
}

Routine LevelSceneEvent::TellStory() {
  // The result tells whether there is a dialogue to wait for, and the callback ends the wait. It
  // holds a Ref and tests it, because the map may be gone by the time the dialogue closes.
  waitTalk_ = PlotTalkWindow::Tell(StoryItems(UserData::Instance()->GetUserLevel()), [self = Ref(this)] {
    if (self) self->waitTalk_ = false;
  });
  if (!waitTalk_) co_return;
  SetUIStatus(false);
  co_await Until([&] { return !waitTalk_; });
  SetUIStatus(true);
  // As long as the buttons take to slide back, so the stars do not set off while the page is still
  // moving.
  co_await Seconds(kGroupTime);
}

Routine LevelSceneEvent::FlyStars() {
  // A win that went straight on to the next level left its stars here; they are in the chest before these fly.
  const int stars = std::min(RewardLedger::Owing(Owed::Stars), UserData::Instance()->nowStar);
  // With 5 owing and nowStar at 3, 2 are paid at once and 3 fly. The payment precedes InitStarBox
  // so that the icon already counts those 2.
  RewardLedger::Pay(Owed::Stars, RewardLedger::Owing(Owed::Stars) - stars);
  InitStarBox();
  if (stars > 0) {
    const Ref<LevelSceneFX> flyIns = LevelSceneFX::Instance();
    flyIns->ShowStar(flyIns->playBtn, flyIns->starBox, stars);
    co_await Seconds(LevelSceneFX::GetStarTime(stars));
  }
  UserData::Instance()->nowStar = 0;
}

void LevelSceneEvent::AnnounceLevelChest() {
  const UserData& user = *UserData::Instance();
  if (user.GetUserSelectLevel() == user.GetNexMagicBoxLevel()) {
    Burst(kChestBurst, Child("LevelBox"), kLevelChestBurstTime);
    AudioPlayManager::PlaySFX2D(AudioKey::ui_chest_open);
  }
  // Refreshed on every win, since the icon may have changed even when no chest is announced.
  InitMagicBox();
}

Routine LevelSceneEvent::FlyKey() {
  if (RewardLedger::Owing(Owed::Keys) == 0) co_return;
  // The chest's time may have run out since the win.
  if (!EarnsKey()) {
    // Struck off without being paid; left in the ledger, the key would come up again at the next
    // win.
    RewardLedger::Withdraw(Owed::Keys, 1);
    co_return;
  }
  const Ref<LevelSceneFX> flyIns = LevelSceneFX::Instance();
  flyIns->ShowKeyAnim(flyIns->playBtn, LevelSceneActivity::Instance()->xianshibaoxiangObj);
  Debug::Log(" ==== 胜利飞钥匙 ====");
  co_await Seconds(kKeyTime);
}

Routine LevelSceneEvent::FillPiggyBank() {
  const auto isFull = [] { return UserData::Instance()->GetJinzhuGold() >= UserData::GetJinzhuMaxGold(); };
  // Taken before the payment, to tell three cases apart: already full, which pays but shows
  // nothing; filled by this win, which switches to the full icon; and not yet full, which gulps
  // and returns to "stand".
  const bool wasFull = isFull();
  RewardLedger::PayAll(Owed::PiggyBankStars);
  if (wasFull) co_return;

  const bool full = isFull();
  const Ref<LevelSceneActivity> icons = LevelSceneActivity::Instance();
  const Ref<Skeleton> pig = full ? icons->jinzhuFullAnimation : icons->jinzhuAnimation;
  if (full) icons->SetJinzhuFullObj();
  pig->PlayThen("shouji", [pig, full] { pig->Play(full ? "open" : "stand", /*loop=*/true); });
  co_await Seconds(kPiggyBankGulpTime);
  if (full) AudioPlayManager::PlaySFX2D(AudioKey::ui_win_crown);
  Burst("FXPre/UI/fx_icon_jinzhu/fx_icon_jinzhu_bloom", pig->Object().Parent());
}

Routine LevelSceneEvent::AdvanceStreak() {
  // Paid first, so that the streak read below includes this win and the button puts on the new
  // crown.
  RewardLedger::PayAll(Owed::StreakWins);
  const int streak = UserData::Instance()->GetNowWinningStreak();
  WinningStreak(streak, true);
  const float seconds = streak < 1 ? kBounceTime : kCrownTime;
  co_await Seconds(seconds);
}

// Opens the first pop-up or guide that is due, and returns whether this win has had its one.
bool LevelSceneEvent::ShowPopUp() {
  UserData& user = *UserData::Instance();
  const Ref<LevelSceneGuid> guides = LevelSceneGuid::Instance();
  const int completed = user.GetUserLevel();
  // The order of the branches is the priority, and the first match takes the win's one turn. A
  // completed picture opens no window here but still returns true, which holds back the streak
  // window too.
  if (CompletesPicture(completed)) {
    Debug::Log("PuzzleUnlockUIWindow had been removed");
  } else if (completed == UserData::GetMaxLevel() && user.GetUserStageLevel() == 1) {
    UIManager::OpenUIWindow("ChampionLevelTipWindow");
  } else if (user.GetJinzhuGold() >= UserData::GetJinzhuMaxGold() && !user.GetJinzhuWindowOpen()) {
    user.SetJinzhuWindowOpen();
    UIManager::OpenUIWindow("JinzhuWindow");
    AliyunLog::Instance()->EventLog(EMEventType::piggbank, EMEventState::popup);
  } else if (user.ShowXianshibaoxian()) {
    UIManager::OpenUIWindow("XianshibaoxiangWindow");
  } else if (completed == kSigninLevel) {
    OfferSignin();
  } else if (std::ranges::count(kBoosterUnlockLevels, completed) > 0) {
    // Each guide is tried only if the one before it returned false, so no more than one starts.
    // The branch below is reached when none did.
    UIManager::OpenUIWindow("PropUnlockWindow");
  } else if (!guides->InitGuid() && !guides->LevelBoxOpenGuid() && !guides->StarBoxOpenGuid()) {
    UserPurchaseData& purchases = *UserPurchaseData::Instance();
    if (purchases.GetTodayWinNum() > 1 && purchases.GetTodayTipNum() <= 1 && purchases.GetTodyGiftBagOpen()) {
      Debug::Log("GiftBag  hava been removed");
    }
    return false;
  }
  return true;
}

void LevelSceneEvent::SetUIStatus(bool bState) {
  for (const Group& group : groups_) {
    // Both targets are absolute, so a call that interrupts another still ends at home or exactly
    // 200 away, without drift.
    AnchorMoveTo(group.object, bState ? group.home : group.home + group.way * kGroupTravel, kGroupTime);
    FadeGroupTo(group.object, bState ? 1 : 0, kGroupTime);
  }
}

}  // namespace qm
