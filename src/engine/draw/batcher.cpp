#include "engine/draw/batcher.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <glm/common.hpp>
#include <numeric>

#include "engine/core/environment.h"

namespace qm {
namespace {

using Corner = Batcher::Corner;

// Glyphs are rasterised a little finer than the output, since they are drawn at fractional positions.
constexpr float kGlyphOversampling = 1.4f;
// Opaque pictures smaller than this share of the screen are blended all the same (see Add).
constexpr float kLeastUnblendedShare = 1.f / 16;
// How far back a quad looks for a batch of its own texture to join.
constexpr size_t kBatchesLookedBack = 32;
// A still scene under a dim is drawn once only where it covers more than this many screens.
constexpr float kLeastStillShare = 1.2f;
// How many frames a quad must stay the same to count as still.
constexpr int kFramesToStandStill = 30;
// How much room the hole in a still dim leaves around what moves, in logical pixels.
constexpr float kHoleRoom = 24;
// Two overlapping holes in a still dim become the box around both where that adds at most this share of what they
// cover; and there are never more holes than this.
constexpr float kMostSpareInJoinedHole = 0.25f;
constexpr size_t kMostHoles = 8;
// How far along the last frame's list a quad is looked for.
constexpr size_t kQuadsLookedAhead = 8;
// Larger than the tiles that a renderer drawing on the processor works in, in output pixels.
constexpr int kPrimingSide = 128;
// A quad that lies under an opaque one drawn after it is left out, or cut to what shows, where the opaque one covers
// at least this share of the screen; the largest this many are looked at.
constexpr float kLeastCoverShare = 1.f / 64;
constexpr size_t kMostCovers = 8;
// How long a frame may spend readying the pictures that it does not show: under a cover, expected, or invisible still.
constexpr std::chrono::milliseconds kHiddenWorkPerFrame{4};
// A renderer that draws in software finds a texel by multiplying its coordinate by twice its triangle's area, counted
// in half pixels, in 32 bits: a large triangle from far into a large texture shows the wrong texels, or reads memory
// that is no texture's at all. Its textured polygons are cut into cells that keep that product under half the range.
constexpr double kSoftwareTexelProductLimit = 1 << 30;
constexpr double kSoftwareAreaUnitsPerPixel = 4;

// Blending premultiplied colour, the destination keeps what the source's opacity leaves of it; a source of no opacity
// adds its colour.
const SDL_BlendMode kPremultiplied =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); }

// Keeps the part of the polygon on one side (+1: above, -1: below) of a limit along an axis.
void Cut(const std::vector<Corner>& polygon, int axis, float limit, float side, std::vector<Corner>& kept) {
  kept.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.push_back(from);
    if (fromDepth * toDepth >= 0) continue;
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    kept.back().position[axis] = limit;
  }
}

// Keeps the part of the polygon inside the rectangle.
void KeepInside(std::vector<Corner>& polygon, const Rect& rect, std::vector<Corner>& scratch) {
  for (const int axis : {0, 1}) {
    Cut(polygon, axis, rect.min[axis], 1, scratch);
    Cut(scratch, axis, rect.max[axis], -1, polygon);
  }
}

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

// Cuts an area into the parts outside the holes and those inside, in bands between their edges.
void SplitByHoles(const Rect& area, std::span<const Rect> holes, std::vector<Rect>& outside,
                  std::vector<Rect>& inside) {
  outside.clear();
  inside.clear();
  std::vector<float> edges = {area.min.y, area.max.y};
  for (const Rect& hole : holes) {
    for (const float y : {hole.min.y, hole.max.y}) edges.push_back(std::clamp(y, area.min.y, area.max.y));
  }
  std::ranges::sort(edges);
  std::vector<Rect> across;
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    const float low = edges[i];
    const float high = edges[i + 1];
    if (low >= high) continue;
    across.clear();
    for (const Rect& hole : holes) {
      const Rect part = Rect{{hole.min.x, low}, {hole.max.x, high}}.Intersection(area);
      if (hole.min.y < high && hole.max.y > low && !part.Empty()) across.push_back(part);
    }
    std::ranges::sort(across, {}, [](const Rect& part) { return part.min.x; });
    float x = area.min.x;
    for (const Rect& part : across) {
      if (part.min.x > x) outside.push_back({{x, low}, {part.min.x, high}});
      if (part.max.x > x) {
        inside.push_back({{std::max(x, part.min.x), low}, {part.max.x, high}});
        x = part.max.x;
      }
    }
    if (x < area.max.x) outside.push_back({{x, low}, {area.max.x, high}});
  }
}

