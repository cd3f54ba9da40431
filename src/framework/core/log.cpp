/*
 * Writes the debug messages of a run to its own text file, and lists and reads back the files of
 * earlier runs. Log::Init creates the writer and passes it every message through a receiver until
 * the application quits. The mutex guards the file pointer, and a null pointer means not opened or
 * already closed, in which case messages are dropped. Writer and readers build their paths through
 * the same GetPath, so a listed name can be loaded as it is.
 */
#include "framework/core/log.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/core/environment.h"
#include "engine/core/time.h"
#include "framework/core/application_manager.h"
#include "framework/core/file_tools.h"

namespace qm {

namespace {

constexpr size_t kRuleLength = 117;

std::string LogFolder() { return PathTool::GetAbsolutePath(ResLoadLocation::Persistent, "Log"); }

}  // namespace

void Log::Init(bool isOpenLog) {
  if (!isOpenLog) return Debug::SetEnabled(false);
  // Shared by the quit callback and the receiver, which keep the writer alive after Init returns.
  const auto writer = std::make_shared<LogOutPutThread>();
  writer->Init();
  ApplicationManager::Callbacks().onQuit.Connect([writer] { writer->Close(); });
  Debug::AddReceiver([writer](std::string_view message, std::string_view stackTrace, LogType type) {
    writer->Log({message, stackTrace, type});
  });
  Debug::SetEnabled(true);  // the lines of the boot so far go into the file first
}

void LogOutPutThread::Init() {
  try {
    const std::string path = GetPath(NameForThisRun(Env().deviceName));
    FileTool::CreatFilePath(path);
    const std::scoped_lock lock(mutex_);
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) throw std::system_error(errno, std::generic_category(), path);
  } catch (const std::exception& error) {
    // Leaving the try block has released the lock, and file_ is still null, so the run goes on
    // without a file.
    Debug::Error("LogOutPutThread Init Exception:{}", error.what());
  }
}

void LogOutPutThread::Log(const LogInfo& info) {
  const std::scoped_lock lock(mutex_);
  if (!file_) return;
  const DateTime now = WallClock::Local();
  std::string lines = fmt::format("{}/{}/{} {}:{:02}:{:02}\t{}\n", now.year, now.month, now.day, now.hour, now.minute,
                                  now.second, info.content);
  if (info.type != LogType::Log && info.type != LogType::Warning) {
    // The text already ends in a line break, so an empty line separates it from the stack trace.
    lines = fmt::format("{0}\n{1}\n{2}\n{0}\n", std::string(kRuleLength, '-'), lines, info.stackTrace);
  }
  std::fwrite(lines.data(), 1, lines.size(), file_);
  // Flushed after each message, so that the last lines before a crash are not left in the buffer.
  std::fflush(file_);
}

void LogOutPutThread::Close() {
  const std::scoped_lock lock(mutex_);
  // The pointer is cleared as it is closed, so the destructor's call after the one at quitting
  // does nothing.
  if (file_) std::fclose(std::exchange(file_, nullptr));
}

std::string LogOutPutThread::NameForThisRun(std::string deviceName) {
  // The device's owner chooses its name, which must not lead out of the folder.
  std::ranges::replace_if(
      deviceName, [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
  const DateTime now = WallClock::Local();
  // The numbers are not padded, and GetLogFileNameList sorts as text: of two names alike up to the
  // hour, "#10" comes before "#9".
  return fmt::format("Quillmere_Android_{}_{}{}{}#{}_{}_{}", deviceName, now.year, now.month, now.day, now.hour,
                     now.minute, now.second);
}

std::vector<std::string> LogOutPutThread::GetLogFileNameList() {
  // Iterating over a missing folder would throw, so it is made first.
  FileTool::CreatPath(LogFolder());
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(LogFolder())) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

std::string LogOutPutThread::LoadLogContent(std::string_view logName) {
  return ResourceIOTool::ReadStringByFile(GetPath(logName));
}

std::string LogOutPutThread::GetPath(std::string_view logName) {
  return PathTool::GetRelativelyPath(LogFolder(), logName, "txt");
}

}  // namespace qm
