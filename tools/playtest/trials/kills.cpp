/*
 * Each round starts the game in a child process on the same records, lets the monkey play, kills
 * it at a random moment or around a save, and then reads what lies on the disk. The child reports
 * its completed levels through the tally, which the parent compares with the records.
 */
#include "playtest/trials/kills.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <thread>

#include "data/player/user_data.h"
#include "data/records/record_table.h"
#include "engine/core/files.h"
#include "playtest/trials/child_process.h"
#include "playtest/trials/monkey.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr int kLongestLifeMs = 600;
constexpr int kMostSavesAwaited = 40;
constexpr double kSecondsBetweenStarts = 1500;  // enough for the lives to come back

// Returns as soon as the game has opened a file for the last of those saves, or has long stopped saving.
void AwaitSaves(const std::string& folder, int saves) {
  pollfd events{inotify_init(), POLLIN};
  inotify_add_watch(events.fd, folder.c_str(), IN_CREATE);
  std::array<char, 4096> buffer;
  // Each wait has its own limit of kLongestLifeMs, so a child that keeps saving may live much
  // longer, and one that falls silent ends the loop.
  while (saves > 0 && poll(&events, 1, kLongestLifeMs) > 0 && read(events.fd, buffer.data(), buffer.size()) > 0)
    --saves;
  close(events.fd);
}

// Returns the completed levels that the records tell of.
int CheckRecords(const std::string& folder, fs::file_time_type started, KillReport& report) {
  int completed = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const fs::path& file = entry.path();
    if (file.extension() == ".tmp") {
      // Earlier kills may have left such files too, so one counts only if written since this child
      // started.
      report.duringSaves += entry.last_write_time() >= started;
      continue;
    }
    const std::string text = ReadFile(file).value_or("");
    const std::optional<RecordTable> record = RecordTable::Analysis(text);
    if (text.empty() || !record || file.extension() != ".json") throw PlaytestFailure(file.string() + " is damaged");
    if (file.stem() == "UserData") completed = record->GetRecord("UserLevel", 0);
  }
  return completed;
}

}  // namespace

KillReport KillRepeatedly(RunOptions options, int kills) {
  if (options.dev) throw std::invalid_argument("the developer console could take levels away");
  const TemporaryFolder temporary;
  if (options.dataFolder.empty()) options.dataFolder = temporary.Path();
  const std::string records = options.dataFolder + "/Record";
  fs::create_directories(records);

  RandomStream dice(options.seed);
  KillReport report;
  for (int kill = 1; kill <= kills; ++kill, ++options.seed, options.now += kSecondsBetweenStarts) {
    const fs::file_time_type started = fs::file_time_type::clock::now();
    ChildProcess child([&options](Tally& tally) {
      GameDriver game(options);
      // Only the kill or a failure ends this loop. Progress is noted between acts, so by then a
      // completed level must already be in the records.
      for (Monkey monkey(game);; monkey.Act()) tally.progress = UserData::Instance()->GetUserLevel();
    });
    // Chance alone would hardly ever hit a save, so every other kill aims at one.
    if (kill % 2 == 0) {
      AwaitSaves(records, dice.Range(1, kMostSavesAwaited));
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, kLongestLifeMs * 1000)));
    }
    child.Kill();
    if (const std::optional<std::string> fault = child.Wait()) {
      throw PlaytestFailure(fmt::format("before kill {}: {}", kill, *fault));
    }
    // The records may be ahead of the tally but not behind: with 5 in the tally and 4 after the
    // last kill, finding 4 fails and 6 passes.
    const long known = std::max<long>(report.completed, child.GetTally().progress);
    report.completed = CheckRecords(records, started, report);
    if (report.completed < known) {
      throw PlaytestFailure(fmt::format("kill {} left {} of {} completed levels", kill, report.completed, known));
    }
  }
  return report;
}

}  // namespace qm
