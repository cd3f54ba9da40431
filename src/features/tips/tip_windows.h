// The map's small tips.
#pragma once

#include "engine/motion/tween.h"
#include "features/tips/notice_window.h"

namespace qm {

// How many stars the star chest still needs.
class StarChestTipWindow : public NoticeWindow {
 private:
  void OnOpen() override;
};

// At which level the next level chest opens.
class LevelChestTipWindow : public NoticeWindow {
 private:
  void OnOpen() override;
};

// What the champion stages are, after the first of them has been won.
class ChampionLevelTipWindow : public NoticeWindow {};

// A short word that there is no video, which closes by itself.
class ADSTipWindow : public UIWindowBase {
 private:
  void OnOpen() override;
  void OnClose() override { closing_.Kill(); }

  Tween closing_;  // not a routine, which would stop when another window hides this one
};

}  // namespace qm
