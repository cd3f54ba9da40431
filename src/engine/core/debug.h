// The logger. Errors and exceptions are counted even while it is off, so a test can demand that there were none.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace qm {

enum class LogType { Error, Assert, Warning, Log, Exception };

namespace Debug {

using Receiver = std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;

// Until the game switches it on or off, what is logged is held, so that a log whose file opens late still begins at the
// start of the run: switching it on hands the held messages to the receivers first, and off drops them. While it is on,
// every message goes to the receivers, on the thread that logs it.
void Hold();  // for a new game
void SetEnabled(bool enabled);
bool Enabled();  // on, or holding
void AddReceiver(Receiver receiver);

void Write(LogType type, std::string_view message);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  if (Enabled()) Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  if (Enabled()) Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Tells whoever started the game, on standard error and whether or not the logger is on: a failed save, a bad file.
// It is logged as an error too.
void Report(std::string_view message);
// The same for what is no fault of the game's, such as playing without sound: a warning counts as no error.
void Tell(std::string_view message, LogType type = LogType::Warning);

int ErrorCount();
std::string FirstError();
void ForgetErrors();

}  // namespace Debug

// Calls step; an exception out of it is logged and counted instead of passed on. Returns whether step finished.
template <class Step>
bool Guarded(Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Debug::Write(LogType::Exception, error.what());
    return false;
  }
}

}  // namespace qm
