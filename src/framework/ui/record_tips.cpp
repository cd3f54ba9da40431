#include "framework/ui/record_tips.h"

#include <fmt/core.h>

#include <utility>

#include "data/records/record_manager.h"
#include "engine/core/statics.h"

namespace qm {

namespace {

constexpr const char* kSavesFail = "存档失败，进度暂未保存";
constexpr const char* kSavedAgain = "存档已恢复，进度已保存";
constexpr const char* kNotSaved = "本次进度不会保存";
constexpr const char* kStillNotSaved = "存档无法读取，本次进度不会保存";

struct Told {
  bool unreadable = false;
  bool savesFail = false;  // and not yet that they work again
};

}  // namespace

std::optional<std::string> RecordTips::Next() {
  using namespace RecordManager;
  for (const PutAsideFile& damaged : TakePutAside()) {
    lines_.push_back(fmt::format("存档 {} 已损坏", damaged.file));
    lines_.push_back(fmt::format("已另存为 {}", damaged.keptAs));
  }
  Told& told = Static<Told>();
  if (const std::optional<UnreadableFile>& unreadable = FirstUnreadable(); unreadable && !toldUnreadable_) {
    toldUnreadable_ = true;
    if (std::exchange(told.unreadable, true)) {
      lines_.push_back(kStillNotSaved);
    } else {
      lines_.push_back(fmt::format("存档 {} 无法读取", unreadable->file));
      lines_.push_back(fmt::format("原因：{}", unreadable->reason));
      lines_.push_back(kNotSaved);
    }
  }
  if (!lines_.empty()) {
    std::string line = std::move(lines_.front());
    lines_.pop_front();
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
