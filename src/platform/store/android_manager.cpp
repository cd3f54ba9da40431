/*
 * Turns watched videos into shop bundles. Pay remembers where the purchase began and asks for a
 * video; each success comes back to onPurchaseSuccess by shop key, from a native message, PayEnd
 * or the iOS bridge. That either raises the stored count or grants the bundle and starts the count
 * again. GrantGold later reads the type_ that the latest Pay left behind.
 */
#include "platform/store/android_manager.h"

#include "data/player/user_data.h"
#include "data/tables.h"
#include "framework/core/application_manager.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "platform/bridge/phone_host.h"
#include "platform/top_window.h"

namespace qm {

namespace {
constexpr float kPayEndDelay = 1;
}

StoreHooks& AndroidManager::Hooks() { return Static<StoreHooks>(); }

void AndroidManager::Awake() {
  Publish(this);
  Debug::Log("========AndroidManager========");
}

// True means that the message was meant for this object, even if nothing was done with it.
bool AndroidManager::OnMessage(std::string_view method, const std::string& text) {
  if (method == "onPurchaseSuccess") {
    onPurchaseSuccess(text);
    return true;
  }
  // The native side may send these too. They change nothing.
  return method == "onPurchaseError" || method == "onPurchaseFail" || method == "onSetupFail" ||
         method == "onSetupSuccess" || method == "UpdataALY" || method == "InitAliyun";
}

void AndroidManager::Pay(const std::string& skuid, ShopType type) {
  type_ = type;
  // The key must name an ad location and that location must belong to the shop; otherwise no video
  // is asked for, though type_ has already changed.
  const std::optional<EMAdLocaltion> location = FindEnum<EMAdLocaltion>(skuid);
  if (location && IsShopLocation(*location)) AdsSdkMgr::Instance()->ShowRewardVideo(*location);
}

void AndroidManager::onPurchaseSuccess(const std::string& shopKey) {
  if (!DataConfigGameShop::ContainsKey(shopKey)) return;
  UserData& user = *UserData::Instance();
  const int watchedBefore = user.GetShopAdsCount(shopKey);
  // With AdsNum at 3, stored counts of 0 and 1 become 1 and 2, and the third video finds 2, grants
  // the bundle and resets to 0. An AdsNum of 1 or less grants on the first video.
  if (watchedBefore < DataConfigGameShop::Instance()->GetInt(shopKey, ConfigGameShopType::AdsNum) - 1) {
    user.SetShopAdsCount(shopKey, watchedBefore + 1);
  } else {
    GrantBundle(shopKey);
    user.SetShopAdsCount(shopKey, 0);
  }
  if (Hooks().refreshShopItems) Hooks().refreshShopItems();
}

void AndroidManager::GrantBundle(const std::string& shopKey) {
  using enum ConfigGameShopType;
  const DataConfigGameShop::Row bundle = DataConfigGameShop::Instance()->GetContentByKey(shopKey);
  UserData& user = *UserData::Instance();

  if (const int minutes = bundle.Int(LifeTime)) user.AddInfiniteLifeTime(minutes);
  int id = 1;
  for (const ConfigGameShopType booster : {Prop1, Prop2, Prop3, Prop4, Prop5, Prop6}) {
    if (const int count = bundle.Int(booster)) user.AddUserPropByID(id, count);
    // Advances for empty columns too, since the id is the booster's place in the list: Prop3 is id
    // 3 even when Prop1 and Prop2 are zero.
    ++id;
  }
  GrantGold(bundle.Int(Gold), bundle[Type] == "1" || bundle[Type] == "2");
}

// Away from the map's own shop page, a bundle of the shop's range is confirmed by a window instead of by flying coins.
void AndroidManager::GrantGold(int gold, bool confirmable) {
  const bool offTheMap =
      type_ == ShopType::WindowShop || ApplicationManager::SceneName() == ApplicationManager::GameScene;
  if (confirmable && offTheMap) {
    CloseIfOnTop("GameShopWindow");
    UIManager::OpenUIAsync("PurchaseWindow");
  } else if (Hooks().flyGold && Hooks().flyGold(gold)) {
    // The flight adds the gold as it lands, so going on to the line below would pay it twice. When
    // the window confirms, or no flight starts, the gold is added there.
    return;
  }
  UserData::Instance()->AddUserGold(gold);
}

// Counts as a watched video after one second, with no native answer needed. The key is held by
// value across the wait.
Routine AndroidManager::PayEnd(std::string skuid) {
  co_await Seconds(kPayEndDelay);
  onPurchaseSuccess(skuid);
}

PhoneHost* AndroidManager::GetAndroid() const { return PhoneHost::Activity(); }

void AndroidManager::ShowToast(const std::string& text) {
  if (PhoneHost* activity = GetAndroid()) activity->showToast(text);
}

}  // namespace qm
