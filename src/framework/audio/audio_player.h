// What AudioPlayManager is made of: single sounds with their fades, and the set of them on one scene object.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>

#include "engine/sound/audio_source.h"

namespace qm {

enum class AudioPlayState { Playing, Pause, Stop };

struct AudioRequest {
  std::string name;
  float volumeScale = 1;
  bool isLoop = false;
  float delay = 0;
  bool nowPlay = false;  // past the guard against repeats
};

// The clip "Audio/" + name, loaded once. A missing one is an error the first time, and null.
const Clip* GetAudioClip(const std::string& name);

// One source, on an object of its own under the host.
class AudioAsset {
 public:
  AudioAsset(SceneObject& host, float totleVolume);
  AudioAsset(const AudioAsset&) = delete;
  AudioAsset& operator=(const AudioAsset&) = delete;
  ~AudioAsset();

  void SetTotleVolume(float volume);
  bool IsStopped() const;
  void PlayClip(const AudioRequest& request);
  void PauseAtOnce(bool isPause);

  // These three fade. Fading in takes half of fadeTime.
  void PlayMusic(const AudioRequest& request, float fadeTime);
  void PauseMusic(bool isPause, float fadeTime);
  void StopMusic(float fadeTime);
  void StepFade(float seconds);

 private:
  struct Fade {
    enum class Stage { Out, Delay, In };

    Stage stage = Stage::In;
    float time = 0;
    float delay = 0;
    std::function<void()> onSilent;
    bool comesBack = false;  // in again, after the way out
    float volume = 0;
  };

  float TargetVolume() const { return totleVolume_ * volumeScale_; }
  void ApplyVolume();
  void StartFade(Fade fade);

  Ref<AudioSource> source_;
  std::string assetName_;
  float totleVolume_;
  float volumeScale_ = 1;
  AudioPlayState state_ = AudioPlayState::Stop;
  std::optional<Fade> fade_;
};

// The music channels and effect sources of one object. It is of no more use once that is gone.
class AudioPlayer {
 public:
  static constexpr size_t kMaxSFXAudioAssetNum = 10;

  AudioPlayer(SceneObject& host, float musicVolume, float sfxVolume);

  Ref<SceneObject> Host() const { return host_; }
  void SetVolumes(float musicVolume, float sfxVolume);
  void StepFades(float seconds);

  AudioAsset& Channel(int channel);  // made on first use
  void PauseMusicAll(bool isPause, float fadeTime);
  void StopMusicAll();
  void ReleaseMusic() { music_.clear(); }

  void PlaySFX(const AudioRequest& request);
  void PauseSFXAll(bool isPause);
  void TrimSFX();  // drops idle sources beyond the usual number
  void ReleaseSFX() { effects_.clear(); }

 private:
  Ref<SceneObject> host_;
  float musicVolume_;
  float sfxVolume_;
  std::map<int, AudioAsset> music_;
  std::list<AudioAsset> effects_;
};

}  // namespace qm
