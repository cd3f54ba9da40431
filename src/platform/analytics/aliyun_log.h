// The places at which the game would report its players' behaviour. Nothing is sent or stored: the entry points are
// empty, and the line builders only define the format, "key:value|key:value|", that a sender would use.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/core/singleton.h"
#include "platform/ads/ad_types.h"

namespace qm {

// Xianshi: time-limited (chest).
enum class EMEventType {
  piggbank,
  sign,
  freereward,
  challenge,
  limitedoffer,
  facebook,
  specialoffer,
  rateus,
  levelchest,
  starschest,
  xianshi,
  october1,
  october2,
  october3,
  october4,
  october5,
  october6
};
enum class EMEventState { popup, clickicon, receive, close };
enum class EMLevelState { enter, pause_quit_quit, win, fail, retry, retryad };
QM_NAMED_ENUM(EMLoginState, leavegame, entergame, opengame, startgame, exitgame)
enum class EMTeamType { chick, search, edit, join, create, leave, kick, chat, report, asklife, help };
enum class EMTeamRankType { Click, Playersworld, PlayersLocal, Teams };
enum class EMPropsGetLocaltion {
  winfreeads,
  dailyrewards,
  levelchest,
  starschest,
  xianshi,
  coinsbuy,
  shopbuy,
  levegain,
  piggybank,
  freerewards,
  difficultypack,
  facebook,
  christmas,
  none
};
enum class EMUsePropLocaltion { prop1, prop2, prop3, prop4, prop5, prop6, buylife, buymove, leveconsume, none };
enum class EMPurchaseState { launchpayment, closepayment, paymentsuccessful, paymentfailure };
QM_NAMED_ENUM(EMSystemState, start, reward, none)
QM_NAMED_ENUM(EMChristmasType, Click, Select, Complete, Share, Gift)
enum class EMProps { coins, life, prop1, prop2, prop3, prop4, prop5, prop6, none };

class AliyunLog final : public Singleton<AliyunLog> {
 public:
  void AdsLog(EMADType, EMAdLocaltion, EMADState, EMADPlatform) {}
  void EventLog(EMEventType, EMEventState) {}
  void LevelLog(EMLevelState, float /*usetime*/, const std::map<EMProps, int>& /*dicUsePropCount*/) {}
  void LoginLog(EMLoginState) {}
  void TeamLog(EMTeamType) {}
  void TeamRankLog(EMTeamRankType) {}
  void PropLog(EMPropsGetLocaltion, EMUsePropLocaltion, int /*propid*/, int /*number*/, bool /*isAdd*/) {}
  void WinRewardLog(EMProps, int /*number*/) {}
  void PurchaseLog(const std::string& /*skuid*/, EMPurchaseState, const std::string& /*money*/) {}
  void AddAliEvent(const std::string& /*line*/) {}

  std::string AlilogTimeFlagPre();   // the fields that every line starts with
  std::string AllPropCount() const;  // the player's stock
  std::string ChristmasLog(EMChristmasType type, const std::string& id) const;
  std::string SystemUsededLog(EMSystemState state, int usedCount) const;
  void PrintLog(const std::string& line) const;  // to the debug log, a field at a time

  // The level to play, plus 10000 on a challenge level or 20000 on a champion stage.
  static int GetCurLevel();
  std::string GAGetCurLevel(int level) const;  // "L-00012"

  // Seconds since 1970, UTC, as a number and as text.
  static std::int64_t NowSeconds();
  static std::string GetNowTime() { return std::to_string(NowSeconds()); }
  // When a new player was first seen; 0 for one who was already playing then.
  static std::int64_t GetAliyunLogRegTime();

 private:
  std::string city_;
};

}  // namespace qm
