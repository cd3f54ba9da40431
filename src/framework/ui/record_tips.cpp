#include "framework/ui/record_tips.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <utility>

#include "data/records/record_manager.h"
#include "engine/core/statics.h"

namespace qm {

namespace {

constexpr const char* kSavesFail = "存档失败，进度暂未保存";
constexpr const char* kSavedAgain = "存档已恢复，进度已保存";
constexpr const char* kNotSaved = "本次进度不会保存";
constexpr const char* kStillNotSaved = "存档无法读取，本次进度不会保存";

// Kept across scenes, so that a change of scene cuts no message short.
struct Told {
  std::deque<std::string> lines;  // the rest of a message of several lines
  bool unreadable = false;
  bool savesFail = false;  // and not yet that they work again
};

}  // namespace

std::optional<std::string> RecordTips::Next() {
  using namespace RecordManager;
  Told& told = Static<Told>();
  std::deque<std::string>& lines = told.lines;
  for (const PutAsideFile& damaged : TakePutAside()) {
    lines.push_back(fmt::format("存档 {} 已损坏", damaged.file));
    lines.push_back(fmt::format("已另存为 {}", damaged.keptAs));
  }
  if (const std::optional<UnreadableFile>& unreadable = FirstUnreadable(); unreadable && !toldUnreadable_) {
    toldUnreadable_ = true;
    if (!std::exchange(told.unreadable, true)) {
      lines.push_back(fmt::format("存档 {} 无法读取", unreadable->file));
      lines.push_back(fmt::format("原因：{}", unreadable->reason));
      lines.push_back(kNotSaved);
    } else if (std::ranges::find(lines, kNotSaved) == lines.end()) {  // unless the last scene was cut short telling it
      lines.push_back(kStillNotSaved);
    }
  }
  if (!lines.empty()) {
    std::string line = std::move(lines.front());
    lines.pop_front();
    return line;
  }
  // Said when the toast is free rather than when it happens, so that a failure mended meanwhile is never told.
  if (SavesFail() && !toldSavesFail_) {
    toldSavesFail_ = told.savesFail = true;
    return kSavesFail;
  }
  if (!SavesFail() && told.savesFail) {
    toldSavesFail_ = told.savesFail = false;
    return kSavedAgain;
  }
  return std::nullopt;
}

}  // namespace qm
