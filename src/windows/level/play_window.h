// The two windows from which a level is started: before it, and again after it has been lost. Both offer the start
// boosters, and a video for one more special piece.
#pragma once

#include "engine/core/statics.h"
#include "windows/level/level_window.h"

namespace qm {

enum class EMAdLocaltion;

// Whether the player has a life to play with. If not, it opens the window that sells them.
bool HasLifeOrOfferOne();

class LevelStartWindow : public LevelWindow {
 public:
  bool isShowAD = true;  // the video is on offer

  virtual void OnClickPlay();
  void OnClickAD();

 protected:
  void Prepare(EMAdLocaltion video, int videosToday, std::string_view stagePrefix);

 private:
  void Configure(const Props& props) override;
  void Awake() override;
  void OnShow() override;

  float videoLift_ = 0;  // how far the panel rises to make room for the video
  EMAdLocaltion video_{};
};

class PlayWindow : public LevelStartWindow, public Published<PlayWindow> {
 public:
  void OnClickClose() override;

 private:
  void OnOpen() override;
};

class RePlayWindow : public LevelStartWindow {
 public:
  void OnClickPlay() override;
  void OnClickClose() override;

 private:
  void OnOpen() override;
};

// Whether a video that the player has had so often today is still offered. Only a player who is rid of advertisements
// has a limit.
bool IsVideoOffered(int videosToday);

}  // namespace qm
