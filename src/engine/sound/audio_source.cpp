/*
 * Moves each source along by the game's unscaled time, and keeps the pause flag and the source
 * list that all sources share.
 */
#include "engine/sound/audio_source.h"

#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace qm {
namespace {

struct Listener {
  bool paused = false;
  std::vector<Ref<AudioSource>> sources;
};

}  // namespace

void AudioSource::Awake() {
  auto& sources = Static<Listener>().sources;
  // Entries of vanished sources are dropped only here, so readers of the list must expect null
  // ones.
  std::erase(sources, nullptr);
  sources.emplace_back(this);
}

void AudioSource::SetClip(const Clip* clip) {
  Stop();
  clip_ = clip;
}

void AudioSource::Play(float delaySeconds) {
  playing_ = clip_ != nullptr;
  paused_ = false;
  // A delay of 0.5 starts at -0.5 and reaches the clip's start at 0.
  position_ = -delaySeconds;
  ++playCount_;
}

void AudioSource::Animate() {
  if (!IsPlaying() || Audio::Paused()) return;
  position_ += Time::UnscaledDelta();
  if (!loop_ && position_ >= clip_->seconds) playing_ = false;
}

void Audio::SetPaused(bool paused) { Static<Listener>().paused = paused; }

bool Audio::Paused() { return Static<Listener>().paused; }

const std::vector<Ref<AudioSource>>& Audio::Sources() { return Static<Listener>().sources; }

}  // namespace qm