// Adds a hole to those in a dim. Where it overlaps another and the box around both covers little more than the two,
// they become that box; elsewhere they stay apart, overlapping or not, which SplitByHoles dims once all the same. So
// that their bands stay few, past kMostHoles the two whose box adds least become one.
void AddHole(std::vector<Rect>& holes, Rect hole) {
  const auto box = [](const Rect& one, const Rect& other) {
    return Rect{glm::min(one.min, other.min), glm::max(one.max, other.max)};
  };
  const auto spare = [&](const Rect& one, const Rect& other) {
    return Area(box(one, other)) - Area(one) - Area(other) + Area(one.Intersection(other));
  };
  const auto joins = [&](const Rect& other) {
    const float both = Area(hole) + Area(other) - Area(hole.Intersection(other));
    return !other.Intersection(hole).Empty() && spare(hole, other) <= both * kMostSpareInJoinedHole;
  };
  for (auto other = std::ranges::find_if(holes, joins); other != holes.end();
       other = std::ranges::find_if(holes, joins)) {
    hole = box(hole, *other);
    holes.erase(other);
  }
  holes.push_back(hole);
  while (holes.size() > kMostHoles) {
    std::pair<size_t, size_t> cheapest{0, 1};
    for (size_t i = 0; i < holes.size(); ++i) {
      for (size_t k = i + 1; k < holes.size(); ++k) {
        if (spare(holes[i], holes[k]) < spare(holes[cheapest.first], holes[cheapest.second])) cheapest = {i, k};
      }
    }
    holes[cheapest.first] = box(holes[cheapest.first], holes[cheapest.second]);
    holes.erase(holes.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
  }
}

Rect Bounds(std::span<const Vec2> points) {
  Rect bounds{points[0], points[0]};
  for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

// Whether nothing drawn before the quad can be seen through it.
bool HidesScreen(const Quad& quad, bool opaquePicture, const Rect& visible) {
  const bool solid = quad.blend == Blend::Normal && opaquePicture && Byte(quad.color.a) == 255;
  const bool upright = quad.corners[0].y == quad.corners[1].y && quad.corners[2] != quad.corners[3];
  return solid && upright && !quad.masked && visible == Rect{{}, Env().screen};
}

// Plain colour over the whole screen, through which all beneath it shows.
bool IsDim(const Quad& quad) {
  const Rect visible = Bounds(quad.corners).Intersection(quad.clip);
  const bool upright = quad.corners[0].y == quad.corners[1].y && quad.corners[2] != quad.corners[3];
  return !quad.sprite && quad.glyph.code == 0 && !quad.masked && upright && quad.color.a >= Painter::kInvisible &&
         Byte(quad.color.a) < 255 && visible == Rect{{}, Env().screen};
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
  Prime();
}

// A renderer that draws on the processor builds the code for each kind of call the first time it is drawn: tens of
// milliseconds apiece, or a few once it has them stored on the disk, which would otherwise fall on the frame in which a
// scene or a window first shows. A kind is its blending, whether it has a texture, whether that texture's sides are
// powers of two, and whether it draws on the screen or into a picture; and the copy of the still picture. Each is drawn
// here once, with a quad larger than the renderer's tiles and a texture larger than a few of them, which it treats
// apart, and then cleared away, before the first frame.
void Batcher::Prime() {
  using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
  const auto make = [&](int width, int height, int access) {
    return Texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGRA32, access, width, height), &SDL_DestroyTexture);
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
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  const auto side = [](int length) {
    return kPrimingSide + (std::has_single_bit(static_cast<unsigned>(length)) ? 0 : 1);
  };
  const Texture still = make(side(output.x), side(output.y), SDL_TEXTUREACCESS_TARGET);
  const std::vector<SDL_BlendMode> blends =
      premultiplied_ ? std::vector{SDL_BLENDMODE_NONE, kPremultiplied}
                     : std::vector{SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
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
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_RenderGeometry(renderer_, texture, kQuad.data(), static_cast<int>(kQuad.size()), nullptr, 0);
  };
  const bool intoPicture = still && SDL_RenderTargetSupported(renderer_);
  for (const bool picture : {false, true}) {
    if (picture && (!intoPicture || SDL_SetRenderTarget(renderer_, still.get()) != 0)) break;
    for (const SDL_BlendMode blend : blends) {
      draw(nullptr, blend);
      for (const Texture& texture : pictures) draw(texture.get(), blend);
    }
    SDL_RenderClear(renderer_);
  }
  if (intoPicture) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureScaleMode(still.get(), SDL_ScaleModeNearest);
    draw(still.get(), SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer_);
  }
  SDL_RenderFlush(renderer_);
}

