// What AudioPlayManager is made of: single sounds with their fades, the set of them on one object, and the two players.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>

#include "engine/sound/audio_source.h"

namespace qm {

enum class AudioPlayState { Playing, Pause, Stop };
enum class VolumeFadeType { FadeIn, FadeOut, FadeOut2In };
enum class VolumeFadeStateType { FadeIn, FadeOut, Delay, Complete };

struct VolumeFadeData {
  VolumeFadeType fadeType = VolumeFadeType::FadeIn;
  float fadeTime = 0;
  float delayTime = 0;  // before the way in
  std::function<void()> onSilent;
  VolumeFadeStateType fadeState = VolumeFadeStateType::FadeIn;
  float tempVolume = 0;
};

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
  float TargetVolume() const { return totleVolume_ * volumeScale_; }
  void ApplyVolume();
  void StartFade(VolumeFadeData fade);

  Ref<AudioSource> source_;
  std::string assetName_;
  float totleVolume_;
  float volumeScale_ = 1;
  AudioPlayState state_ = AudioPlayState::Stop;
  std::optional<VolumeFadeData> fade_;
};

// The music channels and effect sources of one object. It is of no more use once that is gone.
class AudioEmitter {
 public:
  AudioEmitter(SceneObject& host, float musicVolume, float sfxVolume);

  Ref<SceneObject> Host() const { return host_; }
  void SetVolumes(float musicVolume, float sfxVolume);
  void StepFades(float seconds);

  AudioAsset& Channel(int channel);  // made on first use
  void PauseMusicAll(bool isPause, float fadeTime);
  void StopMusicAll();
  void ReleaseMusic() { music_.clear(); }

  void PlaySFX(const AudioRequest& request);
  void PauseSFXAll(bool isPause);
  void TrimSFX(size_t kept);  // drops idle sources beyond that number
  void ReleaseSFX() { effects_.clear(); }

 private:
  Ref<SceneObject> host_;
  float musicVolume_;
  float sfxVolume_;
  std::map<int, AudioAsset> music_;
  std::list<AudioAsset> effects_;
};

// Emitters that share their volumes.
class AudioPlayerBase {
 public:
  void SetMusicVolume(float volume);
  void SetSFXVolume(float volume);
  void SetMaxSFXAudioAssetNum(int count);  // of each emitter, from 5 to 100
  void TrimSFX();
  void ForEach(const std::function<void(AudioEmitter&)>& action);

 protected:
  AudioEmitter& EmitterOf(SceneObject& host);  // made on first use

 private:
  void ApplyVolumes();

  std::list<AudioEmitter> emitters_;
  int maxSFXAudioAssetNum_ = 10;
  float musicVolume_ = 1;
  float sfxVolume_ = 1;
};

// The sounds of the whole game, on the audio manager's object.
class Audio2DPlayer : public AudioPlayerBase {
 public:
  AudioEmitter& Emitter();
};

// The sounds that belong to scene objects.
class Audio3DPlayer : public AudioPlayerBase {
 public:
  using AudioPlayerBase::EmitterOf;
};

}  // namespace qm
