/*
 * Plays whole levels with the bot and turns each run into one CSV line. A series is numbered as
 * one sequence of runs, dealt out in turn to child processes that send their lines back through
 * pipes. The parent reads the pipes in the same turn, which keeps the table in order however fast
 * each child is. A child that dies costs one line, and a new one takes up the rest of its share.
 */
#include "playtest/level_runs.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "board/scene/flow/game_scene.h"
#include "data/player/user_data.h"
#include "engine/core/time.h"
#include "playtest/bot.h"

namespace qm {
namespace {

constexpr float kLongestEnding = 300;  // seconds from the last move to its window

// Runs of one level are adjacent. With 3 runs a level, starting at level 10 and seed 1, index 7
// gives level 12 (7 / 3 = 2) and seed 2 (7 % 3 = 1).
LevelRun RunAt(const LevelSeries& series, int index) {
  LevelRun run = series.first;
  run.level += index / series.runs;
  run.options.seed += index % series.runs;
  return run;
}

std::string Line(const LevelRun& run, const LevelReport& report) {
  if (!report.IsSound()) fmt::print(stderr, "level {}, seed {}: {}\n", run.level, run.options.seed, report.reason);
  return fmt::format("{},{},{},{},{},{},{}\n", run.level, run.options.seed, report.result, report.movesUsed,
                     report.score, report.stars, report.frames);
}

// A child process that plays every so many runs of a series, and sends back a line for each.
class Worker {
 public:
  Worker(const LevelSeries& series, int firstIndex, int endIndex) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0 || (process_ = fork()) < 0) throw std::runtime_error("cannot start a job");
    if (process_ == 0) {
      close(ends[0]);
      for (int index = firstIndex; index < endIndex; index += series.jobs) {
        const LevelRun run = RunAt(series, index);
        const std::string line = Line(run, PlayLevel(run));
        if (write(ends[1], line.data(), line.size()) < 0) break;
      }
      // Leaves without running the exit handlers and destructors copied from the parent, which
      // would flush its buffers a second time.
      _exit(EXIT_SUCCESS);
    }
    // While the parent held this end, a dead child would never show as end of file. Closing it
    // here also keeps later children from inheriting it.
    close(ends[1]);
    lines_ = fdopen(ends[0], "r");
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() {
    std::fclose(lines_);
    waitpid(process_, nullptr, 0);
  }

  // Empty when the process has died.
  std::string NextLine() const {
    std::array<char, 256> line{};
    return std::fgets(line.data(), line.size(), lines_) ? line.data() : "";
  }

 private:
  pid_t process_ = 0;
  std::FILE* lines_ = nullptr;
};

}  // namespace

LevelReport PlayLevel(const LevelRun& run) {
  LevelReport report;
  try {
    GameDriver game(run.options);
    BoardDriver(game).StartLevel(run.level, run.challenge);
    Bot bot(game);
    const Bot::Outcome outcome = bot.Play();
    const bool won = outcome == Bot::Outcome::Won;
    // A stuck board gets no closing window, and a run until the goal does not wait for one; both
    // report 0 stars.
    if (outcome != Bot::Outcome::Stuck && !run.untilGoal) {
      const std::string window = won ? "WinWindow" : "BuyMoveWindow";
      game.WaitUntil(
          window, [&] { return std::ranges::count(game.Windows(), window) > 0; }, kLongestEnding);
      report.stars = won ? UserData::Instance()->nowStar : 0;
    }
    report.movesUsed = bot.MovesUsed();
    report.score = GameScene::Instance()->toScore;
    report.frames = static_cast<long>(Time::Frame());
    report.result = won ? "won" : outcome == Bot::Outcome::Lost ? "lost" : "stuck";
    if (!report.IsSound()) report.reason = "the board offers no move";
  } catch (const std::exception& error) {
    // The result keeps its default, "error", which counts as not sound.
    report.reason = error.what();
  }
  return report;
}

int PlayLevels(const LevelSeries& series, std::ostream& out) {
  // Jobs side by side on one folder would write over each other's records, and report sound levels as failing.
  if (series.jobs > 1 && !series.first.options.dataFolder.empty()) {
    throw std::invalid_argument("jobs side by side cannot share one data folder: leave out --data-dir or --jobs");
  }
  const int count = (series.lastLevel - series.first.level + 1) * series.runs;
  out << "level,seed,result,moves_used,score,stars,frames" << std::endl;
  std::vector<std::unique_ptr<Worker>> workers;
  workers.reserve(std::min(series.jobs, count));
  for (int job = 0; job < std::min(series.jobs, count); ++job) {
    workers.push_back(std::make_unique<Worker>(series, job, count));
  }

  int unsound = 0;
  for (int index = 0; index < count; ++index) {
    std::unique_ptr<Worker>& worker = workers[index % series.jobs];
    std::string line = worker->NextLine();
    if (line.empty()) {
      line = Line(RunAt(series, index), {.reason = "the game crashed"});
      // The new child skips the run that crashed: with 4 jobs, a crash at index 5 restarts slot 1
      // at index 9. Past the end of the series it simply plays nothing.
      worker = std::make_unique<Worker>(series, index + series.jobs, count);
    }
    unsound += line.find(",won,") == std::string::npos && line.find(",lost,") == std::string::npos;
    out << line << std::flush;
  }
  return unsound;
}

}  // namespace qm