// Everything is decoded and packed before the first call, because changing a texture stalls what is already queued.
DrawStats Batcher::Draw(const DrawList& list, const Affine& toOutput) {
  toOutput_ = toOutput;
  batchesUsed_ = 0;
  // What lies under the last cover is never seen. Its pictures are decoded all the same, side by side with the other
  // new ones, so that they are ready when the cover lifts.
  size_t firstSeen = 0;
  for (size_t i = list.quads.size(); i-- > 0;) {
    const Quad& quad = list.quads[i];
    const bool opaque = quad.glyph.code == 0 && (!quad.sprite || textures_.IsOpaque(quad.sprite));
    if (opaque && HidesScreen(quad, opaque, Bounds(quad.corners).Intersection(quad.clip))) {
      firstSeen = i;
      break;
    }
  }
  for (const Quad& quad : list.quads) {
    if (quad.sprite) textures_.Prefetch(quad.sprite);
  }
  // Meanwhile the pictures that have been decoded are packed and the glyphs drawn, a few a frame, so that the frame in
  // which the cover lifts has little left to do.
  DrawStats stats;
  const auto until = std::chrono::steady_clock::now() + kHiddenWorkPerFrame;
  const auto inTime = [until] { return std::chrono::steady_clock::now() < until; };
  const auto ready = [&](Sprite sprite) {
    return inTime() ? textures_.Advance(sprite, until) : textures_.IsFound(sprite);
  };
  for (const Quad& quad : std::span(list.quads).first(firstSeen)) {
    if (quad.sprite) {
      stats.picturesPending += !ready(quad.sprite);
    } else if (quad.glyph.code != 0 && inTime()) {
      textures_.Find(quad.glyph, toOutput_.x.x * kGlyphOversampling);
    }
  }
  // So are the pictures expected soon, which a cover waits for as well, and then those that are not shown yet, such as
  // a window's as it starts to fade in: a large one would go to its texture whole in the frame that first shows it.
  std::erase_if(expected_, [&](Sprite sprite) {
    const bool isReady = ready(sprite);
    stats.picturesPending += !isReady;
    return isReady;
  });
  for (const Quad& quad : std::span(list.quads).subspan(firstSeen)) {
    if (quad.sprite && quad.color.a < Painter::kInvisible && inTime()) textures_.Advance(quad.sprite, until);
  }
  const std::span<const Quad> seen = std::span(list.quads).subspan(firstSeen);
  const std::span<const Quad> shown = LeaveOutHidden(seen) ? std::span<const Quad>(shown_) : seen;
  // A dim over the whole screen hides much of the scene beneath it, but none of its cost.
  size_t dimAt = seen.size();
  for (size_t i = seen.size(); i-- > 1;) {
    if (IsDim(seen[i])) {
      dimAt = i;
      break;
    }
  }
  if (dimAt == seen.size()) {
    still_ = {};
    for (const Quad& quad : shown) Add(quad, list.masks);
  } else {
    const bool copied = DrawStill(seen, shown, dimAt, list, stats);
    for (size_t i = 0; i < seen.size(); ++i) {
      if (copied && (i == dimAt ? still_.dimInPicture : still_.now[i] && still_.overHole[i])) {
        AddWithin(shown[i], still_.dimInside, list.masks);
      } else if (!copied || !still_.now[i]) {
        Add(shown[i], list.masks);
      }
    }
  }
  Flush(stats);
  return stats;
}

