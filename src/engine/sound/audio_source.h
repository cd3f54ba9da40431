// Plays one clip at a time. Whether it is playing follows from the game's own clock, so the game runs the same with
// or without an audio device.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class AudioSource : public Component {
 public:
  const Clip* GetClip() const { return clip_; }
  void SetClip(const Clip* clip);  // stops what is playing
  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = Clamp01(volume); }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  void Play(float delaySeconds = 0);
  void Stop() { playing_ = false; }
  void SetPaused(bool paused) { paused_ = paused; }
  // True from Play to the clip's end, the delay included, except while this source is paused.
  bool IsPlaying() const { return playing_ && !paused_; }

 private:
  friend class Mixer;

  void Awake() override;
  void Animate() override;
  void OnDisable() override { Stop(); }

  const Clip* clip_ = nullptr;
  float volume_ = 1;
  float position_ = 0;  // negative during the delay
  int playCount_ = 0;
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
};

namespace Audio {

// Holds every source where it is.
void SetPaused(bool paused);
bool Paused();
// All sources, oldest first.
const std::vector<Ref<AudioSource>>& Sources();

}  // namespace Audio

}  // namespace qm
