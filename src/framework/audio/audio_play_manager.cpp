/*
 * Routes the game's sound calls to one 2D and one 3D player, which live with the volumes in a
 * shared State. The 2D calls use the 2D player's single emitter; the 3D calls use the emitter of
 * the owner they are given, or go through all emitters of the 3D player. Init has to come first,
 * as it creates both the object whose Update moves the fades along and the host for sounds without
 * an owner. Volume changes reach the players at once but are stored only by SaveVolume.
 */
#include "framework/audio/audio_play_manager.h"

#include <array>

#include "data/records/record_manager.h"
#include "data/tables.h"
#include "engine/core/time.h"
#include "framework/audio/audio_player.h"
#include "framework/core/singleton.h"

namespace qm {

namespace {

constexpr std::string_view kSettings = "GameSettingData";
constexpr float kCleanUpInterval = 4;

struct State {
  float totleVolume = 1;
  float musicVolume = 1;
  float sfxVolume = 1;
  Ref<SceneObject> unowned;  // the host of sounds that have only a place
  Audio2DPlayer a2DPlayer;
  Audio3DPlayer a3DPlayer;
};

std::array<AudioPlayerBase*, 2> Players() { return {&Static<State>().a2DPlayer, &Static<State>().a3DPlayer}; }

AudioEmitter& Emitter2D() { return Static<State>().a2DPlayer.Emitter(); }
AudioEmitter& EmitterOf(SceneObject& owner) { return Static<State>().a3DPlayer.EmitterOf(owner); }

// The pointer to member lets one body serve all three volumes. Both products are sent again
// whichever volume changed, because the total is part of each: a total of 0.5 and a music volume
// of 0.8 play music at 0.4.
void SetVolume(float State::*which, float volume) {
  State& state = Static<State>();
  // Out-of-range input is pulled to the nearest end, so 1.5 is kept as 1 and -1 as 0.
  state.*which = Clamp01(volume);
  for (AudioPlayerBase* player : Players()) {
    player->SetMusicVolume(state.totleVolume * state.musicVolume);
    player->SetSFXVolume(state.totleVolume * state.sfxVolume);
  }
}

}  // namespace

void AudioPlayManager::Init() {
  CreatePersistent<AudioPlayManager>("[AudioManager]");
  // Made a child of the persistent manager, so that it lasts as long as the manager does.
  Static<State>().unowned = SceneObject::Create("Unowned", Instance()->Object());
  // Going through the setters clamps the stored values and passes them to both players.
  SetTotleVolume(RecordManager::GetFloatRecord(kSettings, "TotleVolume", 1));
  SetMusicVolume(RecordManager::GetFloatRecord(kSettings, "MusicVolume", 1));
  SetSFXVolume(RecordManager::GetFloatRecord(kSettings, "SFXVolume", 1));
}

Audio2DPlayer& AudioPlayManager::a2DPlayer() { return Static<State>().a2DPlayer; }
Audio3DPlayer& AudioPlayManager::a3DPlayer() { return Static<State>().a3DPlayer; }

void AudioPlayManager::Update() {
  const bool cleansUp = runTimeCount_ <= 0;
  // Unscaled time keeps the clean-up going while game time is slowed or stopped. At 0 or below,
  // both players are trimmed in this frame and the count starts again from 4 s.
  runTimeCount_ = cleansUp ? kCleanUpInterval : runTimeCount_ - Time::UnscaledDelta();
  for (AudioPlayerBase* player : Players()) {
    if (cleansUp) player->TrimSFX();
    // Fades follow the scaled time, unlike the clean-up, so they slow down and stop together with
    // the game.
    player->ForEach([](AudioEmitter& emitter) { emitter.StepFades(Time::Delta()); });
  }
}

float AudioPlayManager::TotleVolume() { return Static<State>().totleVolume; }
float AudioPlayManager::MusicVolume() { return Static<State>().musicVolume; }
float AudioPlayManager::SFXVolume() { return Static<State>().sfxVolume; }
void AudioPlayManager::SetTotleVolume(float volume) { SetVolume(&State::totleVolume, volume); }
void AudioPlayManager::SetMusicVolume(float volume) { SetVolume(&State::musicVolume, volume); }
void AudioPlayManager::SetSFXVolume(float volume) { SetVolume(&State::sfxVolume, volume); }

void AudioPlayManager::SaveVolume() {
  // Starts from the stored table, so that other records in it survive the saving.
  RecordTable settings = RecordManager::GetData(kSettings);
  settings.SetRecord("TotleVolume", TotleVolume());
  settings.SetRecord("MusicVolume", MusicVolume());
  settings.SetRecord("SFXVolume", SFXVolume());
  RecordManager::SaveData(kSettings, std::move(settings));
}

// Fetches the clip and drops the result; nothing starts to play.
void AudioPlayManager::LoadMusic(const std::string& name) { GetAudioClip(name); }

const std::string& AudioPlayManager::ClipName(AudioKey key) {
  return DataAudio::Instance()->GetContentByKeyAndType(key, AudioType::name);
}

void AudioPlayManager::PlaySFX2D(const std::string& name, bool nowPlay, float volumeScale) {
  // Passes nowPlay and leaves the delay at its default, while the 3D calls do the reverse.
  Emitter2D().PlaySFX({.name = name, .volumeScale = volumeScale, .nowPlay = nowPlay});
}

void AudioPlayManager::PauseSFXAll2D(bool isPause) { Emitter2D().PauseSFXAll(isPause); }

void AudioPlayManager::PlayMusic2D(const std::string& name, int channel, float volumeScale, bool isLoop, float fadeTime,
                                   float delay) {
  Emitter2D().Channel(channel).PlayMusic({name, volumeScale, isLoop, delay}, fadeTime);
}

void AudioPlayManager::PauseMusic2D(int channel, bool isPause, float fadeTime) {
  Emitter2D().Channel(channel).PauseMusic(isPause, fadeTime);
}

void AudioPlayManager::PauseMusicAll2D(bool isPause, float fadeTime) { Emitter2D().PauseMusicAll(isPause, fadeTime); }
void AudioPlayManager::StopMusic2D(int channel, float fadeTime) { Emitter2D().Channel(channel).StopMusic(fadeTime); }
void AudioPlayManager::StopMusicAll2D() { Emitter2D().StopMusicAll(); }

void AudioPlayManager::PlayMusic3D(ObjectArg owner, const std::string& name, int channel, float volumeScale,
                                   bool isLoop, float fadeTime, float delay) {
  // Channels belong to the owner's emitter, so the same channel number on two owners means two
  // separate pieces of music. The owner is dereferenced here and must not be null.
  EmitterOf(*owner).Channel(channel).PlayMusic({name, volumeScale, isLoop, delay}, fadeTime);
}

void AudioPlayManager::PauseMusic3D(ObjectArg owner, int channel, bool isPause, float fadeTime) {
  EmitterOf(*owner).Channel(channel).PauseMusic(isPause, fadeTime);
}

void AudioPlayManager::PauseMusicAll3D(bool isPause, float fadeTime) {
  // Both arguments are captured by value, and every emitter gets the same pause and fade.
  a3DPlayer().ForEach([=](AudioEmitter& emitter) { emitter.PauseMusicAll(isPause, fadeTime); });
}

void AudioPlayManager::StopMusic3D(ObjectArg owner, int channel, float fadeTime) {
  EmitterOf(*owner).Channel(channel).StopMusic(fadeTime);
}

// Stops all channels of this one owner, whereas StopMusicAll3D does so for every emitter of the 3D
// player.
void AudioPlayManager::StopMusicOneAll3D(ObjectArg owner) { EmitterOf(*owner).StopMusicAll(); }
void AudioPlayManager::StopMusicAll3D() { a3DPlayer().ForEach(&AudioEmitter::StopMusicAll); }
void AudioPlayManager::ReleaseMusic3D(ObjectArg owner) { EmitterOf(*owner).ReleaseMusic(); }
void AudioPlayManager::ReleaseMusicAll3D() { a3DPlayer().ForEach(&AudioEmitter::ReleaseMusic); }

void AudioPlayManager::PlaySFX3D(ObjectArg owner, const std::string& name, float delay, float volumeScale) {
  EmitterOf(*owner).PlaySFX({.name = name, .volumeScale = volumeScale, .delay = delay});
}

// The mixer does not place sounds, so every position is heard alike.
void AudioPlayManager::PlaySFX3D(Vec2 /*position*/, const std::string& name, float delay, float volumeScale) {
  // These sounds share the emitter of the one host that Init creates, so they cannot be released
  // one place at a time.
  PlaySFX3D(Static<State>().unowned, name, delay, volumeScale);
}

void AudioPlayManager::PauseSFXAll3D(bool isPause) {
  a3DPlayer().ForEach([=](AudioEmitter& emitter) { emitter.PauseSFXAll(isPause); });
}

void AudioPlayManager::ReleaseSFX3D(ObjectArg owner) { EmitterOf(*owner).ReleaseSFX(); }
void AudioPlayManager::ReleaseSFXAll3D() { a3DPlayer().ForEach(&AudioEmitter::ReleaseSFX); }

}  // namespace qm
