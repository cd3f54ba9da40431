#include "windows/chest/treasure_chest_window.h"

#include "data/player/user_data.h"
#include "data/tables.h"
#include "engine/core/time.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/language/language_manager.h"
#include "map/fly_in/level_scene_fx.h"
#include "map/fly_in/reward_ledger.h"
#include "map/sequence/level_scene_event.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "windows/chest/treasure_ches_card.h"
#include "windows/level/level_log.h"

namespace qm {

namespace {

struct ChestKind {
  const char* rig;
  LanguageENKey title;
  std::optional<EMAdLocaltion> video;
  Owed lives;
  EMPropsGetLocaltion source;
};

// Baoxiang: chest.
constexpr ChestKind kChests[] = {
    {"FXPre/UI/fx_ui_xingxingbaoxiang/fx_ui_xingxingbaoxiang", LanguageENKey::StarChestTip_title, EMAdLocaltion::chest1,
     Owed::StarChestLives, EMPropsGetLocaltion::starschest},
    {"FXPre/UI/fx_ui_guankabaoxiang/fx_ui_guankabaoxiang", LanguageENKey::LevelChest_title, EMAdLocaltion::chest2,
     Owed::LevelChestLives, EMPropsGetLocaltion::levelchest},
    {"FXPre/UI/fx_ui_xianshibaoxiang/fx_ui_xianshibaoxiang", LanguageENKey::Xianshibaoxiang_title, std::nullopt,
     Owed::TimedChestLives, EMPropsGetLocaltion::xianshi},
};

const ChestKind& KindOf(ChestType type) { return kChests[static_cast<int>(type) - 1]; }

// The ledger's account for a card. A table may name a reward that has none; such a card is granted as it is claimed.
std::optional<Owed> AccountOf(const RewardObj& reward, ChestType type) {
  if (reward.IsGold()) return Owed::Gold;
  if (reward.rewardID == RewardId::Life) return KindOf(type).lives;
  if (reward.rewardID >= 1 && reward.rewardID <= UserData::kBoosterCount) return OwedBooster(reward.rewardID);
  return std::nullopt;
}

// The chest's animation that throws a card, and the card's way across to its place.
struct Throw {
  const char* animation;
  float swingX;
  float landX;
  float landTime;
  float restX;
};

constexpr Throw kThrows[kChestCards] = {
    {"open", 120, -220, 0.1f, -210},
    {"open2", -10, 0, 0.06f, 0},
    {"open3", -120, 220, 0.1f, 210},
};

constexpr Vec2 kChestPlace{0, -62};
constexpr Vec2 kCardStart{0, 80};
constexpr float kCardPeakY = 450;
constexpr float kCardRestY = 425;
constexpr float kCardBeat = 0.17f;  // it rises for one, turns edge-on for one and back for one
constexpr float kSwingTime = 0.136f;
constexpr float kSettleTime = 0.05f;
constexpr float kEffectTime = 2;
constexpr float kHurriedTimeScale = 1.6f;
constexpr float kShrinkTime = 0.08f;
constexpr float kEndPause = 0.2f;

}  // namespace

void TreasureChestWindow::Awake() {
  stage_ = Child("bgImg");
  Bind("clickBtn", &TreasureChestWindow::OnClickOpen);
  Bind("clickADBtn", &TreasureChestWindow::OnClickADOpen);
  Bind("topCloseBtn", &TreasureChestWindow::OnClickTopClose);
  Bind("Mask", &TreasureChestWindow::ClickWindow);
}

void TreasureChestWindow::OnOpen() {
  Publish(this);
  spent_ = false;
  dealtForVideo_ = false;
  Enter(Phase::Empty);
}

void TreasureChestWindow::OnClose() {
  if (phase_ == Phase::Dealing) Time::SetScale(1);
  SettleUp();
  cards_.clear();
  stage_->DestroyChildren();
  Enter(Phase::Empty);
}

// Shows the buttons of the phase. Every handler tests the phase too, so a press counts only once.
void TreasureChestWindow::Enter(Phase phase) {
  phase_ = phase;
  SetActive("topCloseBtn", phase == Phase::VideoOffer);
  SetActive("VideoHint", phase == Phase::VideoOffer);
  SetActive("OpenHint", phase == Phase::Shut);
  const Ref<SceneObject> buttons = Child("Buttons");
  KillTweens(buttons);
  if (phase == Phase::Ending) {
    ScaleTo(buttons, 0, kShrinkTime);
    return;
  }
  buttons->SetScale(1);
  SetActive("clickBtn", phase == Phase::Shut || phase == Phase::Dealt);
  SetActive("clickADBtn", phase == Phase::VideoOffer);
  SetText("clickBtn/Label", phase == Phase::Dealt ? "领取" : "打开");
}

void TreasureChestWindow::InitTreasureChest(int type, bool isADEnd) {
  if (type < 1 || type > std::ssize(kChests)) throw std::invalid_argument(fmt::format("there is no chest {}", type));
  type_ = static_cast<ChestType>(type);
  const ChestKind& kind = KindOf(type_);
  Enter(isADEnd ? Phase::VideoOffer : Phase::Shut);
  SetText("Title", LanguageManager::GetTextByKey(kind.title));
  if (isADEnd && kind.video) LogVideoOffer(*kind.video);

  chest_ = Instantiate(kind.rig, stage_)->Get<Skeleton>();
  chest_->Object().SetLocalPosition(kChestPlace);
  chest_->onEvent.Connect(*this, [this](const std::string& event) { OnChestEvent(event); });
  chest_->PlayThen("diaoluo", [this] { chest_->Play("static", /*loop=*/true); });  // diaoluo: drop
  AudioPlayManager::PlaySFX2D(AudioKey::ui_box);
}

void TreasureChestWindow::OnClickOpen() {
  if (phase_ == Phase::Dealt) {
    StartRoutine(ShowEnd(/*showAD=*/!dealtForVideo_ && KindOf(type_).video));
  } else if (phase_ == Phase::Shut) {
    Deal();
    if (type_ == ChestType::Timed) AudioPlayManager::PlaySFX2D(AudioKey::ui_unlocking);
  }
}

void TreasureChestWindow::OnClickADOpen() {
  if (phase_ == Phase::VideoOffer) AdsSdkMgr::Instance()->ShowRewardVideo(KindOf(type_).video.value());
}

void TreasureChestWindow::OnClickTopClose() {
  if (phase_ != Phase::VideoOffer) return;
  ShowChestSpent();
  StartRoutine(ShowEnd(/*showAD=*/false));
}

void TreasureChestWindow::VideoCallBack() {
  if (phase_ != Phase::VideoOffer) return;
  ShowChestSpent();
  AddReward(/*isShowAddGold=*/false);
  dealtForVideo_ = true;
  Deal();
}

void TreasureChestWindow::ClickWindow() {
  if (phase_ == Phase::Dealing) Time::SetScale(kHurriedTimeScale);
}

// A card that has been shown is the player's, even if the game is killed before it is claimed: before the first of
// them shows, the chest is spent and then the deal is owed, its cards in one save. In that order, since a kill between
// the two may lose cards that nobody has seen, but never leaves a chest to be opened again after its cards were owed.
void TreasureChestWindow::Deal() {
  drawn_ = DrawChestCards(type_);
  if (!spent_) AddChestNum();
  std::vector<Debt> debts;
  for (const ChestCard& card : drawn_) {
    if (const std::optional<Owed> account = AccountOf(card.reward, type_))
      debts.push_back({*account, card.reward.rewardNum});
  }
  RewardLedger::Owe(debts);
  Enter(Phase::Dealing);
  chest_->Play(kThrows[0].animation);
}

void TreasureChestWindow::OnChestEvent(const std::string& event) {
  if (event != "light_star") return;
  Instantiate("FXPre/UI/fx_ui_baoxiang_light/fx_baoxiang_light", stage_)->DestroyAfter(kEffectTime);
  for (int index = 0; index < kChestCards; ++index) {
    if (chest_->CurrentAnimation() != kThrows[index].animation) continue;
    StartRoutine(DealCard(index));
    AudioPlayManager::PlaySFX2D(AudioKey::ui_card_out);
  }
}

Routine TreasureChestWindow::DealCard(int index) {
  const Throw& way = kThrows[index];
  const bool last = index == kChestCards - 1;
  if (index > 0) Time::SetScale(1);
  if (last) sparkles_ = Instantiate("FXPre/UI/fx_ui_baoxiang_light/fx_baoxiang_lizi", stage_);

  const Ref<SceneObject> card =
      cards_.emplace_back(Instantiate("UI/TreasureChestWindow/TreasureChesCard", chest_->Object()));
  card->SetScale(0);
  card->SetLocalPosition(kCardStart);
  ScaleTo(card, 1.3f, kCardBeat);
  LocalMoveYTo(card, kCardPeakY, kCardBeat);
  TiltTo(card, {10, 90}, kCardBeat).SetDelay(kCardBeat);
  RotateTo(card, 8, kCardBeat).SetDelay(kCardBeat);
  co_await Seconds(2 * kCardBeat);

  card->Get<TreasureChesCard>()->InitCard(drawn_[index]);
  AudioPlayManager::PlaySFX2D(AudioKey::ui_card_fly);
  TiltTo(card, {0, 0}, kCardBeat);
  RotateTo(card, 0, kCardBeat);
  LocalMoveXTo(card, way.swingX, kSwingTime);
  LocalMoveTo(card, {way.landX, kCardRestY}, way.landTime).SetDelay(kSwingTime);
  ScaleTo(card, 1, way.landTime).SetDelay(kSwingTime);
  co_await Seconds(kSwingTime + way.landTime);

  if (way.restX != way.landX) {
    LocalMoveXTo(card, way.restX, kSettleTime);
    co_await Seconds(kSettleTime);
  }
  AudioPlayManager::PlaySFX2D(AudioKey::ui_card_end);
  Instantiate("FXPre/UI/fx_ui_baoxiang_fanpai/fx_ui_baoxiang_fanpai", card)->DestroyAfter(kEffectTime);

  if (last) {
    Time::SetScale(1);
    Enter(Phase::Dealt);
  } else {
    chest_->Play(kThrows[index + 1].animation);
  }
}

Routine TreasureChestWindow::ShowEnd(bool showAD) {
  Enter(Phase::Ending);
  const bool dealt = !cards_.empty();
  float delay = 0;
  for (const Ref<SceneObject>& card : std::exchange(cards_, {})) {
    delay += kShrinkTime;
    ScaleTo(card, 0, kShrinkTime).SetDelay(delay);
  }
  if (dealt) delay += kShrinkTime;
  if (sparkles_) sparkles_->DestroyAfter(delay);
  ScaleTo(chest_, 0, kShrinkTime).SetDelay(delay);
  co_await Seconds(delay + (dealt ? kEndPause : kShrinkTime));

  chest_->Object().Destroy();
  co_await Seconds(kEndPause);

  if (showAD) {
    InitTreasureChest(static_cast<int>(type_), /*isADEnd=*/true);
    co_return;
  }
  if (type_ == ChestType::Timed) ShowChestSpent();
  AddReward(/*isShowAddGold=*/true);
  OnClickClose();
}

void TreasureChestWindow::AddChestNum() {
  spent_ = true;
  UserData& user = *UserData::Instance();
  switch (type_) {
    case ChestType::Star:
      return user.UseStarBox();
    case ChestType::Level:
      return user.AddNexMagicBoxLevel();
    case ChestType::Timed:
      return RewardLedger::Owe(Owed::TimedChestEnds, 1);
  }
}

// The map shows the chest as spent only once the player has taken or declined the video, or has claimed the cards of
// the time-limited chest. Its icon follows its records, so until then its end stands in the ledger.
void TreasureChestWindow::ShowChestSpent() {
  switch (type_) {
    case ChestType::Star:
      return LevelSceneEvent::Instance()->InitStarBox();
    case ChestType::Level:
      return LevelSceneEvent::Instance()->InitMagicBox();
    case ChestType::Timed:
      RewardLedger::Pay(Owed::TimedChestEnds, 1);
      return;
  }
}

void TreasureChestWindow::AddReward(bool isShowAddGold) {
  std::vector<RewardObj> rewards;
  for (const ChestCard& card : std::exchange(drawn_, {})) rewards.push_back(card.reward);
  LogRewards(rewards, KindOf(type_).source);
  int gold = 0;
  for (const RewardObj& reward : rewards) {
    const std::optional<Owed> account = AccountOf(reward, type_);
    if (reward.IsGold()) {
      gold += reward.rewardNum;
    } else if (account) {
      RewardLedger::Pay(*account, reward.rewardNum);
    } else {
      GrantReward(reward, "");
    }
  }
  if (!isShowAddGold) {
    RewardLedger::Pay(Owed::Gold, gold);
    return;
  }
  // Even without gold, since the request for a rating follows the fly-in.
  LevelSceneFX::Instance()->FlyOwedGold(gold,
                                        /*openRateUs=*/type_ == ChestType::Timed && !UserData::Instance()->GetRateUs());
}

// When the window is cut short, the cards that it has dealt are paid. A chest that has dealt none can be opened again.
void TreasureChestWindow::SettleUp() {
  if (!drawn_.empty()) AddReward(/*isShowAddGold=*/false);
  if (type_ == ChestType::Timed) ShowChestSpent();
}

}  // namespace qm
