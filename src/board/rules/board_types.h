// The board's vocabulary: cells, grids, and the states and kinds of pieces. Row 0 is the bottom row.
#pragma once

#include <array>
#include <vector>

namespace qm {

inline constexpr float kCellSize = 0.76f;  // world units

// A piece's candyType: below kColourCount a colour, then the colour ball, then every other element.
inline constexpr int kColourCount = 6;
inline constexpr int kColourBallType = 6;

enum class CandyState {
  None,         // idle
  WaitRemove,   // marked; the next removal pass fires it
  Remove,       // its removal has started
  ShakeRemove,  // a bomb that jitters until the board is quiet
  SkilRemove,   // a special that has fired and is about to go
  RemoveEnd,    // gone; no later state is accepted
};

enum class CandyMoveState { None, Move };

// A "skill" is a special. Those that a match makes are in order of strength.
enum class SkillType {
  None,
  SkillF,  // from a square: shakes, then blasts once
  SkillH,  // from a column of four: clears its row
  SkillV,  // from a row of four: clears its column
  SkillT,  // from a crossing: blasts twice
  SkillC,  // from a line of five: the colour ball
  // What a swapped pair of specials becomes.
  Skill_HV,
  Skill_3_HV,
  Skill_3_H,
  Skill_3_V,
  Skill_F_T,
  Skill_T_T,
  Skill_F_F,
  Skill_C_F,
  Skill_C_C,
  // What an element fires.
  Skill_MFG,  // mifengguan: the honey pot
  Skill_MQ,   // moqiu: the magic ball
};

// The kind of a swap: a plain one, a colour ball with a piece, or a pair of specials.
enum class ExchangeType { None, EX_C, EX_C_C, EX_H_V, EX_3_HV, EX_3_H, EX_3_V, EX_F_T, EX_F_F, EX_T_T };

enum class OrientationType { NONE, Up, Down, Left, Right, LeftUp, LeftDown, RightUp, RightDown };

// Where the other piece of a pair stands.
enum class Side { Left = 1, Right, Down, Up };

// A cell, or the step from one cell to another.
struct Cell {
  int row = 0;
  int col = 0;

  constexpr Cell operator+(Cell step) const { return {row + step.row, col + step.col}; }
  constexpr Cell operator-(Cell step) const { return {row - step.row, col - step.col}; }
  constexpr Cell operator-() const { return {-row, -col}; }
  constexpr Cell operator*(int times) const { return {row * times, col * times}; }
  bool operator==(const Cell&) const = default;
};

inline constexpr Cell kUp{1, 0};
inline constexpr Cell kDown{-1, 0};
inline constexpr Cell kLeft{0, -1};
inline constexpr Cell kRight{0, 1};

constexpr Cell StepOf(OrientationType type) {
  constexpr std::array kSteps{Cell{},      kUp,           kDown,        kLeft,         kRight,
                              kUp + kLeft, kDown + kLeft, kUp + kRight, kDown + kRight};
  return kSteps[static_cast<int>(type)];
}

constexpr Cell StepOf(Side side) { return std::array{kLeft, kRight, kDown, kUp}[static_cast<int>(side) - 1]; }

// Where to lies, seen from a cell of the same row or column.
constexpr Side SideOf(Cell from, Cell to) {
  if (from.row == to.row) return to.col < from.col ? Side::Left : Side::Right;
  return to.row < from.row ? Side::Down : Side::Up;
}

// Every cell of a board in the order in which the rules visit them: rows from the bottom, each from the left.
class CellRange {
 public:
  struct Iterator {
    Cell cell;
    int width;

    Cell operator*() const { return cell; }
    void operator++() { cell = cell.col + 1 < width ? cell + kRight : Cell{cell.row + 1, 0}; }
    bool operator==(const Iterator&) const = default;
  };

  CellRange(int height, int width) : height_(height), width_(width) {}

  Iterator begin() const { return {{0, 0}, width_}; }
  Iterator end() const { return {{height_, 0}, width_}; }

 private:
  int height_;
  int width_;
};

// One T for every cell. Iterating it visits the values in the order of Cells().
template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int height, int width) : height_(height), width_(width), values_(height * width) {}

  int Height() const { return height_; }
  int Width() const { return width_; }
  CellRange Cells() const { return {height_, width_}; }
  bool Contains(Cell cell) const { return cell.row >= 0 && cell.row < height_ && cell.col >= 0 && cell.col < width_; }

  T& operator[](Cell cell) { return values_[cell.row * width_ + cell.col]; }
  const T& operator[](Cell cell) const { return values_[cell.row * width_ + cell.col]; }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  int height_ = 0;
  int width_ = 0;
  std::vector<T> values_;
};

}  // namespace qm
