// A level's tutorial script, as typed steps. Reading one needs no running game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/rules/board_types.h"
#include "engine/core/math.h"

namespace qm {

// What a step asks of the player. The numbers are those of the script.
enum class GuideType {
  Swap = 1,  // swap two of the swap cells
  Goal,      // look at the goal panel, and tap Continue
  Hammer,    // these three: tap that booster's button
  Brush,
  Glove,
  UseProp,  // use the selected booster on a lit cell
  Look,     // look at the lit cells, and tap Continue
};

struct GuideData {
  GuideType guideType = GuideType::Swap;
  std::string panelText;
  Vec2 panelPos{};  // pixels from the middle of the screen
  // In the order of the board's cells. The swap cells are among the lit ones.
  std::vector<Cell> litCells;
  std::vector<Cell> swapCells;

  bool HasContinue() const { return guideType == GuideType::Goal || guideType == GuideType::Look; }
  int PropId() const;  // of the booster whose button is to be tapped; 0 in any other step
};

// For a board of that size. Throws ResourceError, which names the place, when the script is malformed or has a step
// that no player could complete.
std::vector<GuideData> ParseGuideScript(std::string_view text, const std::string& name, int height, int width);

}  // namespace qm
