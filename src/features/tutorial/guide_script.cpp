/*
 * Turns a level's JSON script into a list of steps. ParseGuideScript reads the count and then
 * Step1, Step2 and so on, while ReadStep leaves the cells to ReadMarks, which needs the step's
 * type to be set already. One malformed step ends the whole parse with an error.
 */
#include "features/tutorial/guide_script.h"

#include <algorithm>
#include <limits>

#include "board/rules/level_file.h"
#include "board/scene/boosters/game_scene_prop.h"

namespace qm {
namespace {

int AnyInteger(const FileNode& node) {
  return node.Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Looking up and right is enough, since of two adjoining cells one has the other above it or to
// its right: (2,3) and (2,4) are found from (2,3).
bool HasNeighbours(const std::vector<Cell>& cells) {
  return std::ranges::any_of(cells, [&](Cell cell) {
    return std::ranges::count(cells, cell + kUp) + std::ranges::count(cells, cell + kRight) > 0;
  });
}

void ReadMarks(const FileNode& marks, int height, int width, GuideData& step) {
  for (const Cell cell : CellRange(height, width)) {
    const std::string mark = marks.At(cell, height).Text();
    if (mark != "0") step.litCells.push_back(cell);
    // A "2" puts the cell in both lists; any other mark but "0" just lights it.
    if (mark == "2") step.swapCells.push_back(cell);
  }
  if (step.guideType == GuideType::Swap && !HasNeighbours(step.swapCells)) marks.Fail("has no two cells to swap");
  if (step.guideType == GuideType::UseProp && step.litCells.empty()) marks.Fail("has no cell to use the booster on");
}

GuideData ReadStep(const FileNode& node, int height, int width) {
  using enum GuideType;
  GuideData step;
  step.guideType = static_cast<GuideType>(node["GuideType"].Integer(static_cast<int>(Swap), static_cast<int>(Look)));
  AnyInteger(node["ShowPanel"]);  // the panel always shows; a step without the key is malformed all the same
  step.panelText = node["CN"].Text();
  step.panelPos = {AnyInteger(node["PanelPosX"]), AnyInteger(node["PanelPosY"])};
  if (step.guideType == Swap || step.guideType == UseProp || step.guideType == Look) {
    ReadMarks(node["GuideCandy"], height, width, step);
  }
  return step;
}

}  // namespace

int GuideData::PropId() const {
  if (guideType < GuideType::Hammer || guideType > GuideType::Glove) return 0;
  // Relies on the booster ids following one another in the enum's order: Brush is 4 and Hammer 3,
  // so Brush gives kHammer + 1.
  return GameSceneProp::kHammer + static_cast<int>(guideType) - static_cast<int>(GuideType::Hammer);
}

std::vector<GuideData> ParseGuideScript(std::string_view text, const std::string& name, int height, int width) {
  const nlohmann::ordered_json json = Resources::ParseJson(text, name);
  const FileNode script(json, name);
  const int count = AnyInteger(script["GuideCount"]);
  std::vector<GuideData> steps;
  // Steps count from 1, and a count of 0 or less gives an empty script.
  for (int number = 1; number <= count; ++number) {
    steps.push_back(ReadStep(script["GuideList"][fmt::format("Step{}", number)], height, width));
  }
  return steps;
}

}  // namespace qm
