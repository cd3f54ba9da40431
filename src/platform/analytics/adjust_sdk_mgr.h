// The place of an attribution service, and the events that it would be told of. None is linked.
#pragma once

#include "framework/core/singleton.h"

namespace qm {

class AdjustSdkMgr final : public Singleton<AdjustSdkMgr> {
 public:
  enum class EMEventID {
    adltv,
    IAP_Event,
    IAP_User,
    IAP_StarterPackage,
    IAP_ProPackage,
    IAP_MasterPackage,
    IAP_SuperPackage,
    IAP_MegaPackage,
    IAP_LegendaryPackage,
    IAP_gold1,
    IAP_gold2,
    IAP_gold3,
    IAP_gold4,
    IAP_gold5,
    IAP_gold6,
    IAP_Piggybank,
    IAP_Shop_Walk,
    IAP_User_Potential,
    IAP_20,
    IAP_20_50,
    IAP_50,
    Level_10,
    Level_15,
    Level_20,
    Level_50,
    Level_100,
    Level_150,
    Level_200,
    Level_250,
    Level_300
  };

  bool InitSDK() { return true; }
  void AddAdjustEvent(EMEventID, float /*money*/) {}
};

}  // namespace qm
