// The player's progress and possessions. Every change is saved at once. The public fields are not saved: through them
// the map, the board and the level windows hand a game over to each other.
//
// "Today" is the local month and day. Gold and counts stop at the largest int instead of overflowing. Whatever a
// record edited by hand holds, each value is read within what the game itself could have stored there.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/records/count_down.h"
#include "framework/core/singleton.h"

namespace qm {

// A spare life in the inbox, and where it came from.
struct BoxLife {
  int index = 0;
  std::string name;

  bool operator==(const BoxLife&) const = default;
};

// What the daily pet tasks count. The numbers are part of the stored keys.
namespace PetTask {
enum : int { Red = 1, Yellow, Blue, Green, Specials, Stars, Boosters, Levels = 9 };
}

class UserData final : public Singleton<UserData> {
 public:
  static constexpr int kMaxLives = 5;
  static constexpr int kMaxBoxLives = 20;
  static constexpr int kBoosterCount = 6;       // ids from 1
  static constexpr int kStartBoosterCount = 3;  // the first ids, chosen before a level

  bool gameWin = false;     // a won level's results are still to be shown on the map
  bool isFromWin = false;   // the map's marker is to fly to the next level
  bool initGame = false;    // the map has not been entered yet in this run
  bool playGameAD = false;  // the next board starts with the video bonus
  int nowStar = 0;
  int toScore = 0;
  int score3Star = 0;

  // Gives a new player their lives; does nothing from then on.
  void InitUserData();
  // "_5_7" on the seventh of May.
  static std::string GetTimeStr();

  // Levels. The user level is the number completed; the select level is the one to play.
  int GetUserLevel() const;
  int GetUserSelectLevel() const;
  static constexpr int GetMaxLevel() { return 1500; }
  static constexpr int GetMapCount() { return 23; }
  void SetUserLevel(int level);
  void AddUserLevel();
  // Champion stages won after the last level, counted afresh for each version of the game.
  int GetUserStageLevel() const;
  void SetUserStageLevel(int level);
  void AddUserStageLevel();

  // The result of a game.
  void SetScore(int score, int threeStarScore);
  bool GetWin3Star() const { return toScore >= score3Star; }
  bool GetGameWin() const { return gameWin; }
  void SetGameWin(bool won) { gameWin = won; }
  int GetNowStar() const { return nowStar; }
  void SetNowStar(int stars) { nowStar = stars; }
  void GameWin(int star);
  void GameLose();
  int GetGameWinNum() const;  // today's
  void AddGameWinNum();
  int GetGameLoseNum() const;  // today's
  void AddGameLoseNum();
  void RestarGameLoseNum();
  int GetLoseNumByLevel() const;  // at the level to play
  void AddLoseNumByLevel();
  int GetDifficultLoseNumByLevel() const;
  void AddDifficultLoseNumByLevel();
  bool OpenWinningStreak() const;
  int GetNowWinningStreak() const;
  void AddWinningStreak();

  // Lives. Changes raise GameEventEnum::LifeChange.
  int GetUserLife() const;
  // Lives beyond the fifth go to the inbox under that name, as far as there is room.
  void AddUserLife(int life, const std::string& name);
  void DelUserLife(int life);
  // Hands over the lives that have come back with time. Cheap enough for every frame.
  void UpdataUserLife();
  std::shared_ptr<CountDown> GetLifeCountDown();
  std::vector<BoxLife> GetUserBoxLife() const;
  void DelUserBoxLife(int index);
  // A life claimed from the inbox leaves it and is held as claimed in the same save, and is received into the lives
  // at hand (or, when they are full, the inbox) in one save too, so that a kill neither loses it nor gives it twice.
  // Claiming is false when there is no such entry; receiving takes at most the lives claimed.
  bool ClaimUserBoxLife(int index);
  int GetClaimedBoxLife() const;
  void ReceiveClaimedBoxLife(int count);
  bool GetInfiniteLife() const;
  std::string GetInfiniteLifeTime() const;  // hh:mm:ss
  void AddInfiniteLifeTime(float minute);

  // Gold, never below 0. Adding and taking raise GameEventEnum::GoldChange.
  int GetUserGold() const;
  void SetUserGold(int gold);
  void AddUserGold(int gold);
  void DelUserGold(int gold);

  // Boosters ("props"), and the choice of start boosters, which is not saved.
  int GetUserPropByID(int id) const;
  void AddUserPropByID(int id, int num);
  void DelUsePropByID(int id);
  void AddUserAllPropByID(int id);
  void DelUseAllPropByID(int id);
  bool GetSelectProp(int propid) const;
  void SelectProp(int propid) { SetSelectProp(propid, true); }
  void UnSelectProp(int propid) { SetSelectProp(propid, false); }

  // The star chest.
  int GetUserStarBox() const;
  void AddUserStarBox(int stars = 1);
  static constexpr int GetUserStarBoxNeedNum() { return 20; }
  bool CanUseStarBox() const { return GetUserStarBox() >= GetUserStarBoxNeedNum(); }
  void UseStarBox();

