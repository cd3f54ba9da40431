// The store. Bundles are paid for with rewarded videos: this counts them, and grants a bundle after its last one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class PhoneHost;

// Where a purchase was started.
enum class ShopType {
  MainShop,
  WindowShop,
  SpecialOfferWindow,
  LimitedOfferWindow,
  GiftBag10_1,
  GiftBag10_2,
  GiftBag10_3,
  GiftBag10_4,
  GiftBag10_5,
  GiftBag10_6,
  NewYear_1,
  NewYear_2,
  NewYear_3,
  Christmas_1,
  Christmas_2,
  Christmas_3
};

// The calls that go from the store up into the game. They are set in src/app.
struct StoreHooks {
  // Flies the gold in on the map, which adds it as it lands. Returns false when there is no map.
  std::function<bool(int gold)> flyGold;
  // A bundle's count of videos has changed.
  std::function<void()> refreshShopItems;
};

class AndroidManager final : public Component, public Published<AndroidManager> {
 public:
  static StoreHooks& Hooks();

  // Asks for one video towards "shop1" to "shop6". Nothing else is for sale.
  void Pay(const std::string& skuid, ShopType type);
  // One video has been watched for that row of the shop table. A key that names no row is ignored.
  void onPurchaseSuccess(const std::string& shopKey);
  Routine PayEnd(std::string skuid);

  PhoneHost* GetAndroid() const;
  void ShowToast(const std::string& text);

  // Named analytics events. There is no service to take them.
  void SendFirebaseEventOnce(const std::string& /*event*/) {}
  void SendFirebaseEventNormal(const std::string& /*event*/) {}
  void InitAliyun() {}
  // Replays the events that were counted in the settings while the service was away.
  Routine SendEventQueue();
  // Notes today's launch and, once the service is there, the install time or the days in a row since.
  Routine dealyUpLog();
  bool bFirebaseCheckDependenciesFinish = false;

  // By the local clock: seconds since 1970, and dates as "yyyyMMdd".
  static std::int64_t GetNowTime();
  static std::string GetTimeStamp() { return std::to_string(GetNowTime()); }
  static std::string GetTimeyyyyMMddBySecond(std::int64_t seconds);
  static std::string GetNowTime_Day() { return GetTimeyyyyMMddBySecond(GetNowTime()); }

 private:
  void Awake() override;
  bool OnMessage(std::string_view method, const std::string& text) override;

  void GrantBundle(const std::string& shopKey);
  void GrantGold(int gold, bool confirmable);

  ShopType type_ = ShopType::MainShop;
};

}  // namespace qm
