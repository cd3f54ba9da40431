/*
 * Forks a child to do the work and shares a block of memory with it, so that its tally and
 * exception text outlive it. Standard error comes back through a pipe. Wait drains the pipe, reaps
 * the child and turns its exit status into a verdict; the destructor kills and reaps a child not
 * yet waited for.
 */
#include "playtest/trials/child_process.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <utility>

namespace qm {
namespace {

constexpr unsigned kPatienceSeconds = 120;
constexpr size_t kKeptOutput = 8000;  // enough for a sanitizer's report

}  // namespace

struct ChildProcess::Shared {
  Tally tally;
  std::array<char, 2048> exception{};
};

void Tally::Begin(const std::string& what) {
  // Cuts the text to 1023 characters, which leaves room for the terminator.
  task[what.copy(task.data(), task.size() - 1)] = 0;
  // A new alarm replaces the pending one, so each call starts the two minutes again.
  alarm(kPatienceSeconds);
}

ChildProcess::ChildProcess(const std::function<void(Tally&)>& work) {
  void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  std::array<int, 2> ends{};
  if (memory == MAP_FAILED || pipe(ends.data()) != 0) throw std::runtime_error("cannot prepare a process");
  shared_ = new (memory) Shared;
  // Output still buffered would be copied into the child and could be written twice.
  std::fflush(nullptr);
  if ((process_ = fork()) < 0) throw std::runtime_error("cannot start a process");
  if (process_ > 0) {
    // While the parent held this end open, read in Wait would never see the end of the output.
    close(ends[1]);
    errorPipe_ = ends[0];
    return;
  }

  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(ends[1], STDERR_FILENO);
  alarm(kPatienceSeconds);
  try {
    work(shared_->tally);
  } catch (const std::exception& error) {
    std::strncpy(shared_->exception.data(), error.what(), shared_->exception.size() - 1);
    // Ends at once, without running the exit handlers and static destructors inherited from the
    // parent.
    _exit(EXIT_FAILURE);
  }
  _exit(EXIT_SUCCESS);
}

ChildProcess::~ChildProcess() {
  if (process_ > 0) {
    Kill();
    Wait();
  }
  munmap(shared_, sizeof(Shared));
}

void ChildProcess::Kill() { killed_ = process_ > 0 && kill(process_, SIGKILL) == 0; }

std::optional<std::string> ChildProcess::Wait() {
  std::array<char, 4096> buffer;
  // Read before waitpid, because a child that fills the pipe blocks until someone empties it.
  for (ssize_t count = 0; (count = read(errorPipe_, buffer.data(), buffer.size())) > 0;) {
    errorOutput_.append(buffer.data(), count);
    if (errorOutput_.size() > kKeptOutput) errorOutput_.erase(0, errorOutput_.size() - kKeptOutput);
  }
  close(errorPipe_);
  int status = 0;
  // Zeroing process_ keeps the destructor from killing or waiting for a process that is already
  // reaped.
  waitpid(std::exchange(process_, 0), &status, 0);

  if (shared_->exception[0]) return shared_->exception.data();
  const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  // Kill may come after the child has crashed by itself, so only a death by SIGKILL is excused.
  if (status == 0 || (killed_ && signal == SIGKILL)) return std::nullopt;
  if (signal == SIGALRM) return "hang: a frame does not end";
  return fmt::format("crash ({}):\n{}", signal ? strsignal(signal) : "exit", errorOutput_);
}

const Tally& ChildProcess::GetTally() const { return shared_->tally; }

}  // namespace qm
