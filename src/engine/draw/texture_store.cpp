/*
 * Turns pictures and glyphs into SDL textures and hands out regions of them. A picture moves by id
 * from decoding_, filled by Prefetch, to pictures_, either packed straight onto an atlas page or
 * by way of uploading_ when it is large. Step makes these moves for both Find, which waits, and
 * Advance, which gives up at a deadline. Decoder threads share only jobs_ and closing_ with the
 * caller, under jobsLock_; the maps and the calls that make or fill textures stay on the calling
 * thread. Trim drops what a draw list no longer needs, and with it the regions handed out for it.
 */
#include "engine/draw/texture_store.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/draw/font.h"

namespace qm {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestPacked = 260;
constexpr int kShelfStep = 8;
constexpr size_t kMostPagesKept = 1;
constexpr int kLargestGlyph = 256;
constexpr unsigned kMostDecoders = 4;
constexpr int kDecoderNiceness = 10;
constexpr int kRowsPerUpload = 256;  // of a large picture: a millisecond or two

// Copies the bitmap, or a strip of it, to its place in the texture. Negative rows mean the whole
// height. The pitch is that of the full bitmap in bytes, and a strip lands firstRow below y, so
// that successive strips join up.
void Upload(SDL_Texture* texture, int x, int y, const Bitmap& bitmap, int firstRow = 0, int rows = -1) {
  const SDL_Rect place{x, y + firstRow, bitmap.width, rows < 0 ? bitmap.height : rows};
  SDL_UpdateTexture(texture, &place, &bitmap.At(0, firstRow), bitmap.width * static_cast<int>(sizeof(Bitmap::Pixel)));
}

}  // namespace

// Mostly on a decoding thread: it touches nothing but the file and its own pixels.
TextureStore::Decoded TextureStore::Decode(const std::string& file, const std::string& path, bool premultiplied) {
  Decoded decoded{Bitmap::Load(file)};
  Bitmap& bitmap = decoded.bitmap;
  if (bitmap.pixels.empty()) {
    // SDL keeps its error text per thread, so it is read here, on the thread that failed, and
    // travels in the result for Step to report.
    decoded.error = fmt::format("the picture {} cannot be read: {}", path, SDL_GetError());
    return decoded;
  }
  // Measured before the pixels are changed below. An opaque picture is whole in both bounds and
  // needs neither change.
  decoded.opaque = bitmap.Opaque();
  decoded.ink = decoded.opaque ? Painter::kWhole : bitmap.InkBounds();
  decoded.core = decoded.opaque ? Painter::kWhole : bitmap.OpaqueCore();
  if (decoded.opaque) return decoded;
  if (premultiplied) {
    bitmap.Premultiply();
  } else {
    bitmap.Bleed();
  }
  return decoded;
}

TextureStore::TextureStore(SDL_Renderer* renderer, bool premultiplied)
    : renderer_(renderer), premultiplied_(premultiplied) {
  IMG_Init(IMG_INIT_PNG);
  // Half the hardware threads, between 1 and 4: 6 give 3, and an unknown count, reported as 0,
  // still gives 1.
  for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostDecoders); ++i) {
    decoders_.emplace_back([this] { Decoding(); });
  }
}

// Pictures still waiting are left undecoded.
TextureStore::~TextureStore() {
  {
    // Set under the lock, so that a decoder between testing the condition and going to sleep
    // cannot miss the wake-up.
    const std::scoped_lock lock(jobsLock_);
    closing_ = true;
  }
  jobsChanged_.notify_all();
  // Destroying a jthread joins it, so a decoding already begun is finished first.
  decoders_.clear();
}

void TextureStore::Decoding() {
  // SDL keeps the last error of a thread that it did not start until it is told that the thread is done with it.
  struct ThreadErrorsFreed {
    ~ThreadErrorsFreed() { SDL_TLSCleanup(); }
  } const freed;
  // Beneath the renderer's own threads, which a frame waits for.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kDecoderNiceness);
  for (;;) {
    std::packaged_task<Decoded()> job;
    {
      std::unique_lock lock(jobsLock_);
      jobsChanged_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
      if (closing_) return;
      job = std::move(jobs_.front().second);
      jobs_.pop_front();
    }
    // Run with the lock released, so that other decoders can take jobs and the caller can queue
    // more meanwhile.
    job();
  }
}

