// The tutorial's view in the board scene: the text panel with its Continue button, the highlight on the goal panel, and
// the fingers ("shouzhi") that show a swap or a tap ("dianji"). Whatever it shows stays until HidePanel.
#pragma once

#include "engine/core/statics.h"
#include "engine/scene/component.h"
#include "features/tutorial/guide_script.h"

namespace qm {

class Text;

class GameGuide : public Component, public Published<GameGuide> {
 public:
  static constexpr int kRaisedOrder = 46;  // above the dim

  // The panel slides in from below; with showBtn, Continue then drops out of it.
  void ShowPanel(GuideType guideType, const std::string& text, Vec2 pos, bool showBtn);
  // Slides between the first two cells, downward or to the right.
  void ShowShouZhi(const std::vector<Cell>& cells);
  void ShowShouZhiDianji(Vec2 boardPosition);
  void ShowShouZhiDianjiUI(Vec2 worldPosition);
  // Takes away the cell highlights and the dim as well.
  void HidePanel();

 private:
  void Configure(const Props& props) override;
  void Awake() override;

  void MoveInByDown(Vec2 pos, bool showBtn);
  void ShowBtn();
  void HideBtn();
  void ClickContinue();
  Ref<SceneObject> AddFinger(const std::string& path, const Ref<SceneObject>& parent);

  std::string shouZhiObj_;  // the templates of the finger on the board and of that on a button
  std::string shouZhiUIObj_;
  Ref<SceneObject> guidePanel_;
  Ref<Text> guidePanelText_;
  Ref<SceneObject> guidePanelBtn_;
  std::vector<Ref<SceneObject>> fingers_;
};

}  // namespace qm
