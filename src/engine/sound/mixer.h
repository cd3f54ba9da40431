// Makes the audio device follow the game's audio sources. Without a device it says so in one line and does nothing.
#pragma once

#include <map>
#include <vector>

#include "engine/sound/audio_source.h"

struct Mix_Chunk;

namespace qm {

class Mixer {
 public:
  Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  // After every frame. While silenced, everything holds where it is.
  void Follow(bool silenced);

 private:
  struct Channel {
    Ref<AudioSource> source;
    int playCount = 0;
  };

  Mix_Chunk* Decode(const Clip& clip);

  bool open_ = false;
  std::vector<Channel> channels_;
  std::map<const Clip*, Mix_Chunk*> chunks_;
};

}  // namespace qm
