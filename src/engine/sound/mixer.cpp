#include "engine/sound/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>

#include "engine/core/debug.h"

namespace qm {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 48;

// On a machine without a sound card, ALSA writes a screenful of its own errors while SDL looks for one. Its error
// handler is set to drop them while the device is opened, through the same library that SDL loads by name, so the
// game needs nothing more than SDL does. Whether a device opens is not touched: a card or a sound server still plays.
class QuietAlsa {
 public:
  QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_NOW)) { SetHandler(&Drop); }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;
  ~QuietAlsa() {
    SetHandler(nullptr);  // ALSA's own, for whatever goes wrong once the device plays
    if (library_) dlclose(library_);
  }

 private:
  using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

  static void Drop(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                   ...) {}

  void SetHandler(Handler handler) const {
    if (!library_) return;
    if (void* set = dlsym(library_, "snd_lib_error_set_handler")) reinterpret_cast<int (*)(Handler)>(set)(handler);
  }

  void* library_;
};

}  // namespace

Mixer::Mixer() {
  {
    const QuietAlsa quiet;
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
  }
  if (open_) {
    channels_.resize(Mix_AllocateChannels(kChannels));
  } else {
    Debug::Tell(fmt::format("there is no sound device, so the game plays without sound ({})", SDL_GetError()));
  }
}

Mixer::~Mixer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (const auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::Decode(const Clip& clip) {
  const auto [entry, isNew] = chunks_.try_emplace(&clip);
  if (isNew) entry->second = Mix_LoadWAV(clip.file.c_str());
  if (isNew && !entry->second) Debug::Report(fmt::format("the clip {} cannot be read: {}", clip.path, Mix_GetError()));
  return entry->second;
}

void Mixer::Follow(bool silenced) {
  const auto volumeOf = [](const AudioSource& source) { return static_cast<int>(source.volume_ * MIX_MAX_VOLUME); };

  for (int i = 0; i < std::ssize(channels_); ++i) {
    Channel& channel = channels_[i];
    const AudioSource* source = channel.source.Get();
    // The device lags the game's clock a little, so a clip that has run its length is left to ring out.
    const bool stopped =
        source && !source->playing_ && (source->loop_ || !source->clip_ || source->position_ < source->clip_->seconds);
    if (!source || stopped || source->playCount_ != channel.playCount) {
      if (Mix_Playing(i)) Mix_HaltChannel(i);
      channel = {};
      continue;
    }
    Mix_Volume(i, volumeOf(*source));
    const bool held = silenced || source->paused_ || Audio::Paused();
    if (held != (Mix_Paused(i) != 0)) held ? Mix_Pause(i) : Mix_Resume(i);
    if (!source->playing_ && !Mix_Playing(i)) channel = {};
  }
  if (silenced || Audio::Paused()) return;

  for (const Ref<AudioSource>& source : Audio::Sources()) {
    if (!source || !source->IsPlaying() || source->position_ < 0) continue;
    if (std::ranges::count(channels_, source, &Channel::source) > 0) continue;
    const auto channel = std::ranges::find_if(channels_, [](const Channel& candidate) { return !candidate.source; });
    if (channel == channels_.end()) return;
    *channel = {source, source->playCount_};
    const auto index = static_cast<int>(channel - channels_.begin());
    Mix_Volume(index, volumeOf(*source));
    if (Mix_Chunk* chunk = Decode(*source->clip_)) Mix_PlayChannel(index, chunk, source->loop_ ? -1 : 0);
  }
}

}  // namespace qm
