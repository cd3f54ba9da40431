// What the player has spent, and the gift bag (ids 1 to 6) picked for them today by their spending and their stock.
#pragma once

#include <vector>

#include "framework/core/singleton.h"

namespace qm {

class UserPurchaseData final : public Singleton<UserPurchaseData> {
 public:
  int GetTodayWinNum() const;
  void AddTodayWinNum();
  int GetTodayTipNum() const;
  void AddTodayTipNum();

  bool GetPurchase10Above() const;
  void SetPurchase10Above();
  float GetPurchaseNum() const;
  void AddPurchaseNum(float amount);

  bool GetTodayBuyGiftBag() const;
  void SetTodayBuyGiftBag(bool isBuy);
  bool GetBuyGiftBagByID(int id) const;
  void SetBuyGiftBagByID(int id);
  int GetNowGiftBagID() const;  // the one offered last
  void SetNowGiftBagID(int id);
  int GetTodayGiftBagID() const;  // 0: not picked yet; -1: none today
  void SetTodayGiftBagID(int id);

  // Picks today's bag on the first call of the day. With none left to offer, that call gives 0 and later ones -1.
  int GetGiftBagID();
  bool GetTodyGiftBagOpen();

 private:
  std::vector<int> Candidates() const;
};

}  // namespace qm