bool Batcher::LeaveOutHidden(std::span<const Quad> quads) {
  covers_.clear();
  shown_.assign(quads.begin(), quads.end());
  bool changed = false;
  for (size_t i = quads.size(); i-- > 0;) {
    Quad& quad = shown_[i];
    Rect visible = Bounds(quad.corners).Intersection(quad.clip);
    // A dim stays whole, so that what lies under it can stand still in a picture with it.
    const std::span<const Rect> covers = IsDim(quad) ? std::span<const Rect>() : std::span(covers_);
    for (const Rect& cover : covers) {
      if (visible.Empty()) break;
      if (cover.Intersection(visible).Empty()) continue;
      // Where the cover spans the quad along one axis and reaches past one of its ends on the other, what is left
      // shows beyond the cover's far edge.
      for (const int axis : {0, 1}) {
        const int across = 1 - axis;
        if (cover.min[across] > visible.min[across] || cover.max[across] < visible.max[across]) continue;
        if (cover.min[axis] <= visible.min[axis]) quad.clip.min[axis] = std::max(quad.clip.min[axis], cover.max[axis]);
        if (cover.max[axis] >= visible.max[axis]) quad.clip.max[axis] = std::min(quad.clip.max[axis], cover.min[axis]);
      }
      visible = Bounds(quad.corners).Intersection(quad.clip);
    }
    if (quad.clip != quads[i].clip) changed = true;
    const Rect cover = visible.Empty() ? Rect{} : OpaquePart(quad).Intersection(visible);
    if (Area(cover) < Area({{}, Env().screen}) * kLeastCoverShare) continue;
    if (covers_.size() < kMostCovers) {
      covers_.push_back(cover);
    } else if (const auto smallest = std::ranges::min_element(covers_, {}, Area); Area(*smallest) < Area(cover)) {
      *smallest = cover;
    }
  }
  return changed;
}

Rect Batcher::OpaquePart(const Quad& quad) const {
  if (quad.glyph.code != 0 || quad.masked || quad.blend != Blend::Normal || Byte(quad.color.a) < 255) return {};
  const std::array<Vec2, 4>& at = quad.corners;
  const std::array<Vec2, 4>& uv = quad.uv;
  const bool upright = at[0].y == at[1].y && at[1].x == at[2].x && at[2].y == at[3].y && at[3].x == at[0].x &&
                       uv[0].y == uv[1].y && uv[1].x == uv[2].x && uv[2].y == uv[3].y && uv[3].x == uv[0].x;
  if (!upright || at[0] == at[2] || uv[0] == uv[2]) return {};
  if (!quad.sprite) return Bounds(at);
  // The part of the picture that the quad shows, and of that the opaque core, from the picture's fractions to the
  // screen.
  const Rect shown = Bounds(std::array{uv[0], uv[2]});
  const Rect core = shown.Intersection(textures_.OpaqueCore(quad.sprite));
  if (core.Empty()) return {};
  const Vec2 scale = (at[2] - at[0]) / (uv[2] - uv[0]);
  return Bounds(std::array{at[0] + (core.min - uv[0]) * scale, at[0] + (core.max - uv[0]) * scale});
}

void Batcher::Expect(std::span<const Sprite> pictures) {
  for (const Sprite sprite : pictures) {
    if (!sprite || std::ranges::count(expected_, sprite) > 0) continue;
    textures_.Prefetch(sprite);
    expected_.push_back(sprite);
  }
}

void Batcher::Trim(const DrawList& list) {
  textures_.Trim(list);
  expected_.clear();
  still_.drawn = false;
}

