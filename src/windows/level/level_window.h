// What the windows before and after a level share ("UI/Kit/LevelWindow"): a frame and a title that tell an ordinary
// level from a challenge level and a champion stage, and the Play button.
#pragma once

#include <string_view>

#include "framework/ui/ui_window_base.h"

namespace qm {

enum class LanguageENKey;

// The language text with the level's number in place of its "@".
std::string LevelTitle(LanguageENKey key, int level);

class LevelWindow : public UIWindowBase {
 protected:
  static constexpr std::string_view kChampionStagePrefix = "冠军关卡 ";

  // Dresses the window for the level to play. A champion stage is titled stagePrefix and its number.
  void ShowLevel(LanguageENKey title, std::string_view stagePrefix);
};

}  // namespace qm
