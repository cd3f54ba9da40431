// Closes a won level. Opening it records the win; it then reveals the stars one by one and offers one video. Its exits
// wait for the stars. Stars that blasts still earn under it are revealed too, and an offer of stars lasts only while
// some are missing.
#pragma once

#include <vector>

#include "engine/core/statics.h"
#include "windows/level/level_window.h"
#include "windows/win/win_offer.h"

namespace qm {

class Skeleton;

class WinWindow : public LevelWindow, public Published<WinWindow> {
 public:
  // Readies the pictures that it shows as it opens, for a level that has just been won.
  static void ExpectPictures();

  void OnClickPlay();
  void OnClickClose() override;
  void OnClickAD();
  void ADCallBack();  // the video has been watched

 private:
  void Awake() override;
  void OnOpen() override;
  void OnClose() override;
  void Update() override;

  void ShowOffer();
  void ShowStarOffer(int stars);
  bool IsOfferOpen() const;
  Routine PlayStar(float delay);
  Routine CreateStar(int number);
  Routine CreatLight(int number);
  Routine ShowProp(RewardObj reward);
  void PropEnd();

  WinOffer offer_;
  Ref<SceneObject> stage_;  // holds whatever is made for one opening
  std::vector<Ref<Skeleton>> stars_;
  bool initEnd_ = false;  // every star is in its place
  bool offerTaken_ = false;
  int offerStars_ = 0;       // the stars that the offer of stars was last shown for
  bool isShowProp_ = false;  // the reward's icon is in flight
};

}  // namespace qm
