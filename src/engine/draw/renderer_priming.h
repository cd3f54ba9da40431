// Draws each kind of call that frames make once, before the first frame, and clears it away again: a renderer that
// draws on the processor builds its code for a kind the first time, which would otherwise stall a frame that shows it.
#pragma once

#include <SDL.h>

#include <span>

namespace qm {

// With each of these blendings, on the screen and into a picture of the output's size, and that picture's copy.
void Prime(SDL_Renderer* renderer, std::span<const SDL_BlendMode> blends);

}  // namespace qm
