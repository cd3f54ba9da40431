/*
 * Finds the packaged pictures, clips and texts by path. Pictures come from an index made of every
 * folder's Pictures.json, while clips and texts are looked for on disk; in both, a later resource
 * folder wins over an earlier one. One shared catalogue keeps the loaded clips and the misses, and
 * also carries messages between the game and the display: pictures expected soon go one way, the
 * count of those still pending comes back the other.
 */
#include "engine/core/resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/environment.h"
#include "engine/core/files.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr int kDeepestJson = 64;

struct Catalogue {
  // A map does not move its entries, so the pointers that LoadClip has given out stay valid as
  // more clips are added.
  std::map<std::string, Clip, std::less<>> clips;
  std::set<std::string> misses;
  std::vector<Sprite> expected;  // not yet taken by the display
  int releaseRequests = 0;
  int picturesPending = 0;
  std::int64_t pendingCounted = 0;  // the frame
};

// What the baker has listed in each resource folder.
struct PictureIndex {
  // A folder without a readable index counts as one with no pictures. An index that is malformed,
  // or an entry that lacks a field, throws a ResourceError that names the file.
  PictureIndex() {
    for (const std::string& folder : Env().resourceFolders) {
      const std::string file = folder + "/Pictures.json";
      try {
        Add(folder, nlohmann::json::parse(ReadFile(file).value_or("{}")));
      } catch (const nlohmann::json::exception& error) {
        throw ResourceError(fmt::format("{}: {}", file, error.what()));
      }
    }
  }

  void Add(const std::string& folder, const nlohmann::json& index) {
    const auto pair = [](const nlohmann::json& numbers, size_t at) {
      return Vec2(numbers.at(at).get<float>(), numbers.at(at + 1).get<float>());
    };
    for (const auto& [path, info] : index.items()) {
      // An entry from a later folder replaces the earlier one whole, its file and measures
      // together, and takes a new id. A picture listed first in two folders may get 1 and then 7,
      // and only 7 remains. Ids start at 1, which leaves a Picture's default of 0 to none of them.
      pictures[path] = {path,
                        fmt::format("{}/{}.png", folder, path),
                        pair(info.at("size"), 0),
                        pair(info.at("pivot"), 0),
                        pair(info.at("border"), 0),
                        pair(info.at("border"), 2),
                        ++lastId};
    }
  }

  // Sprites are the addresses of these values, so an entry must not be erased once one has been
  // handed out.
  std::map<std::string, Picture, std::less<>> pictures;
  int lastId = 0;
};

std::optional<std::string> FindFile(std::string_view path, std::initializer_list<std::string_view> extensions) {
  const std::vector<std::string>& folders = Env().resourceFolders;
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
    for (const std::string_view extension : extensions) {
      std::string file = fmt::format("{}/{}{}", *folder, path, extension);
      if (std::error_code error; fs::is_regular_file(file, error)) return file;
    }
  }
  return std::nullopt;
}

// From the header alone; zero for what is not a WAV file.
float WavSeconds(const std::string& file) {
  // Filled with zeros beforehand, so a file that is missing or shorter than this reads as zeros.
  std::array<char, 256> start{};
  std::ifstream(file, std::ios::binary).read(start.data(), start.size());
  const std::string_view header(start.data(), start.size());
  const auto field = [&](std::string_view chunk, size_t offset) {
    std::uint32_t value = 0;
    const size_t at = header.find(chunk);
    // A chunk that was not found is at npos, which fails this comparison as well, and its field
    // stays zero.
    if (at < header.size() - offset - sizeof value) std::memcpy(&value, &header[at + offset], sizeof value);
    return static_cast<float>(value);
  };
  // The byte rate lies 16 bytes after the start of the "fmt " chunk and the length of the sound 4
  // after "data": 352800 bytes at 176400 a second last 2 seconds.
  const float bytesPerSecond = field("fmt ", 16);
  return bytesPerSecond > 0 ? field("data", 4) / bytesPerSecond : 0;
}

}  // namespace

ResourceRequest::ResourceRequest(std::string path) : path_(std::move(path)), frame_(Time::Frame()) {}

bool ResourceRequest::IsDone() const { return Time::Frame() > frame_; }

Sprite Resources::FindSprite(std::string_view path) {
  const auto& pictures = Static<PictureIndex>().pictures;
  const auto found = pictures.find(path);
  return found == pictures.end() ? nullptr : &found->second;
}