// An id found in one of the three maps is already under way or done, a failed picture included.
// The job holds its own captures and not the store, since it runs on another thread.
void TextureStore::Prefetch(Sprite sprite) {
  const int id = sprite->id;
  if (pictures_.contains(id) || decoding_.contains(id) || uploading_.contains(id)) return;
  std::packaged_task<Decoded()> job([file = sprite->file, path = sprite->path, premultiplied = premultiplied_] {
    return Decode(file, path, premultiplied);
  });
  // The future has to be taken before the task is moved into the queue.
  decoding_.emplace(id, job.get_future());
  {
    const std::scoped_lock lock(jobsLock_);
    jobs_.emplace_back(id, std::move(job));
  }
  jobsChanged_.notify_one();
}

bool TextureStore::IsOpaque(Sprite sprite) const {
  const auto found = pictures_.find(sprite->id);
  return found != pictures_.end() && found->second.opaque;
}

Rect TextureStore::OpaqueCore(Sprite sprite) const {
  const auto found = pictures_.find(sprite->id);
  return found != pictures_.end() && found->second.texture ? found->second.core : Rect{};
}

TextureStore::Texture TextureStore::MakeTexture(int width, int height) const {
  Texture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, width, height),
                  &SDL_DestroyTexture);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

// Without a deadline Step returns only once the entry exists, so the lookup adds nothing. A
// picture that failed gives a region with a null texture. The reference outlives later insertions,
// but not a Trim that erases the entry.
const TextureStore::Region& TextureStore::Find(Sprite sprite) {
  Prefetch(sprite);
  Step(sprite->id, std::nullopt);
  return pictures_[sprite->id];
}

bool TextureStore::Advance(Sprite sprite, std::chrono::steady_clock::time_point until) {
  Prefetch(sprite);
  return Step(sprite->id, until);
}

// Needs the id to be in one of the maps, which both callers ensure through Prefetch.
bool TextureStore::Step(int id, std::optional<std::chrono::steady_clock::time_point> until) {
  if (pictures_.contains(id)) return true;
  auto uploading = uploading_.find(id);
  if (uploading == uploading_.end()) {
    const auto pending = decoding_.find(id);
    const bool done = pending->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    // With a deadline it is taken once its thread is done, or once a test lets it be; without one, it is waited for.
    if (until && !(decodingHeld_ ? !*decodingHeld_ : done)) return false;
    // If the job is still queued, it is taken out and run here. If a decoder already has it, the
    // job stays invalid and get() below waits for that thread.
    if (!done) {
      // One that is wanted now does not wait behind the others.
      std::packaged_task<Decoded()> job;
      {
        const std::scoped_lock lock(jobsLock_);
        if (const auto queued = std::ranges::find(jobs_, id, &decltype(jobs_)::value_type::first);
            queued != jobs_.end()) {
          job = std::move(queued->second);
          jobs_.erase(queued);
        }
      }
      if (job.valid()) job();
    }
    Decoded decoded = pending->second.get();
    decoding_.erase(pending);
    const Bitmap& bitmap = decoded.bitmap;
    if (!decoded.error.empty() || std::max(bitmap.width, bitmap.height) <= kLargestPacked) {
      // The entry is made even on failure, so that the picture counts as found and the error is
      // not reported again at each request.
      Region& region = pictures_[id];
      if (!decoded.error.empty()) {
        Debug::Report(decoded.error);
        return true;
      }
      region = Pack(bitmap);
      region.ink = decoded.ink;
      region.core = decoded.core;
      region.opaque = decoded.opaque;
      return true;
    }
    // Made while the bitmap's measures are at hand: the next line moves the decoded picture away.
    Texture texture = MakeTexture(bitmap.width, bitmap.height);
    uploading = uploading_.emplace(id, Uploading{std::move(decoded), std::move(texture)}).first;
  }

  Uploading& large = uploading->second;
  const Bitmap& bitmap = large.decoded.bitmap;
  // The test comes last, so each call uploads at least one strip even if the deadline has passed,
  // and a large picture gets done in the end. 600 rows go as 256, 256 and 88.
  do {
    const int rows = std::min(kRowsPerUpload, bitmap.height - large.rowsDone);
    Upload(large.texture.get(), 0, 0, bitmap, std::exchange(large.rowsDone, large.rowsDone + rows), rows);
  } while (large.rowsDone < bitmap.height && (!until || std::chrono::steady_clock::now() < *until));
  if (large.rowsDone < bitmap.height) return false;
  // The texture is filled from the top, so v runs from 1 at the picture's bottom to 0 at its top.
  // The raw pointer stays good when ownership moves to large_ below.
  pictures_[id] = {.texture = large.texture.get(),
                   .uvOrigin = {0, 1},
                   .uvSpan = {1, -1},
                   .ink = large.decoded.ink,
                   .core = large.decoded.core,
                   .opaque = large.decoded.opaque};
  large_.emplace(id, std::move(large.texture));
  uploading_.erase(uploading);
  return true;
}

