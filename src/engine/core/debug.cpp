#include "engine/core/debug.h"

#include <execinfo.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/statics.h"

namespace qm::Debug {
namespace {

struct Logger {
  std::atomic<bool> enabled = false;
  std::mutex mutex;
  std::vector<Receiver> receivers;
  int errorCount = 0;
  std::string firstError;
};

std::string StackTrace() {
  std::array<void*, 24> frames{};
  const int count = backtrace(frames.data(), frames.size());
  const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
  std::string trace;
  for (int i = 1; names && i < count; ++i) trace += fmt::format("{}\n", names[i]);
  return trace;
}

}  // namespace

void SetEnabled(bool enabled) { Static<Logger>().enabled = enabled; }

bool Enabled() { return Static<Logger>().enabled; }

void AddReceiver(Receiver receiver) {
  Logger& logger = Static<Logger>();
  const std::lock_guard lock(logger.mutex);
  logger.receivers.push_back(std::move(receiver));
}

void Write(LogType type, std::string_view message) {
  Logger& logger = Static<Logger>();
  const bool isError = type != LogType::Log && type != LogType::Warning;
  std::vector<Receiver> receivers;
  {
    const std::lock_guard lock(logger.mutex);
    if (isError && logger.errorCount++ == 0) logger.firstError = message;
    if (!logger.enabled) return;
    receivers = logger.receivers;
  }
  const std::string trace = isError ? StackTrace() : "";
  for (const Receiver& receiver : receivers) receiver(message, trace, type);
}

void Report(std::string_view message) { Tell(message, LogType::Error); }

void Tell(std::string_view message, LogType type) {
  std::fputs(fmt::format("quillmere: {}\n", message).c_str(), stderr);
  Write(type, message);
}

int ErrorCount() { return Static<Logger>().errorCount; }

std::string FirstError() { return Static<Logger>().firstError; }

void ForgetErrors() {
  Static<Logger>().errorCount = 0;
  Static<Logger>().firstError.clear();
}

}  // namespace qm::Debug
