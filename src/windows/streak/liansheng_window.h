// Liansheng: the win streak. The map's window with its three steps, and what each of them brings to a level.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace qm {

class LianshengWindow : public UIWindowBase {
 public:
  // For the opener's callback. Shows the streak as it stands or, with isAdd, climbs to it from the step below.
  void InitWinning(bool isAdd);

 private:
  void Awake() override;
  void OnOpen() override;
  void OnClose() override;

  Ref<Image> Highlight(int step) const;
  Ref<SceneObject> Crown(int step) const;
  void PlaceMarker(float fill, float y);
  void LightCrown(int step);
  Routine PlayWinning(int step);

  Ref<SceneObject> marker_;
  Ref<Image> bar_;
  Ref<SceneObject> crownLight_;
};

}  // namespace qm
