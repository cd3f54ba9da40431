/*
 * Gives the time as numbers and text, replaces text, and loads sprites as copies with a central
 * pivot.
 */
#include "framework/core/common.h"

#include <fmt/core.h>

#include <map>
#include <tuple>

#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace qm::Common {

namespace {

// The pattern's fields 0 to 5 are the year, month, day, hour, minute and second.
std::string FormatNow(std::string_view pattern) {
  // The clock is read once, so that all fields belong to the same moment.
  const DateTime now = WallClock::Local();
  return fmt::format(fmt::runtime(pattern), now.year, now.month, now.day, now.hour, now.minute, now.second);
}

// The loaded picture stays unchanged. Each id and size has one copy, and the pointer stays valid
// because map nodes don't move and none are erased here.
Sprite Centred(const Picture& picture, Vec2 size) {
  struct Copies : std::map<std::tuple<int, float, float>, Picture> {};
  Picture& copy = Static<Copies>().try_emplace({picture.id, size.x, size.y}, picture).first->second;
  copy.size = size;
  copy.pivot = {0.5f, 0.5f};
  return &copy;
}

}  // namespace

std::int64_t GetNowTime() { return static_cast<std::int64_t>(WallClock::Seconds()); }
std::string GetTimeStamp() { return std::to_string(GetNowTime()); }

// Ticks are 100 ns long and count from the start of the year 1. They must be in local time, like
// the clock read here. Fractions are dropped, so 25,000,000 ticks count as 2 s.
std::int64_t TickLapseSecond(std::int64_t beforTicks) {
  constexpr std::int64_t kTicksPerSecond = 10'000'000;
  constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
  return WallClock::Local().ToSeconds() + kSecondsBefore1970 - beforTicks / kTicksPerSecond;
}

// Minute, second and millisecond sit side by side as digits: 12 min 34.056 s gives 1234056. The
// value starts again every hour, and differences between two values are not durations.
int GetNowTime_FF() {
  const DateTime now = WallClock::Local();
  return (now.minute * 100 + now.second) * 1000 + now.millisecond;
}

std::string GetNowTimeyyyyMMddHHmmss() { return FormatNow("{0}.{1:02}.{2:02} {3:02}:{4:02}:{5:02}"); }
std::string GetNowTime_Day() { return FormatNow("{0}{1:02}{2:02}"); }
std::string GetNowTime_Hours() { return FormatNow("{3:02}_{4:02}_{5:02}"); }
std::string GetNowTime2() { return FormatNow("{0}{1:02}{2:02}{3:02}{4:02}"); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Inserted text is not searched again: replacing "aa" with "b" in "aaa" gives "ba". An empty
  // search text would match forever, so it leaves the text as it is.
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

Sprite GetResourcesSprite(std::string_view path) {
  const Sprite picture = Resources::LoadSprite(path);
  return picture ? Centred(*picture, picture->size) : nullptr;
}

Sprite GetResourcesSprite(std::string_view path, int width, int height) {
  const Sprite picture = Resources::LoadSprite(path);
  return picture ? Centred(*picture, Vec2(width, height)) : nullptr;
}

// The path is taken by value because the routine can outlive its caller's string.
Routine SetSpriteAsync(Ref<Image> image, std::string path) {
  const ResourceRequest request(path);
  co_await Until([&] { return request.IsDone(); });
  // The image may have gone or been switched off during the wait, so it is checked only now.
  if (image && image->ActiveAndEnabled()) image->SetSprite(Resources::LoadSprite(path));
}

}  // namespace qm::Common
