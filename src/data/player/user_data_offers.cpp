// Videos watched, offers taken, and the counters that the analytics read.
#include "data/player/user_data.h"
#include "data/records/stored.h"

namespace qm {

namespace {

constexpr const char* kFreeRewardRecord = "ADSWindow";
constexpr int kOfferShowsPerDay = 2;

Stored<int> FreeRewardVideos() { return Daily<int>(kFreeRewardRecord, "PlayVideoCount_"); }
Stored<bool> FreeRewardsDrawn() { return Daily<bool>(kFreeRewardRecord, "GetADSWindowRandmoReward_"); }
Stored<std::string> FreeRewards() { return Daily<std::string>(kFreeRewardRecord, "ADSWindowRandmoReward_"); }
// Each of the day's videos has its own wait.
// The wait before the step after that many; a step's is kept from the days before, long ended.
std::string FreeRewardWait(int steps) { return NumberedKey("PlayVideoTime_", steps); }
// The timer that holds back the next video. With 2 videos counted today it is number 2, the one
// started when the second was counted.
std::string FreeRewardWait() { return FreeRewardWait(FreeRewardVideos().Get()); }

// The key holds the shop id but no date, so each shop item has one running count that does not
// start over with the day.
Stored<int> ShopVideos(const std::string& shopID) { return {"UserData", "AdsCount" + shopID}; }
Stored<int> WinStarVideos() { return Daily<int>("UserData", "UserWinADStar_"); }

Stored<bool> NoAds() { return {"NoADS", "isNoADS"}; }
Stored<int> WindowVideos(const std::string& window) { return Daily<int>("NoADS", window + "Window_"); }
// Adds to the count only when the stored NoAds flag is set; otherwise the call changes nothing.
void CountWindowVideo(const std::string& window) {
  if (NoAds().Get()) WindowVideos(window).Add();
}

// Huodong: promotions.
Stored<bool> Taken(const std::string& offer) { return {"Huodong", offer}; }
// Counted by day, so the limit in MayShow starts over, while a Taken flag has no date in its key
// and lasts.
Stored<int> ShowsToday(const std::string& offer) { return Daily<int>("Huodong", offer + "Num_"); }
// An offer once taken does not show again. One not taken shows at counts 0 and 1 and stops at 2.
// This only reads: the caller has to count each show with the matching Add method, or the limit is
// never reached.
bool MayShow(const std::string& offer) { return !Taken(offer).Get() && ShowsToday(offer).Get() < kOfferShowsPerDay; }

// A level with nothing stored reads as 1, so this number is not the bare count of failures.
Stored<int> Failures(int level) { return {"Activity", NumberedKey("AliyunFailCount_", level), 1}; }
Stored<int> Entries(int level) { return {"Activity", NumberedKey("AliYunEntryCount_", level)}; }

}  // namespace

int UserData::GetPlayVideoCountByADSWindow() const { return FreeRewardVideos().Get(); }

// The wait starts before the count moves on: a kill between them leaves the step to be counted again, and never a step
// counted whose wait is the one of an earlier day.
void UserData::AddPlayVideoCountByADSWindow() {
  // Numbered by the count that the last line of this method will reach. With 1 video counted,
  // timer 2 is started and then the count becomes 2, so GetCanPlayVideo next looks at timer 2.
  const std::string wait = FreeRewardWait(FreeRewardVideos().Get() + 1);
  const Ref<CountDownTimerManager> manager = CountDownTimerManager::Instance();
  // The name carries the step but no date, so a timer from an earlier day can be here already and
  // is restarted. One is added only when the name is new.
  if (manager->GetCountDownTimer(wait)) {
    manager->ResetCountDownTimer(wait, 0);
  } else {
    manager->AddCountDownTimer(wait, GetADSWindowCountDownTime());
  }
  FreeRewardVideos().Add();
}

// Asking for the time also creates the timer of the present step when there is none. At step 0
// AddPlayVideoCountByADSWindow has started no timer, so it is this call that begins the wait.
std::string UserData::GetPlayVideoTimeByADSWindow() {
  return CountDownTimerManager::Instance()
      ->GetOrAddCountDownTimer(FreeRewardWait(), GetADSWindowCountDownTime())
      ->GetCurrentTimeMS();
}

// False when the present step has no timer, as well as while the timer runs. It creates none
// itself, so GetPlayVideoTimeByADSWindow has to come first at step 0.
bool UserData::GetCanPlayVideo() const {
  const std::shared_ptr<CountDown> wait = CountDownTimerManager::Instance()->GetCountDownTimer(FreeRewardWait());
  return wait && wait->IsTimeUp();
}

bool UserData::GetADSWindowRandmoReward() const { return FreeRewardsDrawn().Get(); }
std::string UserData::GetADSWindosRewards() const { return FreeRewards().Get(); }
// Cleans the record as a whole, so the video count, the drawn flag and the rewards go together.
void UserData::DelADSWindow() { RecordManager::CleanRecord(kFreeRewardRecord); }

void UserData::SetADSWindowRandmoReward(const std::string& rewards) {
  // Stored before the flag, so that a kill between the two leaves rewards not yet marked as drawn,
  // and not a mark with no rewards behind it.
  FreeRewards().Set(rewards);
  FreeRewardsDrawn().Set(true);
}

int UserData::GetShopAdsCount(const std::string& shopID) const { return ShopVideos(shopID).Get(); }
void UserData::SetShopAdsCount(const std::string& shopID, int count) { ShopVideos(shopID).Set(count); }
int UserData::GetWinADStarNum() const { return WinStarVideos().Get(); }
void UserData::AddWinADStar() { WinStarVideos().Add(); }

bool UserData::GetNoADS() const { return NoAds().Get(); }
void UserData::SetNoADS() { NoAds().Set(true); }
int UserData::GetPlayADNum() const { return WindowVideos("Play").Get(); }
void UserData::AddPlayADNum() { CountWindowVideo("Play"); }
int UserData::GetRePlayADNum() const { return WindowVideos("RePlay").Get(); }
void UserData::AddRePlayADNum() { CountWindowVideo("RePlay"); }
int UserData::GetBuyLivesADNum() const { return WindowVideos("BuyLives").Get(); }
void UserData::AddBuyLivesADNum() { CountWindowVideo("BuyLives"); }
int UserData::GetBuyMoveADNum() const { return WindowVideos("BuyMove").Get(); }
void UserData::AddBuyMoveADNum() { CountWindowVideo("BuyMove"); }

bool UserData::GetRateUs() const { return Taken("RateUs").Get(); }
void UserData::SetRateUs() { Taken("RateUs").Set(true); }
bool UserData::GetFacebookLike() const { return Taken("FacebookLike").Get(); }
void UserData::SetFacebookLike() { Taken("FacebookLike").Set(true); }
// The "Get" is part of the stored key. Changing it would make a flag that is already saved read as
// unset.
bool UserData::GetFacebookLikeOpen() const { return Taken("GetFacebookLikeOpen").Get(); }
void UserData::SetFacebookLikeOpen() { Taken("GetFacebookLikeOpen").Set(true); }
bool UserData::GetSpecialOfferBuyMove() const { return Taken("SpecialOfferBuyMove").Get(); }
void UserData::SetSpecialOfferBuyMove() { Taken("SpecialOfferBuyMove").Set(true); }
bool UserData::GetSpecialOfferBuyMoveOpen() const { return MayShow("SpecialOfferBuyMove"); }
void UserData::AddSpecialOfferBuyMoveNum() { ShowsToday("SpecialOfferBuyMove").Add(); }
bool UserData::GetLimitedOffer() const { return Taken("LimitedOffer").Get(); }
void UserData::SetLimitedOffer() { Taken("LimitedOffer").Set(true); }
bool UserData::GetLimitedOfferOpen() const { return MayShow("LimitedOffer"); }
void UserData::AddLimitedOfferNum() { ShowsToday("LimitedOffer").Add(); }

int UserData::GetAliyunFailCount(int level) const { return Failures(level).Get(); }
void UserData::AddAliyunFailCount(int level) { Failures(level).Add(); }
int UserData::GetAliYunEntryCount(int level) const { return Entries(level).Get(); }
void UserData::AddAliYunEntryCount(int level) { Entries(level).Add(); }

}  // namespace qm
