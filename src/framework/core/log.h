// The debug log: in the developing mode every message also goes to a text file of its run, in "Log" in the data folder.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/debug.h"

namespace qm {

class Log {
 public:
  // Switched off, nothing is logged for the rest of the run.
  static void Init(bool isOpenLog);
};

struct LogInfo {
  std::string_view content;
  std::string_view stackTrace;
  LogType type = LogType::Log;
};

// The writer of one run's file. Any thread may log; a message that cannot be written is lost.
class LogOutPutThread {
 public:
  ~LogOutPutThread() { Close(); }

  void Init();
  void Log(const LogInfo& info);
  void Close();

  // A log's name is that of its file, without the extension.
  static std::string NameForThisRun(std::string deviceName);
  static std::vector<std::string> GetLogFileNameList();
  static std::string LoadLogContent(std::string_view logName);
  static std::string GetPath(std::string_view logName);

 private:
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
};

}  // namespace qm
