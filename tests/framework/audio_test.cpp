/*
 * Checks the audio manager by looking at the engine's sources: which clip is playing, how often
 * and how loud. Requests go in through AudioPlayManager, the music switch is flipped through
 * GameEntry, and stepped frames let fades and clean-up run. Most checks on volume therefore depend
 * on how much game time has passed since the last request.
 */
#include <algorithm>

#include "data/tables.h"
#include "engine/sound/audio_source.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/flow/game_entry.h"
#include "framework/framework_game.h"

namespace qm {
namespace {

std::vector<Ref<AudioSource>> Playing(AudioKey key) {
  std::vector<Ref<AudioSource>> found;
  for (const Ref<AudioSource>& source : Audio::Sources()) {
    if (source && source->IsPlaying() && source->GetClip()->path == "Audio/" + AudioPlayManager::ClipName(key)) {
      found.push_back(source);
    }
  }
  return found;
}

// If nothing plays the clip, at() throws and the test fails, so an expected volume of 0 also
// proves that the source is still running.
float VolumeOf(AudioKey key) { return Playing(key).at(0)->Volume(); }

TEST(Audio, GuardsAgainstRepeatsAndTrimsItsSources) {
  FrameworkGame game;
  AudioPlayManager::PlaySFX2D(AudioKey::ui_win);
  // A repeat is dropped after 18 frames and accepted after 19, which at 60 frames a second puts
  // the limit at 0.3 seconds.
  game.Step(18);
  AudioPlayManager::PlaySFX2D(AudioKey::ui_win);
  EXPECT_EQ(Playing(AudioKey::ui_win).size(), 1u);
  game.Step();
  AudioPlayManager::PlaySFX2D(AudioKey::ui_win);
  // These skip the guard against repeats: 1 + 1 + 10 makes 12.
  for (int extra = 0; extra < 10; ++extra) AudioPlayManager::PlaySFX2D(AudioKey::ui_win, /*nowPlay=*/true);
  EXPECT_EQ(Playing(AudioKey::ui_win).size(), 12u);
  game.Wait(9);
  // All 12 have ended, and the two beyond ten are removed.
  EXPECT_EQ(std::ranges::count_if(Audio::Sources(), [](auto& source) { return static_cast<bool>(source); }), 10);
}

TEST(Audio, MusicFadesOutBeforeTheNextFadesIn) {
  FrameworkGame game;
  AudioPlayManager::PlayMusic2D(AudioKey::bg_music_level);
  game.Wait(1);
  AudioPlayManager::PlayMusic2D(AudioKey::bg_music_game1);
  game.Wait(0.25f);
  // Half the volume after a quarter of a second means a fade of half a second.
  EXPECT_NEAR(VolumeOf(AudioKey::bg_music_level), 0.5f, 0.05f);
  game.WaitUntil(
      "the new tune", [] { return !Playing(AudioKey::bg_music_game1).empty(); }, 0.3f);
  EXPECT_EQ(VolumeOf(AudioKey::bg_music_game1), 0);
  game.Wait(0.3f);
  EXPECT_EQ(VolumeOf(AudioKey::bg_music_game1), 1);
}

TEST(Audio, TheLastRequestHoldsEvenWhenMutedHalfway) {
  FrameworkGame game;
  AudioPlayManager::PlayMusic2D(AudioKey::bg_music_level);
  game.Wait(1);
  AudioPlayManager::PlayMusic2D(AudioKey::bg_music_game1);
  game.Wait(0.2f);
  AudioPlayManager::PlayMusic2D(AudioKey::bg_music_level);
  game.Wait(1);
  EXPECT_EQ(VolumeOf(AudioKey::bg_music_level), 1);

  AudioPlayManager::PlayMusic2D(AudioKey::bg_music_game2);
  game.Wait(0.2f);
  // Flips the switch in the middle of the change; the new tune must still take over, but silently.
  GameEntry::SetMusic();
  game.Wait(1);
  EXPECT_EQ(VolumeOf(AudioKey::bg_music_game2), 0);
}

TEST(Audio, TheSwitchesSurviveARestart) {
  FrameworkGame game;
  GameEntry::SetMusic();
  game.Restart();
  EXPECT_FALSE(GameEntry::GetMusic());
  AudioPlayManager::PlayMusic2D(AudioKey::bg_music_level);
  AudioPlayManager::PlaySFX2D(AudioKey::ui_win);
  game.Wait(0.4f);
  EXPECT_EQ(VolumeOf(AudioKey::bg_music_level), 0);
  EXPECT_EQ(VolumeOf(AudioKey::ui_win), 1);
  // Switching on again works at once on the running source, with no fade to wait for.
  GameEntry::SetMusic();
  EXPECT_EQ(VolumeOf(AudioKey::bg_music_level), 1);
}

TEST(Audio, AnObjectsSoundsEndWithIt) {
  FrameworkGame game;
  const Ref<SceneObject> radio = SceneObject::Create("Radio");
  AudioPlayManager::PlayMusic3D(radio, AudioPlayManager::ClipName(AudioKey::bg_music_level));
  game.Step(2);
  EXPECT_EQ(Playing(AudioKey::bg_music_level).size(), 1u);
  radio->Destroy();
  game.Wait(1);
  EXPECT_THAT(Playing(AudioKey::bg_music_level), IsEmpty());
}

}  // namespace
}  // namespace qm
