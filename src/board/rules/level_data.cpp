#include "board/rules/level_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace qm {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kLongestSide = 32;
constexpr int kMostOfAnything = 1'000'000;  // moves, weights and goals: their sums stay far from overflowing
constexpr int kHighestScore = 1'000'000'000;

std::optional<int> ToInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

// A value of the file that knows its place, so that every fault can name it.
class Node {
 public:
  Node(const Json& json, std::string place) : json_(json), place_(std::move(place)) {}

  [[noreturn]] void Fail(std::string_view problem) const {
    throw ResourceError(fmt::format("{}: {}", place_, problem));
  }

  Node operator[](const std::string& member) const {
    if (!json_.is_object() || !json_.contains(member)) Fail(fmt::format("\"{}\" is missing", member));
    return {json_[member], place_ + "/" + member};
  }

  Node operator[](int index) const {
    if (index >= Size()) Fail(fmt::format("has only {} entries", Size()));
    return {json_[index], fmt::format("{}[{}]", place_, index)};
  }

  int Size() const {
    if (!json_.is_array()) Fail("is not an array");
    return static_cast<int>(json_.size());
  }

  // Of a grid whose rows the file lists from the top down.
  Node At(Cell cell, int height) const { return (*this)[height - 1 - cell.row][cell.col]; }

  std::vector<std::string> Members() const {
    if (!json_.is_object()) Fail("is not an object");
    std::vector<std::string> names;
    for (const auto& member : json_.items()) names.push_back(member.key());
    return names;
  }

  std::string Text() const {
    if (json_.is_structured()) Fail("is not a single value");
    return json_.is_string() ? json_.get<std::string>() : json_.dump();
  }

  // Counted from 0.
  std::string Field(int index) const {
    std::string text = Text();
    for (int skipped = 0; skipped < index; ++skipped) {
      const size_t mark = text.find('#');
      if (mark == std::string::npos) Fail(fmt::format("\"{}\" needs {} fields", Text(), index + 1));
      text.erase(0, mark + 1);
    }
    return text.substr(0, text.find('#'));
  }

  int Integer(const std::string& text, int min, int max) const {
    const std::optional<int> value = ToInteger(text);
    if (!value || *value < min || *value > max)
      Fail(fmt::format("\"{}\" is not a whole number from {} to {}", text, min, max));
    return *value;
  }
  int Integer(int min, int max) const { return Integer(Text(), min, max); }

  template <class Key>
  Key KeyNamed(const std::string& name) const {
    const std::optional<Key> key = FindEnum<Key>(name);
    if (!key) Fail(fmt::format("there is no key \"{}\"", name));
    return *key;
  }

  // The key in the first field; nothing when that holds the mark for none.
  template <class Key>
  std::optional<Key> KeyUnless(std::string_view none) const {
    const std::string name = Field(0);
    return name == none ? std::nullopt : std::optional(KeyNamed<Key>(name));
  }

 private:
  const Json& json_;
  std::string place_;
};

// The last pair holds.
LevelObject ReadTarget(const Node& list) {
  LevelObject target;
  for (int index = 0; index < list.Size(); ++index) {
    const Node entry = list[index];
    for (const std::string& name : entry.Members()) {
      target = {entry.KeyNamed<GameObjKey>(name), entry[name].Integer(0, kMostOfAnything)};
    }
  }
  if (target.value == 0) list.Fail("this kind of level needs a target");
  return target;
}

std::vector<LevelObject> ReadSpawnWeights(const Node& node) {
  std::vector<LevelObject> weights;
  for (const std::string& name : node.Members()) {
    weights.push_back({node.KeyNamed<GameObjKey>(name), node[name].Integer(0, kMostOfAnything)});
  }
  if (weights.empty()) node.Fail("needs at least one key");
  return weights;
}

SkillType ReadSpecial(const Node& node, std::optional<GameObjKey> key) {
  using enum SkillType;
  constexpr std::array kByCode{None, SkillH, SkillV, SkillT, SkillF};
  const std::optional<int> code = ToInteger(node.Field(2));
  if (!key || !code || *code < 0 || *code >= std::ssize(kByCode)) return None;
  if (*code == 0) return key == GameObjKey::G ? SkillC : None;
  if (*key >= GameObjKey::G) node.Fail("only a colour can be a special");
  return kByCode[*code];
}