bool Batcher::DrawStill(std::span<const Quad> seen, std::span<const Quad> shown, size_t dimAt, const DrawList& list,
                        DrawStats& stats) {
  const Quad& dim = seen[dimAt];
  const bool masked = std::ranges::any_of(seen, &Quad::masked);
  const std::span<const Rect> masks = masked ? std::span(list.masks) : std::span<const Rect>();
  const bool sameView = std::ranges::equal(masks, still_.masks) && toOutput_.x == still_.toOutput.x &&
                        toOutput_.y == still_.toOutput.y && toOutput_.origin == still_.toOutput.origin;
  if (!sameView) {
    still_ = {};
    still_.masks.assign(masks.begin(), masks.end());
    still_.toOutput = toOutput_;
  }
  // Each quad is matched with the same one of the last frame, where there is one: a spark that comes or goes moves
  // the others along the list.
  std::vector<int> unchangedFor(seen.size(), 0);
  const std::vector<Quad>& before = still_.quads;
  const auto foundAhead = [](std::span<const Quad> quads, size_t from, const Quad& quad) -> size_t {
    for (size_t k = from; k < std::min(quads.size(), from + kQuadsLookedAhead); ++k) {
      if (quads[k] == quad) return k;
    }
    return quads.size();
  };
  for (size_t i = 0, j = 0; i < seen.size(); ++i) {
    if (const size_t k = foundAhead(before, j, seen[i]); k < before.size()) {
      unchangedFor[i] = std::min(still_.unchangedFor[k] + 1, kFramesToStandStill);
      j = k + 1;
    } else if (j < before.size() && foundAhead(seen, i + 1, before[j]) == seen.size()) {
      ++j;  // changed, rather than come
    }
  }
  still_.quads.assign(seen.begin(), seen.end());
  still_.unchangedFor = std::move(unchangedFor);
  still_.dimFor = dim == still_.dim ? std::min(still_.dimFor + 1, kFramesToStandStill) : 0;
  still_.dim = dim;

  // What has changed of late, and what lies over it, is drawn afresh each frame, in its order; the rest is still, and
  // what of that lies over a hole in the dim is drawn afresh in the hole.
  const float margin = 2 / std::abs(toOutput_.x.x);
  still_.now.assign(seen.size(), false);
  still_.overHole.assign(seen.size(), false);
  float stillArea = 0;
  const auto isStill = [&](size_t i, std::vector<Rect>& afresh, std::span<const Rect> holes) {
    const Quad& quad = seen[i];
    const Rect visible = Bounds(quad.corners).Intersection(quad.clip);
    const Rect reach{visible.min - margin, visible.max + margin};
    const auto meets = [&](const Rect& r) { return !r.Intersection(reach).Empty(); };
    if (still_.unchangedFor[i] < kFramesToStandStill || std::ranges::any_of(afresh, meets)) {
      // What shows of it, that is: the rest lies under an opaque quad that is drawn over it, still or not.
      const Rect shows = Bounds(shown[i].corners).Intersection(shown[i].clip);
      if (!shows.Empty()) afresh.push_back({shows.min - margin, shows.max + margin});
      return false;
    }
    still_.now[i] = true;
    still_.overHole[i] = std::ranges::any_of(holes, meets);
    if (quad.color.a >= Painter::kInvisible) stillArea += Area(visible);
    return true;
  };
  std::vector<Rect>& movingBounds = scratchRects_;
  movingBounds.clear();
  std::vector<Quad> stillQuads;
  for (size_t i = 0; i < dimAt; ++i) {
    if (isStill(i, movingBounds, {})) stillQuads.push_back(seen[i]);
  }
  // A dim that stands still goes into the picture too, but for holes around what moves beneath it, where it is drawn
  // afresh over what moves. The holes only grow, and by more than they must, so that the picture seldom changes; their
  // edges fall between the output's pixels, so that no pixel is dimmed twice.
  // Once the rest changes, and the picture is drawn afresh all the same, they start again around what moves now.
  still_.dimInPicture = still_.dimFor >= kFramesToStandStill;
  if (still_.dimInPicture) stillQuads.push_back(dim);
  const bool sameStill = stillQuads == still_.stillBefore;
  const std::vector<Rect> holesBefore = still_.holes;
  if (!sameStill || !still_.dimInPicture) still_.holes.clear();
  std::vector<Quad> stillOver;
  if (still_.dimInPicture) {
    for (const Rect& moving : movingBounds) {
      const auto within = [&](const Rect& hole) { return moving.Intersection(hole) == moving; };
      if (std::ranges::any_of(still_.holes, within)) continue;
      const Rect output = toOutput_.Bounds({moving.min - kHoleRoom, moving.max + kHoleRoom});
      AddHole(still_.holes, toOutput_.Inverse().Bounds({glm::floor(output.min), glm::ceil(output.max)}));
    }
    SplitByHoles(Bounds(dim.corners).Intersection(dim.clip), still_.holes, still_.dimOutside, still_.dimInside);
    stillArea += std::accumulate(still_.dimOutside.begin(), still_.dimOutside.end(), 0.f,
                                 [](float sum, const Rect& part) { return sum + Area(part); });
    // Over it, such as a window's panel and its text, what stands still and lies over nothing drawn afresh goes into
    // the picture as well, above the dim, but for the holes: there it is drawn afresh over what moves and the dim.
    std::vector<Rect> afreshOver;
    for (size_t i = dimAt + 1; i < seen.size(); ++i) {
      if (isStill(i, afreshOver, still_.holes)) stillOver.push_back(seen[i]);
    }
  }
  const bool holesKept = holesBefore == still_.holes;
  // The picture is drawn again once the same things have stood still for two frames, so that one flickering in and
  // out of it does not cost a picture a frame.
  const bool settled = sameStill && holesKept && stillOver == still_.stillOver;
  const bool upToDate = still_.drawn && stillQuads == still_.drawnQuads && still_.holes == still_.drawnHoles &&
                        stillOver == still_.drawnOver;
  still_.stillBefore = std::move(stillQuads);
  still_.stillOver = std::move(stillOver);
  // Copying the still part costs a screen of its own, and is worth it only where that part covers much more.
  if (stillArea < Area({{}, Env().screen}) * kLeastStillShare) return false;
  if (!upToDate && (!settled || !DrawStillPicture(seen, dimAt, list, stats))) return false;
  SDL_RenderCopy(renderer_, still_.picture.get(), nullptr, nullptr);
  int width = 0;
  int height = 0;
  SDL_QueryTexture(still_.picture.get(), nullptr, nullptr, &width, &height);
  ++stats.drawCalls;
  stats.triangles += 2;
  stats.filled += static_cast<float>(width) * static_cast<float>(height);
  return true;
}