Sprite Resources::LoadSprite(std::string_view path) {
  const Sprite sprite = FindSprite(path);
  if (!sprite) Static<Catalogue>().misses.emplace(path);
  return sprite;
}

const Clip* Resources::LoadClip(std::string_view path) {
  Catalogue& catalogue = Static<Catalogue>();
  if (const auto found = catalogue.clips.find(path); found != catalogue.clips.end()) return &found->second;
  const std::optional<std::string> file = FindFile(path, {".wav"});
  // Only clips that were found are remembered; a missing one is looked for on disk again at every
  // call.
  if (!file) {
    catalogue.misses.emplace(path);
    return nullptr;
  }
  return &catalogue.clips.emplace(path, Clip{std::string(path), *file, WavSeconds(*file)}).first->second;
}

std::optional<std::string> Resources::FindText(std::string_view path) {
  const std::optional<std::string> file = FindFile(path, {".json", ".csv", ".txt"});
  return file ? ReadFile(*file) : std::nullopt;
}

Json Resources::LoadJson(std::string_view path) {
  const std::optional<std::string> text = FindText(path);
  // Unlike a sprite or a clip, a missing text throws here and is not added to the misses.
  if (!text) throw ResourceError(fmt::format("{}: there is no such resource", path));
  return ParseJson(*text, path);
}

Json Resources::ParseJson(std::string_view text, std::string_view path) {
  const auto limitDepth = [path](int depth, Json::parse_event_t, Json&) {
    // A ResourceError is no Json exception, so it passes the handler below with its text
    // unchanged.
    if (depth > kDeepestJson) throw ResourceError(fmt::format("{}: nested too deeply", path));
    return true;
  };
  try {
    return Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    const std::string_view reason = error.what();
    // The library's messages open with a tag in square brackets. Cutting after it leaves the space
    // that follows, so the text reads as path, colon, reason; without a bracket, npos + 1 is 0 and
    // the whole message stays.
    throw ResourceError(fmt::format("{}:{}", path, reason.substr(reason.find(']') + 1)));
  }
}

std::vector<std::string> Resources::List(std::string_view folder) {
  // The set sorts the paths and lists one that several folders hold only once.
  std::set<std::string> paths;
  for (const std::string& root : Env().resourceFolders) {
    // With an error code, a root that lacks the folder is passed over instead of throwing.
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, missing)) {
      const fs::path& file = entry.path();
      // Taken relative to the root, not to the folder asked for, so that the result can be loaded
      // as it is: levels/a/1.json under a root gives levels/a/1.
      if (file.extension() == ".json") paths.insert(file.lexically_relative(root).replace_extension().string());
    }
  }
  return {paths.begin(), paths.end()};
}

// What was expected before it and not yet taken goes with the rest.
void Resources::ReleaseUnused() {
  Catalogue& catalogue = Static<Catalogue>();
  ++catalogue.releaseRequests;
  catalogue.expected.clear();
}

int Resources::ReleaseRequests() { return Static<Catalogue>().releaseRequests; }

void Resources::ExpectPictures(std::span<const Sprite> pictures) {
  std::vector<Sprite>& expected = Static<Catalogue>().expected;
  for (const Sprite picture : pictures) {
    // Nulls and pictures already waiting are skipped, and the rest keep the order in which they
    // were named.
    if (picture && std::ranges::count(expected, picture) == 0) expected.push_back(picture);
  }
}

// Leaves an empty list behind, so a picture is handed over once for each time it is newly
// expected.
std::vector<Sprite> Resources::TakeExpectedPictures() { return std::exchange(Static<Catalogue>().expected, {}); }

void Resources::SetPicturesPending(int count) {
  Catalogue& catalogue = Static<Catalogue>();
  catalogue.picturesPending = count;
  catalogue.pendingCounted = Time::Frame();
}

// Without a display, or when it has stopped drawing, nothing is being decoded.
int Resources::PicturesPending() {
  const Catalogue& catalogue = Static<Catalogue>();
  // A count made in frame 10 still holds in frame 11 and is taken as zero from frame 12 on.
  return Time::Frame() - catalogue.pendingCounted <= 1 ? catalogue.picturesPending : 0;
}

const std::set<std::string>& Resources::Misses() { return Static<Catalogue>().misses; }

}  // namespace qm
