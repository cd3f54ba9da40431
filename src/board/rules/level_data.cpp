/*
 * Turns the JSON text of a level, or of a list of preset drops, into typed values by walking it
 * with FileNode, whose path ends up in the error when a value does not fit. ParseLevel reads the
 * goal, the scores and the weights, then hands the board to ReadBoard, which fills the grid one
 * ReadCell at a time and checks the portals once every cell is known. The functions share no state
 * and return by value, so a throw leaves no half-read level behind.
 */
#include "board/rules/level_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/rules/level_file.h"

namespace qm {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kLongestSide = 32;
constexpr int kMostOfAnything = 1'000'000;  // moves, weights and goals: their sums stay far from overflowing
constexpr int kHighestScore = 1'000'000'000;

// The last pair holds.
LevelObject ReadTarget(const FileNode& list) {
  LevelObject target;
  for (int index = 0; index < list.Size(); ++index) {
    const FileNode entry = list[index];
    for (const std::string& name : entry.Members()) {
      // Each pair overwrites the one before: a list that gives A 5 and then B 3 yields B with 3.
      target = {entry.KeyNamed<GameObjKey>(name), entry[name].Integer(0, kMostOfAnything)};
    }
  }
  // Catches an empty list, and also a last pair whose count is 0, whatever the earlier pairs held.
  if (target.value == 0) list.Fail("this kind of level needs a target");
  return target;
}

// The weights keep the order of the file, which ordered_json preserves. EaseAfterLosses relies on
// it, as it hands out its numbers by position.
std::vector<LevelObject> ReadSpawnWeights(const FileNode& node) {
  std::vector<LevelObject> weights;
  for (const std::string& name : node.Members()) {
    weights.push_back({node.KeyNamed<GameObjKey>(name), node[name].Integer(0, kMostOfAnything)});
  }
  if (weights.empty()) node.Fail("needs at least one key");
  return weights;
}

SkillType ReadSpecial(const FileNode& node, std::optional<GameObjKey> key) {
  using enum SkillType;
  constexpr std::array kByCode{None, SkillH, SkillV, SkillT, SkillF};
  // The code is the third field, so "A#1#2" gives 2, which is SkillV. Field fails when there are
  // fewer than three fields, even for a random piece, but a third field that is no number just
  // means no special.
  const std::optional<int> code = ToInteger(node.Field(2));
  if (!key || !code || *code < 0 || *code >= std::ssize(kByCode)) return None;
  if (*code == 0) return key == GameObjKey::G ? SkillC : None;
  // Relies on the colours standing before G in GameObjKey. G itself gets its special through code
  // 0 above.
  if (*key >= GameObjKey::G) node.Fail("only a colour can be a special");
  return kByCode[*code];
}

// "B#3" is the Exit of portal 3. With any other first field there is no portal, and the number is
// not looked at.
Portal ReadPortal(const FileNode& node) {
  const std::string end = node.Field(0);
  if (end != "A" && end != "B") return {};
  return {end == "A" ? Portal::End::Entry : Portal::End::Exit, node.Integer(node.Field(1), 0, kMostOfAnything)};
}

LevelCell ReadCell(const FileNode& board, Cell at, int height) {
  const auto layer = [&](const char* name) { return board[name].At(at, height); };
  const FileNode floor = layer("floor");
  const FileNode obj = layer("obj");
  LevelCell cell{.floor = floor.KeyNamed<GameFloorKey>(floor.Field(0)),
                 .top = layer("top").KeyUnless<GameTopKey>("N"),
                 .down = layer("down").KeyUnless<GameDownKey>("N"),
                 .collect = layer("collect").KeyUnless<GameCollectKey>("N"),
                 .portal = ReadPortal(layer("chuansong"))};
  // The layers read so far are kept. The obj text is not parsed, so the cell keeps its defaults:
  // no piece key, index 1 and no special.
  if (cell.floor == GameFloorKey::W || cell.floor == GameFloorKey::N) return cell;  // no piece stands on these

  cell.fallTarget = floor.Field(2) == "1";
  cell.obj = obj.KeyUnless<GameObjKey>("@");
  // "@" keeps the default index of 1, which also passes the range check for CM below.
  if (obj.Field(1) != "@") cell.index = obj.Integer(obj.Field(1), 0, kMostOfAnything);
  cell.skill = ReadSpecial(obj, cell.obj);
  // Any other index would leave it waiting for ever after its first hit.
  if (cell.obj == GameObjKey::CM) obj.Integer(std::to_string(cell.index), 1, 4);
  return cell;
}

// Needs the complete grid, since the other end may lie in a cell that is read later. An Entry
// numbered 2 looks for at least one Exit numbered 2, and the other way round.
void CheckPortalPairs(const Grid<LevelCell>& cells, const FileNode& layer) {
  for (const Cell cell : cells.Cells()) {
    const Portal portal = cells[cell].portal;
    if (portal.end == Portal::End::None) continue;
    const Portal other{portal.end == Portal::End::Entry ? Portal::End::Exit : Portal::End::Entry, portal.number};
    if (std::ranges::find(cells, other, &LevelCell::portal) == cells.end()) {
      layer.At(cell, cells.Height()).Fail(fmt::format("portal {} has no other end", portal.number));
    }
  }
}

Grid<LevelCell> ReadBoard(const FileNode& board) {
  const FileNode size = board["visibleSize"];
  // The height comes first because each lookup needs it to turn the rows over: with a height of 9,
  // row 0 is read from entry 8 of the file's list.
  const int height = size["height"].Integer(1, kLongestSide);
  Grid<LevelCell> cells(height, size["width"].Integer(1, kLongestSide));
  for (const Cell cell : cells.Cells()) cells[cell] = ReadCell(board, cell, height);
  CheckPortalPairs(cells, board["chuansong"]);
  return cells;
}

}  // namespace

