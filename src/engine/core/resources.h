// The packaged resources, each named by its path without an extension.
//
// Find... asks for something that may well not be there. Load... asks for something that should be: it gives nothing
// all the same, but the miss is noted, and the playtest tool fails on it.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace qm {

// A resource that is missing or malformed. The text names it and the place in it.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What is known of a picture without decoding it. It lives as long as the game.
struct Picture {
  std::string path;
  std::string file;
  Vec2 size{};  // design pixels
  Vec2 pivot{0.5f, 0.5f};
  Vec2 borderMin{};  // nine-slice margins: left and bottom
  Vec2 borderMax{};  // right and top
  int id = 0;
};

struct Clip {
  std::string path;
  std::string file;
  float seconds = 0;
};

// Null is "no picture".
using Sprite = const Picture*;

// A load in the background: done from the next frame on.
class ResourceRequest {
 public:
  explicit ResourceRequest(std::string path);

  const std::string& Path() const { return path_; }
  bool IsDone() const;
  float Progress() const { return IsDone() ? 1 : 0; }

 private:
  std::string path_;
  std::int64_t frame_;
};

namespace Resources {

Sprite FindSprite(std::string_view path);
Sprite LoadSprite(std::string_view path);
const Clip* LoadClip(std::string_view path);
// The text of a .json, .csv or .txt resource.
std::optional<std::string> FindText(std::string_view path);
// A parsed .json resource, in which comments are allowed. Throws ResourceError when it is missing or malformed.
nlohmann::ordered_json LoadJson(std::string_view path);
// The same for text from anywhere; path is for the error. It needs no running game.
nlohmann::ordered_json ParseJson(std::string_view text, std::string_view path);
// The paths of the .json resources in and under a folder, sorted.
std::vector<std::string> List(std::string_view folder);

// Lets go of the large pictures that are not on screen, and of those expected that are not. A scene switch does so too.
void ReleaseUnused();
// How often that has been asked for. For the display.
int ReleaseRequests();
// Says that these pictures will be shown soon, so that the display readies them ahead, a little each frame, rather than
// in the frame that first shows them; until they are ready they count as pending, as a new scene's own pictures do.
void ExpectPictures(std::span<const Sprite> pictures);
// Those expected since the last call, for the display.
std::vector<Sprite> TakeExpectedPictures();
// The pictures of the last frame drawn that were still being readied: only hidden or expected ones are, such as a new
// scene's under the cover of a scene change, which waits for them. The display counts them; a count from before the
// last frame is none.
void SetPicturesPending(int count);
int PicturesPending();

const std::set<std::string>& Misses();

}  // namespace Resources

}  // namespace qm
