// Base of the two shows that frame a level: a mask over the board and the mascot on it. They have no buttons and close
// themselves. The back key does nothing, since the level goes on only when the show has ended.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace qm {

class BoardOverlay : public UIWindowBase {
 public:
  void OnClickClose() override {}

 protected:
  void DimTo(float alpha) const;
  // Makes the template on the stage, which is cleared when the window closes.
  Ref<SceneObject> PutOnStage(std::string_view path) const;

 private:
  void OnClose() override;
};

}  // namespace qm
