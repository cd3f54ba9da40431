// What is drawn over the board to cheer or warn: the word that praises a long cascade, the five-moves warning, and the
// gift that offers a video.
#pragma once

#include <string_view>

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class GameSceneFX : public Component, public Published<GameSceneFX> {
 public:
  bool isUsingMQ = false;   // a magic ball is firing; only one may at a time
  Ref<SceneObject> adsObj;  // the gift, once it has come

  // For a move of that many waves. Nothing for a short one, after the win, or while a word is still showing.
  void PlayCombo(int combo);
  void Play5MoveAnim() const;
  // Libao: gift pack. It pops out at a world position and flies to its corner: once a level, when moves run short.
  Routine PlayADSLibao(Vec2 pos);

 private:
  void Awake() override;
  void MoveInByDown(std::string_view animName);
  void MoveOutByUp();
  void ADSLibaoPlayAnim() const;

  Ref<SceneObject> comboFX_;
  Ref<SceneObject> uiFXParent_;
  Ref<SceneObject> adsRewardParent_;
  bool comboMove_ = false;
  bool addADSReward_ = false;
};

// Makes the button on its object ask for the board's rewarded video.
class GameSceneADSRewardBtn : public Component {
 public:
  static void OnClickADS();

 private:
  void Awake() override;
};

}  // namespace qm
