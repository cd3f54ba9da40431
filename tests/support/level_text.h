// Level files written as small pictures. Rows run from the top down, with blanks between the cells:
//
//   A, Z2, G ...   that element          .   a random piece      _   empty at the start
//   A:H            a special (H V T F)   #   a hole              ~   a gap that pieces fall through
//   CM:2           that quarter of a strawberry block
//
// and after any of them:
//
//   ^A2   a top layer     +ICE1, +D   a down layer     *I4   a buried collectible
//   >1    portal 1 takes pieces from here     <1   and drops them here (this cell never starts empty)
//   !     a waffle may be dropped here
#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "board/rules/level_data.h"

namespace qm {

using TextGrid = std::vector<std::vector<std::string>>;

inline TextGrid SplitGrid(const std::string& text) {
  TextGrid rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> row{std::istream_iterator<std::string>(words), {}};
    if (!row.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

struct LevelText {
  std::string layout;
  bool refill = false;  // without, a row of holes lies on top, so that nothing new falls in
  int moves = 20;
  LevelType type = LevelType::Element;
  std::string target = "MQ";  // as it stands, a goal that is never met
  int targetCount = 99;
  int collectRows = 0;
  std::vector<std::string> spawn{"A", "B", "C", "D", "E"};
  std::string drops;  // preset drops, laid out like the board; "@" for none
  int number = 997;   // a level with no tutorial

  nlohmann::ordered_json Json() const {
    TextGrid rows = SplitGrid(layout);
    if (!refill) rows.emplace(rows.begin(), rows.at(0).size(), "#");

    nlohmann::ordered_json level{{"Objective", {{"imove", moves}, {"levelTpye", static_cast<int>(type)}}},
                                 {"iDownCollectIndex", collectRows},
                                 {"levelMasteryScore1", 1000},
                                 {"levelMasteryScore2", 20000},
                                 {"levelMasteryScore3", 40000}};
    level["Objective"]["target"][0][target] = targetCount;
    for (const std::string& key : spawn) level["gemSpawnChance"][key] = 100;
    auto& board = level["board"];
    board["visibleSize"] = {{"width", rows.at(0).size()}, {"height", rows.size()}};
    for (size_t row = 0; row < rows.size(); ++row) {
      for (const std::string& cell : rows[row]) {
        for (const auto& [layer, text] : Layers(cell)) board[layer][row].push_back(text);
      }
    }
    return level;
  }

 private:
  static std::vector<std::pair<std::string, std::string>> Layers(const std::string& cell) {
    const char* const kMarks = ":^+*><!";
    const auto after = [&](char mark, const std::string& absent) {
      const size_t at = cell.find(mark);
      return at == std::string::npos ? absent : cell.substr(at + 1, cell.find_first_of(kMarks, at + 1) - at - 1);
    };
    const std::string base = cell.substr(0, cell.find_first_of(kMarks));
    const std::string entry = after('<', "");
    const std::string exit = after('>', "");
    const std::string floor = base == "#" ? "N" : base == "~" ? "W" : !entry.empty() ? "E" : base == "_" ? "K" : "X";
    const std::string key = std::isalpha(base[0]) ? base : "@";
    const std::string detail = after(':', "0");
    const std::string rest =
        key == "CM" ? after(':', "1") + "#0" : "@#" + std::to_string(std::string("0HVTF").find(detail));
    return {{"floor", floor + (after('!', "no").empty() ? "#0#1" : "#0#0")},
            {"top", after('^', "N")},
            {"obj", key + "#" + rest},
            {"down", after('+', "N")},
            {"chuansong", !entry.empty()  ? "A#" + entry
                          : !exit.empty() ? "B#" + exit
                                          : "@"},
            {"collect", after('*', "N")}};
  }
};

}  // namespace qm
