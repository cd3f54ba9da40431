// The board's settings button, which folds out the music, sound and exit buttons. The board waits while they are out.
#pragma once

#include <array>

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class Image;

class GameSceneSetting : public Component, public Published<GameSceneSetting> {
 public:
  bool isShowSetting = false;

  void Refresh() const;
  // Opens or closes the panel. Not in a level's first seconds, in a tutorial, with a booster selected or after the win.
  void ClickSetting();
  // Closes it without a sound, whatever it is doing.
  void Dismiss();

 private:
  void Configure(const Props& props) override;
  void Awake() override;

  void Fold(bool out);
  void ClickMusic();
  void ClickSound();
  void ClickExit();

  Ref<Image> settingBG_;
  Ref<Image> settingBtn_;
  std::array<Ref<SceneObject>, 3> buttons_;  // from the nearest to the farthest
  Sprite settingImg_ = nullptr;
  Sprite closeImg_ = nullptr;
  float btnDistance_ = 0;
  bool isMoving_ = false;
};

}  // namespace qm
