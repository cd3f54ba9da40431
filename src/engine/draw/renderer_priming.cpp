#include "engine/draw/renderer_priming.h"

#include <array>
#include <bit>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace qm {
namespace {

// Larger than the tiles that a renderer drawing on the processor works in, in output pixels.
constexpr int kPrimingSide = 128;

}  // namespace

// A renderer that draws on the processor builds the code for each kind of call the first time it is drawn: tens of
// milliseconds apiece, or a few once it has them stored on the disk, which would otherwise fall on the frame in which a
// scene or a window first shows. A kind is its blending, whether it has a texture, whether that texture's sides are
// powers of two, and whether it draws on the screen or into a picture; and the copy of the still picture. Each is drawn
// here once, with a quad larger than the renderer's tiles and a texture larger than a few of them, which it treats
// apart, and then cleared away, before the first frame.
void Prime(SDL_Renderer* renderer, std::span<const SDL_BlendMode> blends) {
  using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
  const auto make = [&](int width, int height, int access) {
    return Texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, access, width, height), &SDL_DestroyTexture);
  };
  const std::vector<Uint32> white((kPrimingSide + 1) * (kPrimingSide + 1), 0xffffffff);
  std::vector<Texture> pictures;
  for (const auto& [width, height] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
    pictures.push_back(make(kPrimingSide + width, kPrimingSide + height, SDL_TEXTUREACCESS_STATIC));
    SDL_SetTextureScaleMode(pictures.back().get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(pictures.back().get(), nullptr, white.data(),
                      (kPrimingSide + width) * static_cast<int>(sizeof(Uint32)));
  }
  // The still picture is as large as the output.
  glm::ivec2 output{};
  SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
  const auto side = [](int length) {
    return kPrimingSide + (std::has_single_bit(static_cast<unsigned>(length)) ? 0 : 1);
  };
  const Texture still = make(side(output.x), side(output.y), SDL_TEXTUREACCESS_TARGET);
  constexpr auto kSide = static_cast<float>(kPrimingSide);
  constexpr SDL_Color kWhite{255, 255, 255, 255};
  constexpr std::array<SDL_Vertex, 6> kQuad{{{{0, 0}, kWhite, {0, 0}},
                                             {{kSide, 0}, kWhite, {1, 0}},
                                             {{kSide, kSide}, kWhite, {1, 1}},
                                             {{0, 0}, kWhite, {0, 0}},
                                             {{kSide, kSide}, kWhite, {1, 1}},
                                             {{0, kSide}, kWhite, {0, 1}}}};
  const auto draw = [&](SDL_Texture* texture, SDL_BlendMode blend) {
    if (texture) SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_RenderGeometry(renderer, texture, kQuad.data(), static_cast<int>(kQuad.size()), nullptr, 0);
  };
  const bool intoPicture = still && SDL_RenderTargetSupported(renderer);
  for (const bool picture : {false, true}) {
    if (picture && (!intoPicture || SDL_SetRenderTarget(renderer, still.get()) != 0)) break;
    for (const SDL_BlendMode blend : blends) {
      draw(nullptr, blend);
      for (const Texture& texture : pictures) draw(texture.get(), blend);
    }
    SDL_RenderClear(renderer);
  }
  if (intoPicture) {
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureScaleMode(still.get(), SDL_ScaleModeNearest);
    draw(still.get(), SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer);
  }
  SDL_RenderFlush(renderer);
}

}  // namespace qm