LevelData ParseLevel(std::string_view json, std::string_view name) {
  // Must outlive the nodes made from it, as a FileNode holds only a reference to its JSON value.
  const Json document = Resources::ParseJson(json, name);
  const FileNode root(document, std::string(name));
  const FileNode objective = root["Objective"];

  LevelData level;
  level.iMove = objective["imove"].Integer(1, kMostOfAnything);
  // The range check comes before the cast takes effect, so the result is a named kind, from 1 for
  // Jam to 8 for Bread.
  level.iLevelType = static_cast<LevelType>(objective["levelTpye"].Integer(1, static_cast<int>(LevelType::Bread)));
  const FileNode target = objective["target"];
  if (level.iLevelType >= LevelType::Waffle) level.target = ReadTarget(target);
  level.levelMasteryScore1 = root["levelMasteryScore1"].Integer(0, kHighestScore);
  level.levelMasteryScore2 = root["levelMasteryScore2"].Integer(0, kHighestScore);
  level.levelMasteryScore3 = root["levelMasteryScore3"].Integer(0, kHighestScore);
  level.gemSpawnChance = ReadSpawnWeights(root["gemSpawnChance"]);
  level.cells = ReadBoard(root["board"]);
  // Read after the board because its upper limit is the board's height.
  level.iDownCollectIndex = root["iDownCollectIndex"].Integer(0, level.cells.Height());
  return level;
}

// The list needs at least height rows of width entries, or the lookup fails. The rows are turned
// over as on the board, so the last of them drops first.
PresetDrops ParsePresetDrops(std::string_view json, std::string_view name, int height, int width) {
  const Json document = Resources::ParseJson(json, name);
  const FileNode rows = FileNode(document, std::string(name))["candy"];
  PresetDrops drops(height, width);
  for (const Cell cell : drops.Cells()) drops[cell] = rows.At(cell, height).KeyUnless<GameObjKey>("@");
  return drops;
}

}  // namespace qm
