/*
 * Runs Prime on an SDL software renderer that draws into a 300 by 200 surface, once for each list
 * of blend modes, and reads the surface's bytes afterwards to find what was left there.
 */
#include "engine/draw/renderer_priming.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace qm {
namespace {

// Priming draws on the screen and into a picture of its size; what it leaves is the screen, as the target, cleared.
TEST(RendererPriming, LeavesTheScreenClearAndItsTarget) {
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  const std::vector<std::vector<SDL_BlendMode>> blendings{{SDL_BLENDMODE_NONE, premultiplied},
                                                          {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}};
  for (const std::vector<SDL_BlendMode>& blends : blendings) {
    // Declared before the renderer so that it is freed after it: the renderer draws into this
    // surface until it is destroyed.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                          SDL_DestroyRenderer);
    // The clear is expected in this colour, so it is set before priming; a stroke left over would
    // differ from it in red, green or blue.
    SDL_SetRenderDrawColor(renderer.get(), 20, 40, 60, 255);
    Prime(renderer.get(), blends);
    EXPECT_EQ(SDL_GetRenderTarget(renderer.get()), nullptr);
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    int other = 0;
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) {
        // Rows are stepped by the pitch, in bytes, as a row may be longer than its pixels.
        const Uint8* pixel = pixels + static_cast<ptrdiff_t>(y) * surface->pitch + static_cast<ptrdiff_t>(x) * 4;
        other += pixel[0] != 20 || pixel[1] != 40 || pixel[2] != 60;
      }
    }
    EXPECT_EQ(other, 0) << "pixels left by priming, with " << blends.size() << " blendings";
  }
}

}  // namespace
}  // namespace qm