bool Batcher::DrawStillPicture(std::span<const Quad> seen, size_t dimAt, const DrawList& list, DrawStats& stats) {
  int width = 0;
  int height = 0;
  if (!SDL_RenderTargetSupported(renderer_) || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
    return false;
  }
  int pictureWidth = 0;
  int pictureHeight = 0;
  if (still_.picture) SDL_QueryTexture(still_.picture.get(), nullptr, nullptr, &pictureWidth, &pictureHeight);
  if (pictureWidth != width || pictureHeight != height) {
    still_.picture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  }
  if (!still_.picture || SDL_SetRenderTarget(renderer_, still_.picture.get()) != 0) return false;
  SDL_SetTextureBlendMode(still_.picture.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(still_.picture.get(), SDL_ScaleModeNearest);
  // In the colour of the surround, which the screen has just been cleared with.
  SDL_RenderClear(renderer_);
  for (size_t i = 0; i < seen.size(); ++i) {
    if (i == dimAt ? still_.dimInPicture : still_.now[i] && still_.overHole[i]) {
      AddWithin(seen[i], still_.dimOutside, list.masks);
    } else if (still_.now[i]) {
      Add(seen[i], list.masks);
    }
  }
  Flush(stats);
  SDL_SetRenderTarget(renderer_, nullptr);
  still_.drawnQuads = still_.stillBefore;
  still_.drawnOver = still_.stillOver;
  still_.drawnHoles = still_.holes;
  still_.drawn = true;
  return true;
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
  if (quad.glyph.code == 0 && HidesScreen(quad, plain || region.opaque, visible)) batchesUsed_ = 0;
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
  const float cell = CellSide(region.texture);
  if (uncovered < 1) return Emit(vertices, corners, bounds, quad.clip, color, cell);
  for (const Rect& mask : masks) {
    if (!visible.Intersection(mask).Empty()) Emit(vertices, corners, bounds, quad.clip.Intersection(mask), color, cell);
  }
}

float Batcher::CellSide(SDL_Texture* texture) const {
  int width = 0;
  int height = 0;
  if (!software_ || !texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return 0;
  const double pixels = kSoftwareTexelProductLimit / kSoftwareAreaUnitsPerPixel / std::max(width, height);
  return static_cast<float>(std::sqrt(pixels)) / std::abs(toOutput_.x.x);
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
                   const Rect& clip, SDL_Color color, float cellSide) {
  polygon_.assign(corners.begin(), corners.end());
  const Rect kept = bounds.Intersection(clip);
  if (kept != bounds) KeepInside(polygon_, clip, scratch_);
  const glm::ivec2 cells = cellSide > 0 ? glm::max(glm::ivec2(glm::ceil(kept.Size() / cellSide)), 1) : glm::ivec2(1);
  const Vec2 step = kept.Size() / Vec2(cells);
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      std::vector<Corner>* polygon = &polygon_;
      if (cells != glm::ivec2(1)) {
        cell_ = polygon_;
        const Vec2 from = kept.min + step * Vec2(column, row);
        KeepInside(cell_, {from, from + step}, scratch_);
        polygon = &cell_;
      }
      for (size_t i = 2; i < polygon->size(); ++i) {
        for (const Corner& corner : {(*polygon)[0], (*polygon)[i - 1], (*polygon)[i]}) {
          const Vec2 position = toOutput_ * corner.position;
          const Vec2 uv = glm::clamp(corner.uv, 0.f, 1.f);
          vertices.push_back({{position.x, position.y}, color, {uv.x, uv.y}});
        }
      }
    }
  }
}

}  // namespace qm
