// Announces the newest picture of the collection, and types its title in letter by letter.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/ui_window_base.h"

namespace qm {

class Skeleton;

class PuzzleUnlockUIWindow : public UIWindowBase {
 private:
  void Awake() override;
  void OnOpen() override;
  void OnClose() override;
  void Update() override;

  float WidthOf(const std::string& letter) const;
  Routine TypeTitle(std::vector<std::string> letters);
  Routine ShowLetter(int index, float x, std::string letter);

  Ref<Text> text_;        // the hidden letter that the others copy
  Ref<Skeleton> jiesuo_;  // jiesuo: unlock; the light behind the picture
  std::vector<Ref<SceneObject>> letters_;
};

}  // namespace qm
