// Small helpers for times, texts and pictures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/image.h"

namespace qm::Common {

std::int64_t GetNowTime();                              // whole seconds since 1970, UTC
std::string GetTimeStamp();                             // the same, as text
std::int64_t TickLapseSecond(std::int64_t beforTicks);  // a tick is 100 ns of local time since the year 1

// Local time.
int GetNowTime_FF();                     // mmssfff
std::string GetNowTimeyyyyMMddHHmmss();  // yyyy.MM.dd HH:mm:ss
std::string GetNowTime_Day();            // yyyyMMdd
std::string GetNowTime_Hours();          // HH_mm_ss
std::string GetNowTime2();               // yyyyMMddHHmm

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline std::string ReplaceText(std::string_view text) { return ReplaceAll(text, "_", " "); }
inline std::string ReplaceTextLine(std::string_view text) { return ReplaceAll(text, "\\n", "\n"); }

// The picture, pivoted at its centre, at its own size or at the given one. Null when there is none.
Sprite GetResourcesSprite(std::string_view path);
Sprite GetResourcesSprite(std::string_view path, int width, int height);
// Shows the picture once it has loaded, if the image is still there and switched on.
Routine SetSpriteAsync(Ref<Image> image, std::string path);

}  // namespace qm::Common
