#include "framework/ui/record_tips.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <system_error>
#include <utility>

#include "data/records/record_manager.h"
#include "engine/core/statics.h"

namespace qm {

namespace {

constexpr const char* kSavesFail = "存档失败，进度暂未保存";
constexpr const char* kSavedAgain = "存档已恢复，进度已保存";
constexpr const char* kNotSaved = "本次进度不会保存";
constexpr const char* kStillNotSaved = "存档无法读取，本次进度不会保存";

// The reasons that a player can meet, in their words. A limit on a file's size fills the disk as far as the game goes.
struct Wording {
  int error;
  const char* words;
};
constexpr Wording kReasons[] = {
    {EACCES, "没有访问权限"}, {EPERM, "没有访问权限"},  {EISDIR, "文件的位置上是一个文件夹"},
    {ENOSPC, "存储空间已满"}, {EDQUOT, "存储空间已满"}, {EFBIG, "存储空间已满"},
    {EROFS, "磁盘是只读的"},  {EIO, "磁盘读写出错"},
};
// Before the system's own text of any other, which is all that can be said of it.
constexpr const char* kOtherReason = "系统报告了错误：";

std::string Reason(const std::error_code& reason) {
  const std::error_condition condition = reason.default_error_condition();
  for (const auto& [error, words] : kReasons) {
    if (condition == std::error_condition(error, std::generic_category())) return fmt::format("原因：{}", words);
  }
  return fmt::format("原因：{}{}", kOtherReason, reason.message());
}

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
      lines.push_back(fmt::format("{} {} 无法读取", unreadable->isFolder ? "存档文件夹" : "存档", unreadable->file));
      lines.push_back(Reason(unreadable->reason));
      lines.push_back(kNotSaved);
    } else if (std::ranges::find(lines, kNotSaved) == lines.end()) {  // unless the last scene was cut short telling it
      lines.push_back(kStillNotSaved);
    }
  }
  if (lines.empty()) {
    // Said when the toast is free rather than when it happens, so that a failure mended meanwhile is never told.
    if (const std::optional<std::error_code> savesFail = SavesFail(); savesFail && !toldSavesFail_) {
      toldSavesFail_ = told.savesFail = true;
      lines.insert(lines.end(), {kSavesFail, Reason(*savesFail)});
    } else if (!savesFail && told.savesFail) {
      toldSavesFail_ = told.savesFail = false;
      lines.push_back(kSavedAgain);
    }
  }
  if (lines.empty()) return std::nullopt;
  std::string line = std::move(lines.front());
  lines.pop_front();
  return line;
}

}  // namespace qm
