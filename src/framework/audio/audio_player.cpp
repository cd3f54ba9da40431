/*
 * Plays sounds on sources created under a host object. A request goes from a player to the emitter
 * of one host and on to one asset, which owns its source and holds at most one fade. Music keeps
 * an asset for each channel number, while effects reuse an idle source or add another. Fades
 * advance in StepFade, and a pause, a stop or a switch of music normally reaches the source there,
 * once the fade is silent.
 */
#include "framework/audio/audio_player.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/resource_manager.h"

namespace qm {

namespace {

constexpr double kRepeatGuard = 0.3005;  // 300 ms, and whatever rounds to it
// StepFade divides by the fade time, so zero is raised to this. A frame of 0.016 s then gives a
// step of 16000 times the target volume, which ends the fade in one step.
constexpr float kShortestFade = 1e-6f;
constexpr int kFewestSources = 5;
constexpr int kMostSources = 100;

struct Library {
  std::map<std::string, const Clip*> clips;
  std::map<std::string, double> lastStarts;
};

// Only an accepted start is recorded, so refused requests don't prolong the guard: after a start
// at 0 s, one at 0.2 s is refused and one at 0.31 s passes.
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
  // A null result stays in the map as well, so a clip that failed to load is not tried again.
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
  // The reference may already be empty here, for instance when the host was destroyed first.
  if (source_) source_->Object().Destroy();
}

void AudioAsset::SetTotleVolume(float volume) {
  totleVolume_ = volume;
  // A running fade is only ever lowered to the new target. At 0.6, a target of 0.4 pulls it down
  // at once, while a target of 0.8 leaves it to go on from 0.6.
  if (fade_) fade_->tempVolume = std::min(fade_->tempVolume, TargetVolume());
  ApplyVolume();
}

void AudioAsset::ApplyVolume() { source_->SetVolume(fade_ ? fade_->tempVolume : TargetVolume()); }

// The state is checked first so that a paused sound keeps its source and is neither reused nor
// trimmed. The source is asked as well because a clip that runs out leaves the state at Playing.
bool AudioAsset::IsStopped() const { return state_ != AudioPlayState::Pause && !source_->IsPlaying(); }

void AudioAsset::PlayClip(const AudioRequest& request) {
  if (!request.nowPlay && !PassesRepeatGuard(request.name)) return;
  assetName_ = request.name;
  volumeScale_ = Clamp01(request.volumeScale);
  source_->SetClip(GetAudioClip(request.name));
  source_->SetLoop(request.isLoop);
  if (source_->GetClip()) {
    // PauseMusic may have left the source paused, so that is undone before the new start.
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

// Asking for the clip the channel already has keeps its present scale and loop setting and fades
// in from the present volume. Another clip waits for a playing one to fade out, and otherwise
// starts from silence.
void AudioAsset::PlayMusic(const AudioRequest& request, float fadeTime) {
  fade_.reset();  // a switch that is still waiting must not come after this request
  if (assetName_ == request.name) {
    StartFade({VolumeFadeType::FadeIn, fadeTime});
    PlayClip({request.name, volumeScale_, source_->Loop(), 0, /*nowPlay=*/true});
  } else if (state_ == AudioPlayState::Playing) {
    // The callback may hold this because assets can't be copied or moved and stay in their map
    // node. The delay goes to the source as well as to the fade, so both wait for the same time.
    StartFade({VolumeFadeType::FadeOut2In, fadeTime, request.delay, [this, request] { PlayClip(request); }});
  } else {
    // StartFade takes its starting volume from the source, so the source has to be silenced first.
    source_->SetVolume(0);
    StartFade({VolumeFadeType::FadeIn, fadeTime, request.delay});
    PlayClip(request);
  }
}

void AudioAsset::PauseMusic(bool isPause, float fadeTime) {
  if (isPause && state_ == AudioPlayState::Playing) {
    StartFade(
        {.fadeType = VolumeFadeType::FadeOut, .fadeTime = fadeTime, .onSilent = [this] { source_->SetPaused(true); }});
    // This must follow StartFade, which may finish a waiting switch through PlayClip and so set
    // the state to Playing.
    state_ = AudioPlayState::Pause;
  } else if (!isPause && state_ == AudioPlayState::Pause) {
    // If the fade-out is still running, StartFade first carries out its pending pause. Unpausing
    // before that would leave the source paused.
    StartFade({VolumeFadeType::FadeIn, fadeTime});
    PauseAtOnce(false);
  }
}

void AudioAsset::StopMusic(float fadeTime) {
  Debug::Log("StopMusicControl Stop");
  StartFade({.fadeType = VolumeFadeType::FadeOut, .fadeTime = fadeTime, .onSilent = [this] {
               Debug::Warning("StopMusicControl Stop fade CallBack");
               source_->Stop();
             }});
  // The state changes before the sound has faded, so a different clip requested meanwhile drops
  // the rest of the fade-out and comes in from silence.
  state_ = AudioPlayState::Stop;
}

void AudioAsset::StartFade(VolumeFadeData fade) {
  if (fade_ && fade_->onSilent) fade_->onSilent();  // a fade that is replaced counts as finished
  using enum VolumeFadeStateType;
  // The delay comes first only for a plain fade-in. FadeOut2In reaches it after the silence.
  const VolumeFadeStateType wayIn = fade.delayTime > 0 ? Delay : FadeIn;
  fade.fadeState = fade.fadeType == VolumeFadeType::FadeIn ? wayIn : FadeOut;
  fade.fadeTime = std::max(fade.fadeTime, kShortestFade);
  fade.tempVolume = source_->Volume();
  fade_ = std::move(fade);
}

void AudioAsset::StepFade(float seconds) {
  using enum VolumeFadeStateType;
  if (!fade_) return;
  VolumeFadeData& fade = *fade_;
  // With a target of 0.8, a fade time of 0.5 s and a frame of 0.02 s the step is 0.032: 25 frames
  // from full volume to silence, and 13 back at the double step.
  const float step = seconds * TargetVolume() / fade.fadeTime;
  if (fade.fadeState == FadeOut) {
    fade.tempVolume = std::max(fade.tempVolume - step, 0.f);
    if (fade.tempVolume == 0) {
      fade.fadeState = fade.fadeType == VolumeFadeType::FadeOut2In ? Delay : Complete;
      // The callback is cleared before it runs, so that a fade replacing this one later can't run
      // it again. Every fade that goes out needs one, since calling an empty std::function throws.
      std::exchange(fade.onSilent, nullptr)();
    }
  } else if (fade.fadeState == Delay) {
    fade.delayTime -= seconds;
    if (fade.delayTime <= 0) fade.fadeState = FadeIn;
  } else {
    fade.tempVolume = std::min(fade.tempVolume + 2 * step, TargetVolume());
    if (fade.tempVolume == TargetVolume()) fade.fadeState = Complete;
  }
  // The volume is applied before a finished fade is dropped. The other way round, a completed
  // fade-out would jump back to the target volume.
  ApplyVolume();
  if (fade.fadeState == Complete) fade_.reset();
}

AudioEmitter::AudioEmitter(SceneObject& host, float musicVolume, float sfxVolume)
    : host_(host), musicVolume_(musicVolume), sfxVolume_(sfxVolume) {}

void AudioEmitter::SetVolumes(float musicVolume, float sfxVolume) {
  musicVolume_ = musicVolume;
  sfxVolume_ = sfxVolume;
  for (auto& [channel, asset] : music_) asset.SetTotleVolume(musicVolume);
  for (AudioAsset& asset : effects_) asset.SetTotleVolume(sfxVolume);
}

void AudioEmitter::StepFades(float seconds) {
  // Effects are left out because they start and pause without fades.
  for (auto& [channel, asset] : music_) asset.StepFade(seconds);
}

AudioAsset& AudioEmitter::Channel(int channel) {
  return music_.try_emplace(channel, *host_, musicVolume_).first->second;
}

void AudioEmitter::PauseMusicAll(bool isPause, float fadeTime) {
  for (auto& [channel, asset] : music_) asset.PauseMusic(isPause, fadeTime);
}

void AudioEmitter::StopMusicAll() {
  // A time of 0 still goes through a fade, so the sources stop at the next StepFade and not within
  // this call.
  for (auto& [channel, asset] : music_) asset.StopMusic(0);
}

void AudioEmitter::PlaySFX(const AudioRequest& request) {
  const auto idle = std::ranges::find_if(effects_, &AudioAsset::IsStopped);
  (idle != effects_.end() ? *idle : effects_.emplace_back(*host_, sfxVolume_)).PlayClip(request);
}

void AudioEmitter::PauseSFXAll(bool isPause) {
  for (AudioAsset& asset : effects_) asset.PauseAtOnce(isPause);
}

// Idle sources go from the front of the list, and busy ones stay even above the limit: with 14
// sources, 3 of them idle, and a limit of 10, 11 remain.
void AudioEmitter::TrimSFX(size_t kept) {
  for (auto asset = effects_.begin(); asset != effects_.end() && effects_.size() > kept;) {
    asset = asset->IsStopped() ? effects_.erase(asset) : std::next(asset);
  }
}

void AudioPlayerBase::SetMusicVolume(float volume) {
  musicVolume_ = volume;
  ApplyVolumes();
}

void AudioPlayerBase::SetSFXVolume(float volume) {
  sfxVolume_ = volume;
  ApplyVolumes();
}

void AudioPlayerBase::ApplyVolumes() {
  ForEach([this](AudioEmitter& emitter) { emitter.SetVolumes(musicVolume_, sfxVolume_); });
}

void AudioPlayerBase::SetMaxSFXAudioAssetNum(int count) {
  maxSFXAudioAssetNum_ = std::clamp(count, kFewestSources, kMostSources);
}

void AudioPlayerBase::TrimSFX() {
  ForEach([this](AudioEmitter& emitter) { emitter.TrimSFX(maxSFXAudioAssetNum_); });
}

void AudioPlayerBase::ForEach(const std::function<void(AudioEmitter&)>& action) {
  // Emitters whose host is gone are removed first, so an action doesn't start on one of them.
  emitters_.remove_if([](const AudioEmitter& emitter) { return !emitter.Host(); });
  for (AudioEmitter& emitter : emitters_) action(emitter);
}

// The list keeps the returned reference valid while others are added, until ForEach finds the host
// gone.
AudioEmitter& AudioPlayerBase::EmitterOf(SceneObject& host) {
  const auto found = std::ranges::find(emitters_, Ref<SceneObject>(host), &AudioEmitter::Host);
  return found != emitters_.end() ? *found : emitters_.emplace_back(host, musicVolume_, sfxVolume_);
}

// This needs the manager to have published itself, since its object is the host.
AudioEmitter& Audio2DPlayer::Emitter() { return EmitterOf(AudioPlayManager::Instance()->Object()); }

}  // namespace qm
