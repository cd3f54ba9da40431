// The frame around the playable cells, put together from corners and half edges.
#pragma once

#include <vector>

#include "board/rules/board_types.h"
#include "engine/scene/component.h"

namespace qm {

enum class CornerType { Interior, Line, OutSide };
enum class CornerDirectionType { Left, Top, Right, Bot };
enum class CornerABType { A, B };  // the lower or left half of an edge, and the other

struct CornerKind {
  CornerType type;
  CornerDirectionType direction;
  CornerABType half = CornerABType::A;
};

// The pieces of the frame that a playable cell carries, given which cells are open.
std::vector<CornerKind> OutlineOf(Cell cell, bool (*isOpen)(int row, int col));

class Corner : public Component {
 public:
  void InitCorner(int row, int col, CornerKind kind);
};

}  // namespace qm
