// LevelSceneFX: the host itself, the input mask, and the flights of gold and boosters.
#include "map/fly_in/level_scene_fx.h"

#include <algorithm>
#include <limits>

#include "data/player/user_data.h"
#include "engine/core/environment.h"
#include "engine/core/random.h"
#include "engine/motion/skeleton.h"
#include "framework/ui/ui_manager.h"
#include "map/fly_in/flight.h"
#include "map/fly_in/reward_ledger.h"
#include "map/sequence/level_scene_event.h"
#include "platform/analytics/aliyun_log.h"
#include "platform/store/ios_manager.h"
#include "windows/rewards/reward_flight.h"
#include "windows/rewards/reward_obj.h"

namespace qm {
namespace {

// Shorter than a long flight of coins, so input returns while the last ones are still in the air;
// no payment may wait on the mask.
constexpr float kMaskTime = 1.5f;

constexpr int kLargeAmount = 300;
constexpr std::array kCoinColumns{-0.4f, -0.25f, -0.1f, 0.f, 0.1f, 0.25f, 0.4f};
constexpr std::array kCoinRows{-0.1f, -0.06f, -0.02f};
constexpr float kCoinInterval = 0.08f;
constexpr float kCoinHeight = 1.8f;  // above the Play button
constexpr float kCoinSag = 0.6f;
constexpr float kCoinSpeed = 9;
// Ends at 1, so the counter is left at full size. It lasts 0.11 s, while coins leave for the
// counter 0.12 s apart: 0.08 s between launches and 0.04 s more sag for each later coin.
constexpr std::array<ScaleStep, 4> kCounterPulse{{{0.8f, 0.02f}, {1.04f, 0.02f}, {0.92f, 0.02f}, {1, 0.05f}}};

struct IconStart {
  float delay;
  Vec2 position;
  int order;
};

// The length of this table is also the cap on icons in GiveProps, so a further row shows a further
// reward.
constexpr std::array<IconStart, 4> kIconStarts{{
    {0.01f, {0, 0}, 100},
    {0.15f, {-0.5f, 0.5f}, 99},
    {0.3f, {0.5f, 0.8f}, 98},
    {0.45f, {-0.5f, 1.2f}, 97},
}};
constexpr float kIconSpeed = 10;

// One of the places, nudged by less than that many hundredths either way.
float Scatter(std::span<const float> places, int nudge) {
  RandomStream& random = Random::Looks();
  const float place = places[random.Range(0, static_cast<int>(places.size()))];
  // The upper bound is exclusive, as the index above needs, so a nudge of 5 shifts by at most
  // 0.04. This draw has its own statement because the operands of a minus have no fixed order of
  // evaluation, and both draws come from one stream.
  const int forth = random.Range(0, nudge);
  return place + static_cast<float>(forth - random.Range(0, nudge)) / 100;
}

// Tens set the number of coins below 300 and sixties from there on: 128 gold makes 12 coins, 299
// makes 15, 300 makes 5, and 1200 or more makes 20. The result is at least 1, since CoinSplit
// divides by it.
int CoinCount(int gold) {
  if (gold == 1) return 1;
  return gold < kLargeAmount ? std::clamp(gold / 10, 5, 15) : std::clamp(gold / 60, 5, 20);
}

void AskForRating() {
  AliyunLog::Instance()->EventLog(EMEventType::rateus, EMEventState::popup);
  if (Env().platform == PlatformKind::IPhone) {
    // Recorded even when there is no store object to open.
    UserData::Instance()->SetRateUs();
    if (const Ref<IOSManager> store = IOSManager::Instance()) store->GoToCommnet();
  } else {
    UIManager::OpenUIWindow("RateUsWindow");
  }
}

// Lives claimed from the inbox whose flight was cut short: by leaving the map, or by a kill before this map.
void ReceiveClaimedLives() { UserData::Instance()->ReceiveClaimedBoxLife(std::numeric_limits<int>::max()); }

void PayEverything() {
  RewardLedger::Settle();
  ReceiveClaimedLives();
}

}  // namespace

// Members are initialized in the order of their declaration, and each needs those before it. The
// last coin takes the remainder: 128 gold in 12 coins gives 11 times 10 and then 18. With 3 gold,
// four of the five coins carry 0 and the last carries 3.
CoinSplit::CoinSplit(int gold) : count(CoinCount(gold)), addNum(gold / count), endNum(gold - addNum * (count - 1)) {}

void LevelSceneFX::Awake() {
  Publish(this);
  playBtn = Child("BtnPlay");
  starBox = Child("StarBox");
  fxParent_ = Child("FlyIns");
  goldTrs_ = Child("GoldCounter/Icon");
  lifeTrs_ = Child("LifeCounter/Count");
  // What a win has earned is handed over by its show, and whatever that leaves when the map goes.
  if (!UserData::Instance()->gameWin) RewardLedger::Settle();
  // These lives are kept in the user data and not in the ledger, so they are received after a win
  // too.
  ReceiveClaimedLives();
}

// If both of these run, the second finds nothing left to pay.
void LevelSceneFX::OnDestroy() { PayEverything(); }
void LevelSceneFX::OnApplicationQuit() { PayEverything(); }

Ref<SceneObject> LevelSceneFX::Launch(std::string_view path, Vec2 position, float scale) const {
  Ref<SceneObject> prize = Instantiate(path, fxParent_);
  prize->SetWorldPosition(position);
  prize->SetScale(scale);
  return prize;
}

void LevelSceneFX::HoldInput(bool openRateUs) {
  UIManager::OpenUIWindow<UIMaskWindow>();
  StartRoutine(CloseMaskWindow(openRateUs));
}

// Closes this flight's own mask, wherever in the stack it has got to.
Routine LevelSceneFX::CloseMaskWindow(bool openRateUs) {
  // Taken before the wait, so that what is closed afterwards is the window found here, and only if
  // it is still open.
  const Ref<UIMaskWindow> mask = UIManager::GetUI<UIMaskWindow>();
  co_await Seconds(kMaskTime);
  if (mask && mask->IsOpen()) UIManager::CloseUIWindow(*mask);
  if (openRateUs) AskForRating();
}

void LevelSceneFX::AddGold(int gold, bool openRateUs) {
  // Must come before the flight, since a coin pays no more than the ledger owes when it lands.
  RewardLedger::Owe(Owed::Gold, gold);
  FlyOwedGold(gold, openRateUs);
}

void LevelSceneFX::FlyOwedGold(int gold, bool openRateUs) {
  const CoinSplit split(gold);
  Debug::Log("addNum == {}     endNum == {}  gold == {}", split.addNum, split.endNum, gold);
  for (int index = 0; index < split.count; ++index) {
    // Braces are evaluated from left to right, so the column is drawn before the row. Each routine
    // has its own copy of the split, since this method returns before the coins land.
    StartRoutine(CreateGold({Scatter(kCoinColumns, 5), Scatter(kCoinRows, 2)}, index, split));
  }
  HoldInput(openRateUs);
}

// A coin grows, spinning fast, sags a little and then shoots to the counter.
Routine LevelSceneFX::CreateGold(Vec2 offset, int index, CoinSplit split) {
  co_await Seconds(kCoinInterval * static_cast<float>(index + 1));
  AudioPlayManager::PlaySFX2D(AudioKey::ui_coin_out, /*nowPlay=*/true);
  const Vec2 start = Vec2(0, playBtn->WorldPosition().y + kCoinHeight) + offset;
  const Ref<SceneObject> coin = Launch("FXPre/UI/fx_coin_rotation/fx_coin_rotation", start, 0);
  const Ref<Skeleton> spin = coin->Get<Skeleton>();
  spin->SetAlpha(0);
  spin->SetTimeScale(2);
  FadeTo(spin, 1, 0.04f);
  ScaleTo(coin, 1, 0.4f);
  After(coin, 0.9f, [spin] { spin->SetTimeScale(1); });

  const Vec2 end = goldTrs_->WorldPosition();
  // Of 12 coins, each rests 0.17 s first; then coin 0 sags for 0.6 s and coin 11 for 1.04 s, which
  // spreads the arrivals further than the launches. The speed is reckoned from start, not from the
  // lower point where the sag ends.
  Sequence(coin)
      .AppendInterval(0.05f + 0.01f * static_cast<float>(split.count))
      .Append(MoveTo(coin, start - Vec2(0, kCoinSag), 0.6f + 0.04f * static_cast<float>(index)))
      .Append(MoveTo(coin, end, Distance(start, end) / kCoinSpeed).SetEase(Ease::InCubic))
      .OnComplete([this, coin, gold = index == split.count - 1 ? split.endNum : split.addNum] {
        Pulse(goldTrs_->Parent(), kCounterPulse);
        Burst("FXPre/UI/fx_ui_coin_boomlizi/fx_ui_coin_boomlizi", goldTrs_);
        // A share of 0 strikes nothing, and a coin that lands after the ledger has been settled
        // adds nothing.
        RewardLedger::Pay(Owed::Gold, gold);
        coin->Destroy();
        AudioPlayManager::PlaySFX2D(AudioKey::ui_coin_reward, /*nowPlay=*/true);
      });
}

void LevelSceneFX::GiveProps(const std::vector<RewardObj>& reward, int type, const Ref<SceneObject>& endObj,
                             const Ref<SceneObject>& parent) {
  for (size_t index = 0; index < std::min(reward.size(), kIconStarts.size()); ++index) {
    // The reward is passed by value because the icon is made after a delay, when the caller's
    // vector may be gone.
    StartRoutine(ShowProp(endObj ? endObj : playBtn, index, reward[index], type, parent));
  }
  HoldInput(false);
}

Routine LevelSceneFX::ShowProp(Ref<SceneObject> end, size_t index, RewardObj reward, int type,
                               Ref<SceneObject> parent) {
  // The table has static storage, so this reference holds across the waits.
  const IconStart& start = kIconStarts[index];
  co_await Seconds(start.delay);
  AudioPlayManager::PlaySFX2D(AudioKey::ui_item_reward, /*nowPlay=*/true);
  const Ref<SceneObject> icon = type == kToPlayButton
                                    ? Instantiate("LevelScene/GiveProps", fxParent_)
                                    : Instantiate("LevelScene/GivePropsUI2", parent ? parent : fxParent_);
  icon->SetOrder(start.order);
  icon->SetWorldPosition(start.position);
  icon->Get<Image>()->SetSprite(reward.Icon());
  icon->Get<Image>()->SetNativeSize();
  co_await FlyRewardIcon(icon, fxParent_, end, kIconSpeed);

  AudioPlayManager::PlaySFX2D(AudioKey::ui_item_bag, /*nowPlay=*/true);
  if (type == kToPlayButton) {
    // Runs once for each icon that arrives, not once for the whole set.
    LevelSceneEvent::Instance()->PropReward();
  } else if (end) {
    Burst("FXPre/UI/fx_icon_chuangguan_anniu_lizi/fx_icon_chuangguan_anniu_lizi_ui", end);
  }
}

}  // namespace qm
