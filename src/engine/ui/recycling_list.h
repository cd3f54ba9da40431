// A long vertical list that keeps only the rows in view, as copies of one item. It sits beside a ScrollRect whose
// content hangs from the top of the view.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace qm {

class RecyclingList : public Component {
 public:
  struct Row {
    Ref<SceneObject> object;
    int index = -1;  // outside the list, the object is hidden
  };

  int Count() const { return count_; }
  float ContentSize() const;
  // How far the top of the view is below the top of the content. Setting it stays within the content.
  float ContentPosition() const;
  void SetContentPosition(float position);
  const std::vector<Row>& Rows() const { return rows_; }

  // Gives the rows in view their objects. It runs late in every frame.
  void Step();

  Signal<SceneObject&, int> onFill;  // an object has been given that row

 protected:
  void Configure(const Props& props) override;

 private:
  void LateUpdate() override { Step(); }

  Ref<SceneObject> item_;
  int count_ = 0;
  std::vector<Row> rows_;
};

}  // namespace qm
