#include "framework/audio/audio_player.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "framework/core/resource_manager.h"

namespace qm {

namespace {

constexpr double kRepeatGuard = 0.3005;  // 300 ms, and whatever rounds to it
constexpr float kShortestFade = 1e-6f;

struct Library {
  std::map<std::string, const Clip*> clips;
  std::map<std::string, double> lastStarts;
};

bool PassesRepeatGuard(const std::string& name) {
  const double now = Time::UnscaledNow();
  const auto [last, isFirst] = Static<Library>().lastStarts.try_emplace(name, now);
  if (!isFirst && now - last->second <= kRepeatGuard) return false;
  last->second = now;
  return true;
}

}  // namespace

const Clip* GetAudioClip(const std::string& name) {
  const auto [entry, isNew] = Static<Library>().clips.try_emplace(name);
  if (isNew) {
    entry->second = ResourceManager::Load<const Clip*>("Audio/" + name);
    if (!entry->second) Debug::Error("Can not find AudioClip:{}", name);
  }
  return entry->second;
}

AudioAsset::AudioAsset(SceneObject& host, float totleVolume)
    : source_(SceneObject::Create("Sound", host)->Add<AudioSource>()), totleVolume_(totleVolume) {
  ApplyVolume();
}

AudioAsset::~AudioAsset() {
  if (source_) source_->Object().Destroy();
}

void AudioAsset::SetTotleVolume(float volume) {
  totleVolume_ = volume;
  if (fade_) fade_->volume = std::min(fade_->volume, TargetVolume());
  ApplyVolume();
}

void AudioAsset::ApplyVolume() { source_->SetVolume(fade_ ? fade_->volume : TargetVolume()); }

bool AudioAsset::IsStopped() const { return state_ != AudioPlayState::Pause && !source_->IsPlaying(); }

void AudioAsset::PlayClip(const AudioRequest& request) {
  if (!request.nowPlay && !PassesRepeatGuard(request.name)) return;
  assetName_ = request.name;
  volumeScale_ = Clamp01(request.volumeScale);
  source_->SetClip(GetAudioClip(request.name));
  source_->SetLoop(request.isLoop);
  if (source_->GetClip()) {
    source_->SetPaused(false);
    source_->Play(request.delay);
    state_ = AudioPlayState::Playing;
  }
  ApplyVolume();
}

void AudioAsset::PauseAtOnce(bool isPause) {
  if (IsStopped()) return;
  source_->SetPaused(isPause);
  state_ = isPause ? AudioPlayState::Pause : AudioPlayState::Playing;
}

void AudioAsset::PlayMusic(const AudioRequest& request, float fadeTime) {
  fade_.reset();  // a switch that is still waiting must not come after this request
  if (assetName_ == request.name) {
    StartFade({.stage = Fade::Stage::In, .time = fadeTime});
    PlayClip({request.name, volumeScale_, source_->Loop(), 0, /*nowPlay=*/true});
  } else if (state_ == AudioPlayState::Playing) {
    StartFade({.stage = Fade::Stage::Out,
               .time = fadeTime,
               .delay = request.delay,
               .onSilent = [this, request] { PlayClip(request); },
               .comesBack = true});
  } else {
    source_->SetVolume(0);
    StartFade({.stage = Fade::Stage::Delay, .time = fadeTime, .delay = request.delay});
    PlayClip(request);
  }
}

void AudioAsset::PauseMusic(bool isPause, float fadeTime) {
  if (isPause && state_ == AudioPlayState::Playing) {
    StartFade({.stage = Fade::Stage::Out, .time = fadeTime, .onSilent = [this] { source_->SetPaused(true); }});
    state_ = AudioPlayState::Pause;
  } else if (!isPause && state_ == AudioPlayState::Pause) {
    StartFade({.stage = Fade::Stage::In, .time = fadeTime});
    PauseAtOnce(false);
  }
}

void AudioAsset::StopMusic(float fadeTime) {
  Debug::Log("StopMusicControl Stop");
  StartFade({.stage = Fade::Stage::Out, .time = fadeTime, .onSilent = [this] {
               Debug::Warning("StopMusicControl Stop fade CallBack");
               source_->Stop();
             }});
  state_ = AudioPlayState::Stop;
}

void AudioAsset::StartFade(Fade fade) {
  if (fade_ && fade_->onSilent) fade_->onSilent();  // a fade that is replaced counts as finished
  fade.time = std::max(fade.time, kShortestFade);
  fade.volume = source_->Volume();
  fade_ = std::move(fade);
}

void AudioAsset::StepFade(float seconds) {
  if (!fade_) return;
  const float step = seconds * TargetVolume() / fade_->time;
  switch (fade_->stage) {
    case Fade::Stage::Out:
      fade_->volume = std::max(fade_->volume - step, 0.f);
      ApplyVolume();
      if (fade_->volume > 0) return;
      std::exchange(fade_->onSilent, nullptr)();
      fade_->stage = Fade::Stage::Delay;
      if (!fade_->comesBack) fade_.reset();
      return;
    case Fade::Stage::Delay:
      fade_->delay -= seconds;
      if (fade_->delay <= 0) fade_->stage = Fade::Stage::In;
      return;
    case Fade::Stage::In:
      fade_->volume += 2 * step;
      if (fade_->volume >= TargetVolume()) fade_.reset();
      return ApplyVolume();
  }
}

AudioPlayer::AudioPlayer(SceneObject& host, float musicVolume, float sfxVolume)
    : host_(host), musicVolume_(musicVolume), sfxVolume_(sfxVolume) {}

void AudioPlayer::SetVolumes(float musicVolume, float sfxVolume) {
  musicVolume_ = musicVolume;
  sfxVolume_ = sfxVolume;
  for (auto& [channel, asset] : music_) asset.SetTotleVolume(musicVolume);
  for (AudioAsset& asset : effects_) asset.SetTotleVolume(sfxVolume);
}

void AudioPlayer::StepFades(float seconds) {
  for (auto& [channel, asset] : music_) asset.StepFade(seconds);
}

AudioAsset& AudioPlayer::Channel(int channel) {
  return music_.try_emplace(channel, *host_, musicVolume_).first->second;
}

void AudioPlayer::PauseMusicAll(bool isPause, float fadeTime) {
  for (auto& [channel, asset] : music_) asset.PauseMusic(isPause, fadeTime);
}

void AudioPlayer::StopMusicAll() {
  for (auto& [channel, asset] : music_) asset.StopMusic(0);
}

void AudioPlayer::PlaySFX(const AudioRequest& request) {
  const auto idle = std::ranges::find_if(effects_, &AudioAsset::IsStopped);
  (idle != effects_.end() ? *idle : effects_.emplace_back(*host_, sfxVolume_)).PlayClip(request);
}

void AudioPlayer::PauseSFXAll(bool isPause) {
  for (AudioAsset& asset : effects_) asset.PauseAtOnce(isPause);
}

void AudioPlayer::TrimSFX() {
  for (auto asset = effects_.begin(); asset != effects_.end() && effects_.size() > kMaxSFXAudioAssetNum;) {
    asset = asset->IsStopped() ? effects_.erase(asset) : std::next(asset);
  }
}

}  // namespace qm
