// Music on numbered channels, with fades, and sound effects on a reusable set of sources, all scaled by three stored
// volumes. A sound is named by its AudioKey, or by its clip's name under "Audio/".
//
//   AudioPlayManager::PlaySFX2D(AudioKey::ui_win);
//   AudioPlayManager::PlayMusic2D(AudioKey::bg_music_level);
#pragma once

#include <string>

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class Audio2DPlayer;
class Audio3DPlayer;
enum class AudioKey;

class AudioPlayManager : public Component, public Published<AudioPlayManager> {
 public:
  static constexpr float kFadeTime = 0.5f;

  static void Init();
  static Audio2DPlayer& a2DPlayer();
  static Audio3DPlayer& a3DPlayer();

  // From 0 to 1. Setting one applies at once; SaveVolume stores all three.
  static float TotleVolume();
  static float MusicVolume();
  static float SFXVolume();
  static void SetTotleVolume(float volume);
  static void SetMusicVolume(float volume);
  static void SetSFXVolume(float volume);
  static void SaveVolume();

  static void LoadMusic(const std::string& name);
  static const std::string& ClipName(AudioKey key);

  // Unless nowPlay is set, a sound that was started 0.3 s ago or less is not started again.
  static void PlaySFX2D(AudioKey key, bool nowPlay = false) { PlaySFX2D(ClipName(key), nowPlay); }
  static void PlaySFX2D(const std::string& name, bool nowPlay = false, float volumeScale = 1);
  static void PauseSFXAll2D(bool isPause);

  // What the channel was playing fades out first.
  static void PlayMusic2D(AudioKey key) { PlayMusic2D(ClipName(key)); }
  static void PlayMusic2D(const std::string& name, int channel = 0, float volumeScale = 1, bool isLoop = true,
                          float fadeTime = kFadeTime, float delay = 0);
  static void PauseMusic2D(int channel, bool isPause, float fadeTime = kFadeTime);
  static void PauseMusicAll2D(bool isPause, float fadeTime = kFadeTime);
  static void StopMusic2D(int channel, float fadeTime = kFadeTime);
  static void StopMusicAll2D();

  // The same for sounds that belong to a scene object and end with it. Releasing also frees their sources.
  static void PlayMusic3D(ObjectArg owner, const std::string& name, int channel = 0, float volumeScale = 1,
                          bool isLoop = true, float fadeTime = kFadeTime, float delay = 0);
  static void PauseMusic3D(ObjectArg owner, int channel, bool isPause, float fadeTime = kFadeTime);
  static void PauseMusicAll3D(bool isPause, float fadeTime = kFadeTime);
  static void StopMusic3D(ObjectArg owner, int channel, float fadeTime = kFadeTime);
  static void StopMusicOneAll3D(ObjectArg owner);
  static void StopMusicAll3D();
  static void ReleaseMusic3D(ObjectArg owner);
  static void ReleaseMusicAll3D();
  static void PlaySFX3D(ObjectArg owner, const std::string& name, float delay = 0, float volumeScale = 1);
  static void PlaySFX3D(Vec2 position, const std::string& name, float delay = 0, float volumeScale = 1);
  static void PauseSFXAll3D(bool isPause);
  static void ReleaseSFX3D(ObjectArg owner);
  static void ReleaseSFXAll3D();

 private:
  void Awake() override { Publish(this); }
  void Update() override;

  float runTimeCount_ = 0;  // until the next clean-up
};

}  // namespace qm
