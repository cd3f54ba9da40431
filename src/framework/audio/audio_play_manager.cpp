#include "framework/audio/audio_play_manager.h"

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
  Ref<SceneObject> root;
  Ref<SceneObject> unowned;  // the host of sounds that have only a place
  std::list<AudioPlayer> players;
};

// Those whose objects still exist.
std::list<AudioPlayer>& Players() {
  std::list<AudioPlayer>& players = Static<State>().players;
  players.remove_if([](const AudioPlayer& player) { return !player.Host(); });
  return players;
}

AudioPlayer& PlayerOf(SceneObject& host) {
  for (AudioPlayer& player : Players()) {
    if (player.Host().Get() == &host) return player;
  }
  const State& state = Static<State>();
  return Players().emplace_back(host, state.totleVolume * state.musicVolume, state.totleVolume * state.sfxVolume);
}

AudioPlayer& Player2D() { return PlayerOf(*Static<State>().root); }

void ForEach3D(const std::function<void(AudioPlayer&)>& action) {
  for (AudioPlayer& player : Players()) {
    if (player.Host() != Static<State>().root) action(player);
  }
}

void SetVolume(float State::*which, float volume) {
  State& state = Static<State>();
  state.*which = Clamp01(volume);
  for (AudioPlayer& player : Players()) {
    player.SetVolumes(state.totleVolume * state.musicVolume, state.totleVolume * state.sfxVolume);
  }
}

}  // namespace

void AudioPlayManager::Init() {
  State& state = Static<State>();
  state.root = CreatePersistent<AudioPlayManager>("[AudioManager]")->Object();
  state.unowned = SceneObject::Create("Unowned", state.root);
  SetTotleVolume(RecordManager::GetFloatRecord(kSettings, "TotleVolume", 1));
  SetMusicVolume(RecordManager::GetFloatRecord(kSettings, "MusicVolume", 1));
  SetSFXVolume(RecordManager::GetFloatRecord(kSettings, "SFXVolume", 1));
}

void AudioPlayManager::Update() {
  const bool cleansUp = runTimeCount_ <= 0;
  runTimeCount_ = cleansUp ? kCleanUpInterval : runTimeCount_ - Time::UnscaledDelta();
  for (AudioPlayer& player : Players()) {
    if (cleansUp) player.TrimSFX();
    player.StepFades(Time::Delta());
  }
}

float AudioPlayManager::TotleVolume() { return Static<State>().totleVolume; }
float AudioPlayManager::MusicVolume() { return Static<State>().musicVolume; }
float AudioPlayManager::SFXVolume() { return Static<State>().sfxVolume; }
void AudioPlayManager::SetTotleVolume(float volume) { SetVolume(&State::totleVolume, volume); }
void AudioPlayManager::SetMusicVolume(float volume) { SetVolume(&State::musicVolume, volume); }
void AudioPlayManager::SetSFXVolume(float volume) { SetVolume(&State::sfxVolume, volume); }

void AudioPlayManager::SaveVolume() {
  RecordTable settings = RecordManager::GetData(kSettings);
  settings.SetRecord("TotleVolume", TotleVolume());
  settings.SetRecord("MusicVolume", MusicVolume());
  settings.SetRecord("SFXVolume", SFXVolume());
  RecordManager::SaveData(kSettings, std::move(settings));
}

void AudioPlayManager::LoadMusic(const std::string& name) { GetAudioClip(name); }

const std::string& AudioPlayManager::ClipName(AudioKey key) {
  return DataAudio::Instance()->GetContentByKeyAndType(key, AudioType::name);
}

void AudioPlayManager::PlaySFX2D(const std::string& name, bool nowPlay, float volumeScale) {
  Player2D().PlaySFX({.name = name, .volumeScale = volumeScale, .nowPlay = nowPlay});
}

void AudioPlayManager::PauseSFXAll2D(bool isPause) { Player2D().PauseSFXAll(isPause); }

void AudioPlayManager::PlayMusic2D(const std::string& name, int channel, float volumeScale, bool isLoop, float fadeTime,
                                   float delay) {
  Player2D().Channel(channel).PlayMusic({name, volumeScale, isLoop, delay}, fadeTime);
}

void AudioPlayManager::PauseMusic2D(int channel, bool isPause, float fadeTime) {
  Player2D().Channel(channel).PauseMusic(isPause, fadeTime);
}

void AudioPlayManager::PauseMusicAll2D(bool isPause, float fadeTime) { Player2D().PauseMusicAll(isPause, fadeTime); }
void AudioPlayManager::StopMusic2D(int channel, float fadeTime) { Player2D().Channel(channel).StopMusic(fadeTime); }
void AudioPlayManager::StopMusicAll2D() { Player2D().StopMusicAll(); }

void AudioPlayManager::PlayMusic3D(ObjectArg owner, const std::string& name, int channel, float volumeScale,
                                   bool isLoop, float fadeTime, float delay) {
  PlayerOf(*owner).Channel(channel).PlayMusic({name, volumeScale, isLoop, delay}, fadeTime);
}

void AudioPlayManager::PauseMusic3D(ObjectArg owner, int channel, bool isPause, float fadeTime) {
  PlayerOf(*owner).Channel(channel).PauseMusic(isPause, fadeTime);
}

void AudioPlayManager::PauseMusicAll3D(bool isPause, float fadeTime) {
  ForEach3D([=](AudioPlayer& player) { player.PauseMusicAll(isPause, fadeTime); });
}

void AudioPlayManager::StopMusic3D(ObjectArg owner, int channel, float fadeTime) {
  PlayerOf(*owner).Channel(channel).StopMusic(fadeTime);
}

void AudioPlayManager::StopMusicOneAll3D(ObjectArg owner) { PlayerOf(*owner).StopMusicAll(); }
void AudioPlayManager::StopMusicAll3D() { ForEach3D(&AudioPlayer::StopMusicAll); }
void AudioPlayManager::ReleaseMusic3D(ObjectArg owner) { PlayerOf(*owner).ReleaseMusic(); }
void AudioPlayManager::ReleaseMusicAll3D() { ForEach3D(&AudioPlayer::ReleaseMusic); }

void AudioPlayManager::PlaySFX3D(ObjectArg owner, const std::string& name, float delay, float volumeScale) {
  PlayerOf(*owner).PlaySFX({.name = name, .volumeScale = volumeScale, .delay = delay});
}

// The mixer does not place sounds, so every position is heard alike.
void AudioPlayManager::PlaySFX3D(Vec2 /*position*/, const std::string& name, float delay, float volumeScale) {
  PlaySFX3D(Static<State>().unowned, name, delay, volumeScale);
}

void AudioPlayManager::PauseSFXAll3D(bool isPause) {
  ForEach3D([=](AudioPlayer& player) { player.PauseSFXAll(isPause); });
}

void AudioPlayManager::ReleaseSFX3D(ObjectArg owner) { PlayerOf(*owner).ReleaseSFX(); }
void AudioPlayManager::ReleaseSFXAll3D() { ForEach3D(&AudioPlayer::ReleaseSFX); }

}  // namespace qm
