// The steps that bring a game to where a gallery picture is taken: the player's progress, and the way there through
// the same input as a player.
#pragma once

#include "playtest/game_driver.h"

namespace qm::gallery {

// Sends a player who has completed that many levels, and has heard the story so far, to the map. This first entry of
// the run offers the sign-in if today's is still to be claimed.
void EnterMapOnFirstEntry(GameDriver& game, int completed);
// The map, once it takes taps, with today's sign-in claimed.
void GoToMap(GameDriver& game, int completed);
// Sends the player to the map on a later entry, with the story of the present level still to be told.
void GoToMapWithStory(GameDriver& game, int completed);
// The board of the level, once it takes a swap.
void GoToBoard(GameDriver& game, int level);
// Makes that many moves, each the one that the player's eye would fall on first, and waits for the board to settle.
void PlayMoves(GameDriver& game, int moves);
// Plays the level until it is won; fails if the bot loses it.
void WinLevel(GameDriver& game, int level);
// Leaves the board with one move, and spends it.
void SpendLastMove(GameDriver& game);

}  // namespace qm::gallery
