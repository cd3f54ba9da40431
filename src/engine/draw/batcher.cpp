#include "engine/draw/batcher.h"

#include <cmath>
#include <glm/common.hpp>
#include <utility>

#include "engine/core/environment.h"
#include "engine/draw/renderer_priming.h"

namespace qm {
namespace {

// Glyphs are rasterised a little finer than the output, since they are drawn at fractional positions.
constexpr float kGlyphOversampling = 1.4f;
// Opaque pictures smaller than this share of the screen are blended all the same (see Add).
constexpr float kLeastUnblendedShare = 1.f / 16;
// How far back a quad looks for a batch of its own texture to join.
constexpr size_t kBatchesLookedBack = 32;
// Blending premultiplied colour, the destination keeps what the source's opacity leaves of it; a source of no opacity
// adds its colour.
const SDL_BlendMode kPremultiplied =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

// Leaves out the clear margin of a picture, which would cost as much to fill as what shows. False when nothing is left.
bool TrimToInk(Quad& quad, const Rect& ink) {
  const std::array<Vec2, 4>& uv = quad.uv;
  const bool upright = uv[0].y == uv[1].y && uv[2].y == uv[3].y && uv[0].x == uv[3].x && uv[1].x == uv[2].x;
  const Rect spanned{uv[0], uv[2]};
  if (!upright || spanned.Empty() || quad.corners[2] == quad.corners[3]) return true;  // a triangle, or turned
  const Rect kept = spanned.Intersection(ink);
  if (kept.Empty()) return false;
  if (kept == spanned) return true;

  const Vec2 from = (kept.min - spanned.min) / spanned.Size();
  const Vec2 to = (kept.max - spanned.min) / spanned.Size();
  const Vec2 origin = quad.corners[0];
  const Vec2 across = quad.corners[1] - origin;
  const Vec2 up = quad.corners[3] - origin;
  const auto at = [&](Vec2 share) { return origin + across * share.x + up * share.y; };
  quad.corners = {at(from), at({to.x, from.y}), at(to), at({from.x, to.y})};
  quad.uv = {kept.min, {kept.max.x, kept.min.y}, kept.max, {kept.min.x, kept.max.y}};
  return true;
}

std::array<Corner, 4> Place(const Quad& quad, const TextureStore::Region& region) {
  std::array<Corner, 4> corners;
  if (quad.glyph.code == 0) {
    for (size_t i = 0; i < corners.size(); ++i)
      corners[i] = {quad.corners[i], region.uvOrigin + quad.uv[i] * region.uvSpan};
    return corners;
  }
  const Affine square{quad.corners[1] - quad.corners[0], quad.corners[3] - quad.corners[0], quad.corners[0]};
  std::ranges::transform(std::array<Vec2, 4>{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, corners.begin(), [&](Vec2 at) {
    return Corner{square * (region.box.min + at * region.box.Size()), region.uvOrigin + at * region.uvSpan};
  });
  return corners;
}

float Coverage(std::span<const SDL_Vertex> triangles) {
  float area = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const SDL_FPoint& a = triangles[i].position;
    const SDL_FPoint& b = triangles[i + 1].position;
    const SDL_FPoint& c = triangles[i + 2].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

}  // namespace

Batcher::Batcher(SDL_Renderer* renderer, bool premultiplyWherePossible)
    : renderer_(renderer),
      premultiplied_(premultiplyWherePossible && SDL_SetRenderDrawBlendMode(renderer, kPremultiplied) == 0),
      software_([renderer] {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
      }()),
      textures_(renderer, premultiplied_) {
  if (premultiplied_) {
    Prime(renderer_, std::array{SDL_BLENDMODE_NONE, kPremultiplied});
  } else {
    Prime(renderer_, std::array{SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD});
  }
}

// Everything is decoded and packed before the first call, because changing a texture stalls what is already queued.
DrawStats Batcher::Draw(const DrawList& list, const Affine& toOutput) {
  toOutput_ = toOutput;
  batchesUsed_ = 0;
  DrawStats stats;
  // What lies under the last cover is never seen, but its pictures are readied for the frame in which it lifts.
  const size_t firstSeen = LastCover(list.quads, [&](Sprite sprite) { return textures_.IsOpaque(sprite); });
  const float density = toOutput_.x.x * kGlyphOversampling;
  stats.picturesPending = readying_.Ready(list.quads, firstSeen, density);
  // Of what is seen, what an opaque quad drawn after it hides is left out.
  const std::span<const Quad> seen = std::span(list.quads).subspan(firstSeen);
  const bool cut = culling_.LeaveOutHidden(
      seen, [&](Sprite sprite) { return textures_.OpaqueCore(sprite); },
      [&](Glyph glyph) { return textures_.Find(glyph, density).box; });
  const std::span<const Quad> shown = cut ? culling_.Shown() : seen;
  // A dim over the whole screen hides much of the scene beneath it, but none of its cost: what stands still is copied.
  size_t dimAt = seen.size();
  for (size_t i = seen.size(); i-- > 1;) {
    if (IsDim(seen[i])) {
      dimAt = i;
      break;
    }
  }
  if (dimAt == seen.size()) {
    still_.Forget();
    for (const Quad& quad : shown) Add(quad, list.masks);
    Flush(stats);
    return stats;
  }
  using enum StillPicture::Share;
  const auto drawPicture = [&](const Affine& toPicture) {
    toOutput_ = toPicture;
    for (size_t i = 0; i < seen.size(); ++i) {
      if (still_.ShareOf(i) == OutsideHoles) AddWithin(seen[i], still_.OutsideHoles(), list.masks);
      if (still_.ShareOf(i) == InPicture) Add(seen[i], list.masks);
    }
    Flush(stats);
    toOutput_ = toOutput;
  };
  const bool copied = still_.Draw(seen, shown, dimAt, list.masks, toOutput_, drawPicture, stats);
  // Then what moves, and what lies over it, in its order.
  for (size_t i = 0; i < seen.size(); ++i) {
    if (copied && still_.ShareOf(i) == OutsideHoles) {
      AddWithin(shown[i], still_.InsideHoles(), list.masks);
    } else if (!copied || still_.ShareOf(i) == Afresh) {
      Add(shown[i], list.masks);
    }
  }
  Flush(stats);
  return stats;
}

DrawStats Batcher::DrawAfresh(const DrawList& list, const Affine& toOutput) {
  const Affine drawn = std::exchange(toOutput_, toOutput);
  afresh_ = true;
  batchesUsed_ = 0;
  DrawStats stats;
  const float density = toOutput_.x.x * kGlyphOversampling;
  for (const Quad& quad : list.quads) {
    const bool ready =
        quad.sprite ? textures_.IsFound(quad.sprite) : quad.glyph.code == 0 || textures_.IsFound(quad.glyph, density);
    if (ready) {
      Add(quad, list.masks);
    } else if (quad.color.a >= Painter::kInvisible) {
      ++stats.picturesPending;
    }
  }
  Flush(stats);
  afresh_ = false;
  toOutput_ = drawn;
  return stats;
}

void Batcher::Trim(const DrawList& list) {
  textures_.Trim(list);
  readying_.Forget();
  still_.Outdate();
}

void Batcher::Flush(DrawStats& stats) {
  for (const Batch& batch : std::span(batches_).first(batchesUsed_)) {
    if (batch.vertices.empty()) continue;
    SDL_SetTextureBlendMode(batch.texture, batch.blend);
    SDL_SetRenderDrawBlendMode(renderer_, batch.blend);
    SDL_RenderGeometry(renderer_, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                       nullptr, 0);
    const float filled = Coverage(batch.vertices);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(batch.vertices.size()) / 3;
    stats.filled += filled;
    if (batch.blend != SDL_BLENDMODE_NONE) stats.blended += filled;
  }
  batchesUsed_ = 0;
}

void Batcher::AddWithin(const Quad& quad, std::span<const Rect> parts, std::span<const Rect> masks) {
  Quad part = quad;
  for (const Rect& within : parts) {
    part.clip = quad.clip.Intersection(within);
    if (!part.clip.Empty()) Add(part, masks);
  }
}

void Batcher::Add(const Quad& given, std::span<const Rect> masks) {
  if (given.color.a < Painter::kInvisible) return;
  const bool plain = given.glyph.code == 0 && !given.sprite;
  const TextureStore::Region& region = plain          ? TextureStore::Region()
                                       : given.sprite ? textures_.Find(given.sprite)
                                                      : textures_.Find(given.glyph, toOutput_.x.x * kGlyphOversampling);
  if (!plain && !region.texture) return;
  Quad quad = given;
  if (given.sprite && !TrimToInk(quad, region.ink)) return;

  const std::array<Corner, 4> corners = Place(quad, region);
  std::array<Vec2, 4> positions;
  std::ranges::transform(corners, positions.begin(), &Corner::position);
  const Rect bounds = Bounds(positions);
  const Rect visible = bounds.Intersection(quad.clip);
  if (visible.Empty()) return;

  SDL_Color color{Byte(quad.color.r), Byte(quad.color.g), Byte(quad.color.b), Byte(quad.color.a)};
  // Blending an opaque picture changes nothing but its cost, which only counts for a large one; a small one is
  // blended all the same, so that it stays in the batch of the pictures around it.
  const bool solid = quad.blend == Blend::Normal && (plain || region.opaque) && color.a == 255 &&
                     Area(visible) >= Area({{}, Env().screen}) * kLeastUnblendedShare;
  if (!afresh_ && quad.glyph.code == 0 && HidesScreen(quad, plain || region.opaque, visible)) batchesUsed_ = 0;
  SDL_BlendMode blend = solid ? SDL_BLENDMODE_NONE : quad.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (premultiplied_ && !solid) {
    blend = kPremultiplied;
    color = {Byte(quad.color.r * quad.color.a), Byte(quad.color.g * quad.color.a), Byte(quad.color.b * quad.color.a),
             quad.blend == Blend::Add ? Uint8{0} : color.a};
  }
  std::vector<SDL_Vertex>& vertices = BatchFor(region.texture, blend, visible).vertices;

  float uncovered = 0;
  if (quad.masked) {
    uncovered = Area(visible);
    for (const Rect& mask : masks) uncovered -= Area(visible.Intersection(mask));
  }
  const int cell = CellSide(region.texture);
  if (uncovered < 1) return Emit(vertices, corners, bounds, quad.clip, color, cell);
  for (const Rect& mask : masks) {
    if (!visible.Intersection(mask).Empty()) Emit(vertices, corners, bounds, quad.clip.Intersection(mask), color, cell);
  }
}

int Batcher::CellSide(SDL_Texture* texture) const {
  int width = 0;
  int height = 0;
  if (!software_ || !texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return 0;
  return SoftwareCellSide(std::max(width, height));
}

Batcher::Batch& Batcher::BatchFor(SDL_Texture* texture, SDL_BlendMode blend, const Rect& bounds) {
  // A pixel's worth of room, so that two quads that only touch are kept in order too.
  const float margin = 1 / std::abs(toOutput_.x.x);
  const Rect reach{bounds.min - margin, bounds.max + margin};
  const size_t oldest = batchesUsed_ > kBatchesLookedBack ? batchesUsed_ - kBatchesLookedBack : 0;
  for (size_t i = batchesUsed_; i-- > oldest;) {
    Batch& batch = batches_[i];
    if (batch.texture == texture && batch.blend == blend) {
      batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
      return batch;
    }
    if (!batch.bounds.Intersection(reach).Empty()) break;
  }
  if (batchesUsed_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchesUsed_++];
  batch.texture = texture;
  batch.blend = blend;
  batch.bounds = bounds;
  batch.vertices.clear();
  return batch;
}

void Batcher::Emit(std::vector<SDL_Vertex>& vertices, const std::array<Corner, 4>& corners, const Rect& bounds,
                   const Rect& clip, SDL_Color color, int cellSide) {
  triangles_.clear();
  cutter_.Triangles(corners, bounds, clip, toOutput_, cellSide, triangles_);
  for (const Corner& corner : triangles_) {
    const Vec2 uv = glm::clamp(corner.uv, 0.f, 1.f);
    vertices.push_back({{corner.position.x, corner.position.y}, color, {uv.x, uv.y}});
  }
}

}  // namespace qm