Portal ReadPortal(const Node& node) {
  const std::string end = node.Field(0);
  if (end != "A" && end != "B") return {};
  return {end == "A" ? Portal::End::Entry : Portal::End::Exit, node.Integer(node.Field(1), 0, kMostOfAnything)};
}

LevelCell ReadCell(const Node& board, Cell at, int height) {
  const auto layer = [&](const char* name) { return board[name].At(at, height); };
  const Node floor = layer("floor");
  const Node obj = layer("obj");
  LevelCell cell{.floor = floor.KeyNamed<GameFloorKey>(floor.Field(0)),
                 .top = layer("top").KeyUnless<GameTopKey>("N"),
                 .down = layer("down").KeyUnless<GameDownKey>("N"),
                 .collect = layer("collect").KeyUnless<GameCollectKey>("N"),
                 .portal = ReadPortal(layer("chuansong"))};
  if (cell.floor == GameFloorKey::W || cell.floor == GameFloorKey::N) return cell;  // no piece stands on these

  cell.fallTarget = floor.Field(2) == "1";
  cell.obj = obj.KeyUnless<GameObjKey>("@");
  if (obj.Field(1) != "@") cell.index = obj.Integer(obj.Field(1), 0, kMostOfAnything);
  cell.skill = ReadSpecial(obj, cell.obj);
  // Any other index would leave it waiting for ever after its first hit.
  if (cell.obj == GameObjKey::CM) obj.Integer(std::to_string(cell.index), 1, 4);
  return cell;
}

void CheckPortalPairs(const Grid<LevelCell>& cells, const Node& layer) {
  for (const Cell cell : cells.Cells()) {
    const Portal portal = cells[cell].portal;
    if (portal.end == Portal::End::None) continue;
    const Portal other{portal.end == Portal::End::Entry ? Portal::End::Exit : Portal::End::Entry, portal.number};
    if (std::ranges::find(cells, other, &LevelCell::portal) == cells.end()) {
      layer.At(cell, cells.Height()).Fail(fmt::format("portal {} has no other end", portal.number));
    }
  }
}

Grid<LevelCell> ReadBoard(const Node& board) {
  const Node size = board["visibleSize"];
  const int height = size["height"].Integer(1, kLongestSide);
  Grid<LevelCell> cells(height, size["width"].Integer(1, kLongestSide));
  for (const Cell cell : cells.Cells()) cells[cell] = ReadCell(board, cell, height);
  CheckPortalPairs(cells, board["chuansong"]);
  return cells;
}

}  // namespace

LevelData ParseLevel(std::string_view json, std::string_view name) {
  const Json document = Resources::ParseJson(json, name);
  const Node root(document, std::string(name));
  const Node objective = root["Objective"];

  LevelData level;
  level.iMove = objective["imove"].Integer(1, kMostOfAnything);
  level.iLevelType = static_cast<LevelType>(objective["levelTpye"].Integer(1, static_cast<int>(LevelType::Bread)));
  const Node target = objective["target"];
  if (level.iLevelType >= LevelType::Waffle) level.target = ReadTarget(target);
  level.levelMasteryScore1 = root["levelMasteryScore1"].Integer(0, kHighestScore);
  level.levelMasteryScore2 = root["levelMasteryScore2"].Integer(0, kHighestScore);
  level.levelMasteryScore3 = root["levelMasteryScore3"].Integer(0, kHighestScore);
  level.gemSpawnChance = ReadSpawnWeights(root["gemSpawnChance"]);
  level.cells = ReadBoard(root["board"]);
  level.iDownCollectIndex = root["iDownCollectIndex"].Integer(0, level.cells.Height());
  return level;
}

PresetDrops ParsePresetDrops(std::string_view json, std::string_view name, int height, int width) {
  const Json document = Resources::ParseJson(json, name);
  const Node rows = Node(document, std::string(name))["candy"];
  PresetDrops drops(height, width);
  for (const Cell cell : drops.Cells()) drops[cell] = rows.At(cell, height).KeyUnless<GameObjKey>("@");
  return drops;
}

}  // namespace qm
