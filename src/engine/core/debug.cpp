/*
 * Passes log messages to receivers, or keeps them until SetEnabled decides. One Logger holds the
 * state that the functions share. In Holding mode Write stores messages; SetEnabled(true) replays
 * them in order, and SetEnabled(false) drops them. Receivers must be added before SetEnabled(true)
 * to get the held messages.
 */
#include "engine/core/debug.h"

#include <execinfo.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/statics.h"

namespace qm::Debug {
namespace {

// A boot logs a few dozen lines; a game that never decides must not hold on to more without end.
constexpr size_t kMaxHeld = 1000;

enum class Mode { Holding, On, Off };

struct Message {
  LogType type;
  std::string text, stackTrace;
};

struct Logger {
  std::atomic<Mode> mode = Mode::Holding;
  std::mutex mutex;
  std::vector<Receiver> receivers;
  std::vector<Message> held;
  int errorCount = 0;
  std::string firstError;
};

std::string StackTrace() {
  std::array<void*, 24> frames{};
  const int count = backtrace(frames.data(), frames.size());
  // backtrace_symbols allocates one block for all names, so one free is enough; it is null on
  // failure. The loop starts at 1 to leave out this function's own frame.
  const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
  std::string trace;
  for (int i = 1; names && i < count; ++i) trace += fmt::format("{}\n", names[i]);
  return trace;
}

}  // namespace

void Hold() {
  Logger& logger = Static<Logger>();
  const std::lock_guard lock(logger.mutex);
  logger.mode = Mode::Holding;
  logger.held.clear();
}

void SetEnabled(bool enabled) {
  Logger& logger = Static<Logger>();
  std::vector<Message> held;
  std::vector<Receiver> receivers;
  {
    // Copies are taken under the lock and used after it, because a receiver that logs would
    // otherwise wait for a mutex its own thread holds.
    const std::lock_guard lock(logger.mutex);
    logger.mode = enabled ? Mode::On : Mode::Off;
    held = std::exchange(logger.held, {});
    receivers = logger.receivers;
  }
  if (!enabled) return;
  for (const Message& message : held) {
    for (const Receiver& receiver : receivers) receiver(message.text, message.stackTrace, message.type);
  }
}

bool Enabled() { return Static<Logger>().mode != Mode::Off; }

void AddReceiver(Receiver receiver) {
  Logger& logger = Static<Logger>();
  const std::lock_guard lock(logger.mutex);
  logger.receivers.push_back(std::move(receiver));
}

void Write(LogType type, std::string_view message) {
  Logger& logger = Static<Logger>();
  const bool isError = type != LogType::Log && type != LogType::Warning;
  const std::string trace = isError && logger.mode != Mode::Off ? StackTrace() : "";
  std::vector<Receiver> receivers;
  {
    const std::lock_guard lock(logger.mutex);
    // Errors are counted in every mode, even Off; the first text stays until ForgetErrors.
    if (isError && logger.errorCount++ == 0) logger.firstError = message;
    // Once 1000 messages are held, newer ones are dropped and the earliest kept.
    if (logger.mode == Mode::Holding && logger.held.size() < kMaxHeld) {
      logger.held.push_back({type, std::string(message), trace});
    }
    if (logger.mode != Mode::On) return;
    receivers = logger.receivers;
  }
  for (const Receiver& receiver : receivers) receiver(message, trace, type);
}

void Report(std::string_view message) { Tell(message, LogType::Error); }

void Tell(std::string_view message, LogType type) {
  // Goes to stderr whatever the mode, so the message is written even when logging is off.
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