// The outline is scaled like the size and held to it: size 20 with outline 2 at density 1.5 gives
// 30 and 3. With the size at most 256, both fit their 16 bits of the key.
TextureStore::GlyphSize TextureStore::SizeOf(Glyph glyph, float density) {
  const int size = std::clamp(static_cast<int>(std::lround(glyph.size * density)), 1, kLargestGlyph);
  const int outline = std::min<int>(glyph.outline, glyph.size) * size / std::max<int>(glyph.size, 1);
  return {size, outline, std::uint64_t{glyph.code} << 32 | size << 16 | outline};
}

bool TextureStore::IsFound(Glyph glyph, float density) const { return glyphs_.contains(SizeOf(glyph, density).key); }

const TextureStore::Region& TextureStore::Find(Glyph glyph, float density) {
  const auto [size, outline, key] = SizeOf(glyph, density);
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (!isNew) return entry->second;
  Font::Shape shape = Font::Rasterise(glyph.code, size, static_cast<float>(outline));
  if (premultiplied_) shape.bitmap.Premultiply();
  // A glyph without pixels keeps a null texture but still gets its box, and its entry stops it
  // from being rasterised again.
  if (!shape.bitmap.pixels.empty()) entry->second = Pack(shape.bitmap);
  entry->second.box = shape.box;
  return entry->second;
}

// The region leaves out the one-texel border. A 30 by 20 picture at the page's corner starts at
// (1, 21) / 2048 and spans (30, -20) / 2048, upwards from its bottom left.
TextureStore::Region TextureStore::Pack(const Bitmap& bitmap) {
  const Bitmap padded = bitmap.Padded();
  Shelf& shelf = ShelfFor(padded.width, padded.height);
  const int left = std::exchange(shelf.used, shelf.used + padded.width);
  Upload(shelf.page, left, shelf.top, padded);
  const auto side = static_cast<float>(kPageSide);
  return {shelf.page, Vec2(left + 1, shelf.top + 1 + bitmap.height) / side, Vec2(bitmap.width, -bitmap.height) / side};
}

// Heights are rounded up to steps of 8, and a shelf may be up to a third taller than needed: 30
// becomes 32 and also fits a shelf of 40. The reference holds only until another shelf is added.
TextureStore::Shelf& TextureStore::ShelfFor(int width, int height) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height >= height && shelf.height <= height * 4 / 3 && shelf.used + width <= kPageSide) return shelf;
  }
  if (pages_.empty() || pageUsed_ + height > kPageSide) {
    pages_.push_back(MakeTexture(kPageSide, kPageSide));
    pageUsed_ = 0;
  }
  return shelves_.emplace_back(Shelf{pages_.back().get(), std::exchange(pageUsed_, pageUsed_ + height), height});
}

// A decoding is forgotten before its job, because the queue is then swept of ids that decoding_
// lacks. A job already running finishes and its result is dropped.
void TextureStore::Trim(const DrawList& list) {
  const auto unused = [&](int id) {
    return std::ranges::none_of(list.quads, [id](const Quad& quad) { return quad.sprite && quad.sprite->id == id; });
  };
  std::erase_if(decoding_, [&](const auto& entry) { return unused(entry.first); });
  {
    const std::scoped_lock lock(jobsLock_);
    std::erase_if(jobs_, [&](const auto& job) { return !decoding_.contains(job.first); });
  }
  std::erase_if(uploading_, [&](const auto& entry) { return unused(entry.first); });
  // The region goes together with its texture, so that none is left pointing at a destroyed one.
  std::erase_if(large_, [&](const auto& entry) { return unused(entry.first) && pictures_.erase(entry.first); });
  if (pages_.size() <= kMostPagesKept) return;
  // Regions, glyphs and shelves all point into the pages and must go with them. pageUsed_ may keep
  // its old value, as ShelfFor resets it when there are no pages.
  std::erase_if(pictures_, [this](const auto& entry) { return !large_.contains(entry.first); });
  glyphs_.clear();
  shelves_.clear();
  pages_.clear();
}

}  // namespace qm
