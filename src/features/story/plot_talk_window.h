// The window that a dialogue runs in, and the rule that each story item is told once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/ui_window_base.h"

namespace qm {

class MissionTalk;

class PlotTalkWindow : public UIWindowBase {
 public:
  // Tells, as one dialogue, those of the story items ("A25") that exist and are still untold. At its end they are
  // recorded as told, the window closes and onEnd runs. Returns false, and does nothing, when there is none to tell.
  static bool Tell(std::vector<std::string> items, std::function<void()> onEnd);

  // The back key acts as Skip, so that whoever waits for the dialogue hears of its end.
  void OnClickClose() override;

  Ref<MissionTalk> missionTalk;

 private:
  void Awake() override;
};

}  // namespace qm
