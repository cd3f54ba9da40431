// The gallery of the picture collection: a long list that opens at the player's progress.
#pragma once

#include "engine/ui/recycling_list.h"
#include "framework/ui/ui_window_base.h"

namespace qm {

class PuzzleUIWindow : public UIWindowBase {
 private:
  void Awake() override;
  void OnOpen() override;
};

class PuzzleScrollView : public RecyclingList {
 public:
  // Scrolls to the row ApplicationManager::iNowMapID and fills every row in view, pictures included, at once.
  void InitMap();

 private:
  void Awake() override;

  void Fill(SceneObject& item, int index) const;

  bool initmap_ = false;
};

// One row: a picture, unlocked or locked, or the end of the list.
class PuzzleScrollViewItem : public Component {
 public:
  // Without isInitScrollView the picture is loaded in the background.
  void onUpdateItem(int index, bool isInitScrollView);
  void onUpdateItem() { onUpdateItem(index_, true); }
  // Rows from this one on show the end look.
  void SetMaxNum(int num) { maxNum_ = num; }

 private:
  Routine LoadPicture(std::string path);
  void ShowPicture(const std::string& path);

  RoutineHandle loading_;
  int index_ = 0;
  int maxNum_ = 12;
};

}  // namespace qm
