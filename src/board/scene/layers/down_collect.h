// The river of jam that marks the row at which waffles are collected.
#pragma once

#include "engine/scene/component.h"

namespace qm {

class DownCollect : public Component {
 public:
  int index = 0;  // the rows below this one collect

  void Init(int newIndex) { index = newIndex; }
};

}  // namespace qm