  // The level chest ("magic box").
  int GetNexMagicBoxLevel() const;
  void AddNexMagicBoxLevel();
  bool GetCanUseMgicBox() const { return GetUserSelectLevel() >= GetNexMagicBoxLevel(); }
  static constexpr int GetUseMagicBox() { return 10; }  // levels between two of them

  // Xianshibaoxiang: the time-limited chest. Yaoshi: key.
  int GetNextXinshibaoxiang() const;                          // the level at which the current one appears
  static constexpr int GetXinshibaoxiangNum() { return 25; }  // levels between two of them
  bool ShowXianshibaoxian() const;
  bool GetXianshibaoxiangOpen() const;
  // Ends the open chest when its time has run out with keys still missing.
  void UpXianshibaoxiang();
  void SetXinshibaoxiangEnd();
  int GetXianshibaoxiangYaoshiNum() const;
  void AddXianshibaoxiangYaoshiNum(int keys = 1);
  static constexpr int GetXianshibaoxiangNeedYaoshiNum() { return 10; }
  std::string GetXianshibaoxiangTime();  // hh:mm:ss

  // Jinzhu: the piggy bank.
  bool GetJinzhuLock() const;
  void SetJinzhuLock();
  bool GetJinzhuShow() const;
  bool GetJinzhuWindowOpen() const;
  void SetJinzhuWindowOpen();
  static constexpr int GetJinzhuMaxGold() { return 6000; }
  int GetJinzhuGold() const;
  void AddJinzhuGold(int star);
  void AddJinzhuGoldCDK(int gold);
  void DelJinzhuGold();

  // The daily sign-in.
  bool GetTodaySininOpen() const;
  bool GetTodaySinin() const;
  int GetSigninNum() const;  // the day to claim next, 1 to 7
  void SetTodySignin();
  void ClearTodySignin();
  std::string GetNextSigninTime() const;  // hh:mm:ss

  // The free-reward window.
  int GetPlayVideoCountByADSWindow() const;  // today's
  void AddPlayVideoCountByADSWindow();
  std::string GetPlayVideoTimeByADSWindow();  // mm:ss; starts the wait when none has been started
  bool GetCanPlayVideo() const;
  static constexpr int GetADSWindowCountDownTime() { return 120; }
  bool GetADSWindowRandmoReward() const;  // today's rewards have been drawn
  void SetADSWindowRandmoReward(const std::string& rewards);
  std::string GetADSWindosRewards() const;
  void DelADSWindow();

  // Videos watched towards a shop bundle, and today's for the win window's stars.
  int GetShopAdsCount(const std::string& shopID) const;
  void SetShopAdsCount(const std::string& shopID, int count);
  int GetWinADStarNum() const;
  void AddWinADStar();

  // Today's videos in four windows, which are counted only for a player who is rid of advertisements.
  bool GetNoADS() const;
  void SetNoADS();
  int GetPlayADNum() const;
  void AddPlayADNum();
  int GetRePlayADNum() const;
  void AddRePlayADNum();
  int GetBuyLivesADNum() const;
  void AddBuyLivesADNum();
  int GetBuyMoveADNum() const;
  void AddBuyMoveADNum();

  // Offers that are taken once. The last two show at most twice a day until then.
  bool GetRateUs() const;
  void SetRateUs();
  bool GetFacebookLike() const;
  void SetFacebookLike();
  bool GetFacebookLikeOpen() const;
  void SetFacebookLikeOpen();
  bool GetSpecialOfferBuyMove() const;
  void SetSpecialOfferBuyMove();
  bool GetSpecialOfferBuyMoveOpen() const;
  void AddSpecialOfferBuyMoveNum();
  bool GetLimitedOffer() const;
  void SetLimitedOffer();
  bool GetLimitedOfferOpen() const;
  void AddLimitedOfferNum();

  // Counters for the analytics lines.
  int GetAliyunFailCount(int level) const;
  void AddAliyunFailCount(int level);
  int GetAliYunEntryCount(int level) const;
  void AddAliYunEntryCount(int level);

  // The winter season.
  void AddChristmasTaskNum(int num);
  int GetChristmasNum() const;
  void AddChristmasNum();
  bool GetChristmasShow() const;
  bool GetChristmasGiftShow() const { return GetChristmasShow(); }
  bool GetNewYearGiftShow() const;

  // The pet, and its daily tasks by PetTask. Clothing types: 1 hat, 2 clothes, 3 ornament.
  int GetTaskNumByKey(int type) const;
  void AddTaskNumByType(int type, int value);
  int GetPetFoodNum() const;
  void AddPetFoodNum(int value);
  void RestarFoodNum();
  int GetPetExp() const;
  void AddPetExp();  // feeds it all the food
  void DelPetExp(int exp);
  int GetPetLevel() const;
  int GetAddPetLevelExp() const;
  void AddPetLevel();
  bool GetHavePetClothing(int type, const std::string& key) const;
  void AddPetClothing(int type, const std::string& key);
  std::string GetPetName() const;
  void ChangePetName(const std::string& name);

 private:
  void SetUserLife(int life);
  bool AddUserBoxLife(const std::string& name);
  void SetSelectProp(int propid, bool selected);

  std::array<bool, kStartBoosterCount> selectProp_{};
};

}  // namespace qm
