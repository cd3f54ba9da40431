/*
 * Picks the sound effect for a piece that is removed or knocked down a stage, using its candyType.
 * Elements are looked up in one of two tables, and a type with no entry stays silent. Plain
 * colours skip the tables when removed: the board's removeIndex chooses a note from a scale of
 * twelve. That counter is shared with the board; it is put back to 1 here when it falls outside
 * the scale, but is not advanced.
 */
#include "board/scene/piece/piece_sounds.h"

#include <span>

#include "board/rules/game_manage.h"
#include "framework/audio/audio_play_manager.h"

namespace qm {

namespace {

using enum AudioKey;

struct TypeSound {
  int candyType;
  AudioKey sound;
};

// Wave 1 plays the first entry and wave 12 the last, so the order is the tune.
constexpr std::array kCascade{combo_sound1, combo_sound2, combo_sound3, combo_sound4,  combo_sound5,  combo_sound6,
                              combo_sound7, combo_sound8, combo_sound9, combo_sound10, combo_sound11, combo_sound12};

constexpr TypeSound kRemoveSounds[] = {{kColourBallType, magic_self_blast},
                                       {10, obj_bear},
                                       {21, cookie_1},
                                       {31, obstacle_heart_pie},
                                       {41, obj_waffle_collect},
                                       {43, obj_fishbox},
                                       {46, obj_fishbox},
                                       {49, obj_honeypot}};

// A type can be in both tables with different sounds: 43 plays obj_fishbox when it goes, but
// obj_fishbox_2 when a box is knocked down to it.
constexpr TypeSound kStageSounds[] = {{7, obj_bear},
                                      {8, obj_bear},
                                      {9, obj_bear},
                                      {22, cookie_1},
                                      {23, cookie_1},
                                      {24, obj_cookie},
                                      {32, obstacle_heart_pie},
                                      {43, obj_fishbox_2},
                                      {44, obj_fishbox_3},
                                      {46, obj_fishbox_2},
                                      {47, obj_fishbox_3},
                                      {49, obj_honeypot_2}};

void Play(std::span<const TypeSound> sounds, int candyType) {
  for (const TypeSound& entry : sounds) {
    // The search goes on after a match, so a type listed twice would play both sounds.
    if (entry.candyType == candyType) AudioPlayManager::PlaySFX2D(entry.sound);
  }
}

}  // namespace

void PlayRemoveSound(int candyType) {
  if (candyType >= kColourCount) return Play(kRemoveSounds, candyType);
  // A reference, so the reset below changes the board's own counter.
  int& wave = Board().removeIndex;
  const bool onScale = wave >= 1 && wave <= std::ssize(kCascade);
  // Wave 0 or 13 plays the last note, and the counter then returns to 1.
  AudioPlayManager::PlaySFX2D(onScale ? kCascade[wave - 1] : kCascade.back());
  if (!onScale) wave = 1;  // the score's multiplier starts over with the tune
}

void PlayStageSound(int candyType) { Play(kStageSounds, candyType); }

}  // namespace qm
