#include "engine/draw/still_picture.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <memory>
#include <numeric>

#include "engine/core/environment.h"

namespace qm {
namespace {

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

}  // namespace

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

// Where a hole overlaps another and the box around both covers little more than the two, they become that box;
// elsewhere they stay apart, overlapping or not, which SplitByHoles dims once all the same. So that their bands stay
// few, past kMostHoles the two whose box adds least become one.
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

bool StillPicture::Draw(std::span<const Quad> seen, std::span<const Quad> shown, size_t dimAt,
                        std::span<const Rect> masks, const Affine& toOutput,
                        const std::function<void(const Affine&)>& drawPicture, DrawStats& stats) {
  const Quad& dim = seen[dimAt];
  const bool masked = std::ranges::any_of(seen, &Quad::masked);
  const std::span<const Rect> viewMasks = masked ? masks : std::span<const Rect>();
  const bool sameView = std::ranges::equal(viewMasks, masks_) && toOutput.x == toOutput_.x &&
                        toOutput.y == toOutput_.y && toOutput.origin == toOutput_.origin;
  if (!sameView) {
    Forget();
    masks_.assign(viewMasks.begin(), viewMasks.end());
    toOutput_ = toOutput;
  }
  // Each quad is matched with the same one of the last frame, where there is one: a spark that comes or goes moves
  // the others along the list.
  std::swap(quads_, previous_);
  quads_.clear();
  for (const Quad& quad : seen) quads_.push_back({quad});
  const std::vector<StillQuad>& before = previous_;
  const auto foundBefore = [&](size_t from, const Quad& quad) -> size_t {
    for (size_t k = from; k < std::min(before.size(), from + kQuadsLookedAhead); ++k) {
      if (before[k].quad == quad) return k;
    }
    return before.size();
  };
  const auto foundSeen = [&](size_t from, const Quad& quad) -> size_t {
    for (size_t k = from; k < std::min(seen.size(), from + kQuadsLookedAhead); ++k) {
      if (seen[k] == quad) return k;
    }
    return seen.size();
  };
  for (size_t i = 0, j = 0; i < seen.size(); ++i) {
    if (const size_t k = foundBefore(j, seen[i]); k < before.size()) {
      quads_[i].unchangedFor = std::min(before[k].unchangedFor + 1, kFramesToStandStill);
      j = k + 1;
    } else if (j < before.size() && foundSeen(i + 1, before[j].quad) == seen.size()) {
      ++j;  // changed, rather than come
    }
  }
  dim_.unchangedFor = dim == dim_.quad ? std::min(dim_.unchangedFor + 1, kFramesToStandStill) : 0;
  dim_.quad = dim;

  // What has changed of late, and what lies over it, is drawn afresh each frame, in its order; the rest is still, and
  // what of that lies over a hole in the dim is drawn afresh in the hole.
  const float margin = 2 / std::abs(toOutput.x.x);
  float stillArea = 0;
  Content still;
  const auto isStill = [&](size_t i, std::vector<Rect>& afresh, std::span<const Rect> holes) {
    StillQuad& kept = quads_[i];
    const Rect visible = Bounds(kept.quad.corners).Intersection(kept.quad.clip);
    const Rect reach{visible.min - margin, visible.max + margin};
    const auto meets = [&](const Rect& r) { return !r.Intersection(reach).Empty(); };
    const bool inHole = std::ranges::any_of(holes, meets);
    const bool cutApart = inHole && wholePictures_ && (kept.quad.sprite || kept.quad.glyph.code != 0);
    if (kept.unchangedFor < kFramesToStandStill || cutApart || std::ranges::any_of(afresh, meets)) {
      // What shows of it, that is: the rest lies under an opaque quad that is drawn over it, still or not.
      const Rect shows = Bounds(shown[i].corners).Intersection(shown[i].clip);
      if (!shows.Empty()) afresh.push_back({shows.min - margin, shows.max + margin});
      return false;
    }
    kept.share = inHole ? Share::OutsideHoles : Share::InPicture;
    if (kept.quad.color.a >= Painter::kInvisible) stillArea += Area(visible);
    return true;
  };
  moving_.clear();
  for (size_t i = 0; i < dimAt; ++i) {
    if (isStill(i, moving_, {})) still.under.push_back(seen[i]);
  }
  // A dim that stands still goes into the picture too, but for holes around what moves beneath it, where it is drawn
  // afresh over what moves. The holes only grow, and by more than they must, so that the picture seldom changes; their
  // edges fall between the output's pixels, so that no pixel is dimmed twice.
  // Once the rest changes, and the picture is drawn afresh all the same, they start again around what moves now.
  dimInPicture_ = dim_.unchangedFor >= kFramesToStandStill;
  if (dimInPicture_) {
    still.under.push_back(dim);
    quads_[dimAt].share = Share::OutsideHoles;
  }
  if (still.under == stood_.under && dimInPicture_) still.holes = stood_.holes;
  if (dimInPicture_) {
    for (const Rect& moving : moving_) {
      const auto within = [&](const Rect& hole) { return moving.Intersection(hole) == moving; };
      if (std::ranges::any_of(still.holes, within)) continue;
      const Rect output = toOutput.Bounds({moving.min - kHoleRoom, moving.max + kHoleRoom});
      AddHole(still.holes, toOutput.Inverse().Bounds({glm::floor(output.min), glm::ceil(output.max)}));
    }
    SplitByHoles(Bounds(dim.corners).Intersection(dim.clip), still.holes, dimOutside_, dimInside_);
    stillArea += std::accumulate(dimOutside_.begin(), dimOutside_.end(), 0.f,
                                 [](float sum, const Rect& part) { return sum + Area(part); });
    // Over it, such as a window's panel and its text, what stands still and lies over nothing drawn afresh goes into
    // the picture as well, above the dim, but for the holes: there it is drawn afresh over what moves and the dim.
    std::vector<Rect> afreshOver;
    for (size_t i = dimAt + 1; i < seen.size(); ++i) {
      if (isStill(i, afreshOver, still.holes)) still.over.push_back(seen[i]);
    }
  }
  // The picture is drawn again once the same things have stood still for two frames, so that one flickering in and
  // out of it does not cost a picture a frame.
  const bool settled = still == stood_;
  const bool upToDate = pictureDrawn_ && still == drawn_;
  stood_ = std::move(still);
  // Copying the still part costs a screen of its own, and is worth it only where that part covers much more.
  if (stillArea < Area({{}, Env().screen}) * kLeastStillShare) return false;
  if (!upToDate && (!settled || !DrawPicture(toOutput, drawPicture))) return false;
  SDL_RenderCopyEx(renderer_, picture_.get(), nullptr, nullptr, 0, nullptr,
                   upsideDown_ ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
  int width = 0;
  int height = 0;
  SDL_QueryTexture(picture_.get(), nullptr, nullptr, &width, &height);
  ++stats.drawCalls;
  stats.triangles += 2;
  stats.filled += static_cast<float>(width) * static_cast<float>(height);
  return true;
}

bool StillPicture::DrawPicture(const Affine& toOutput, const std::function<void(const Affine&)>& drawPicture) {
  int width = 0;
  int height = 0;
  if (!SDL_RenderTargetSupported(renderer_) || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
    return false;
  }
  int pictureWidth = 0;
  int pictureHeight = 0;
  if (picture_) SDL_QueryTexture(picture_.get(), nullptr, nullptr, &pictureWidth, &pictureHeight);
  if (pictureWidth != width || pictureHeight != height) {
    picture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  }
  if (!picture_ || SDL_SetRenderTarget(renderer_, picture_.get()) != 0) return false;
  SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
  // In the colour of the surround, which the screen has just been cleared with.
  SDL_RenderClear(renderer_);
  drawPicture(upsideDown_ ? Affine{{1, 0}, {0, -1}, {0, static_cast<float>(height)}} * toOutput : toOutput);
  SDL_SetRenderTarget(renderer_, nullptr);
  drawn_ = stood_;
  pictureDrawn_ = true;
  return true;
}

bool KeepsPicturesUpsideDown(SDL_Renderer* renderer) {
  if (!SDL_RenderTargetSupported(renderer)) return false;
  const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> picture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 4, 4), &SDL_DestroyTexture);
  if (!picture) return false;
  // A band from the middle of the first row to the middle of the third, drawn on the screen and into the picture.
  constexpr SDL_Color kWhite{255, 255, 255, 255};
  constexpr std::array<SDL_Vertex, 6> kBand{{{{0, 0.5f}, kWhite, {0, 0}},
                                             {{4, 0.5f}, kWhite, {0, 0}},
                                             {{4, 2.5f}, kWhite, {0, 0}},
                                             {{0, 0.5f}, kWhite, {0, 0}},
                                             {{4, 2.5f}, kWhite, {0, 0}},
                                             {{0, 2.5f}, kWhite, {0, 0}}}};
  SDL_Color clear{};
  SDL_GetRenderDrawColor(renderer, &clear.r, &clear.g, &clear.b, &clear.a);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &blend);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  const auto rows = [&](SDL_Texture* target) {
    std::array<Uint32, 4> column{};
    const SDL_Rect within{1, 0, 1, static_cast<int>(column.size())};
    if (SDL_SetRenderTarget(renderer, target) == 0) {
      SDL_RenderClear(renderer);
      SDL_RenderGeometry(renderer, nullptr, kBand.data(), static_cast<int>(kBand.size()), nullptr, 0);
      SDL_RenderReadPixels(renderer, &within, SDL_PIXELFORMAT_ARGB8888, column.data(), sizeof(Uint32));
    }
    return column;
  };
  const bool upsideDown = rows(picture.get()) != rows(nullptr);
  SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
  SDL_SetRenderDrawBlendMode(renderer, blend);
  SDL_RenderClear(renderer);
  return upsideDown;
}

}  // namespace qm
