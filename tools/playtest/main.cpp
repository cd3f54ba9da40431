/*
 * Reads the command line and runs one playtest command. Each Add function declares a subcommand
 * and leaves a callback, which runs during parsing, after the shared options have been read.
 * Because the Add functions return before that, their settings live in shared pointers held by the
 * callbacks, or in options owned by the app, while the shared options are referred to in main. A
 * callback reports failure by throwing, and main turns the exception into a message and a failing
 * exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>

#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "engine/core/folder_hold.h"
#include "engine/core/time.h"
#include "engine/run/window_loop.h"
#include "playtest/bench.h"
#include "playtest/gallery.h"
#include "playtest/level_runs.h"
#include "playtest/script.h"
#include "playtest/trials/career.h"
#include "playtest/trials/frame_check.h"
#include "playtest/trials/kills.h"
#include "playtest/trials/monkey.h"
#include "playtest/trials/mutations.h"
#include "playtest/trials/saves.h"

namespace qm {
namespace {

// Turns the text into seconds and back, and refuses it if the date or the minute has changed on
// the way. A field past its range spills into the next larger one, so 30 February comes back in
// another month and second 75 in another minute.
double ParseMoment(const std::string& text) {
  DateTime moment;
  char rest = 0;
  // The last %c is there to catch trailing text: a clean moment fills six fields, while
  // "2026-05-07T12:00:00Z" fills seven and is refused.
  const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &moment.year, &moment.month, &moment.day,
                                 &moment.hour, &moment.minute, &moment.second, &rest);
  const auto seconds = static_cast<double>(moment.ToSeconds());
  const DateTime back = DateTime::FromSeconds(seconds);
  if (fields != 6 || back.month != moment.month || back.day != moment.day || back.minute != moment.minute) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a moment like 2026-05-07T12:00:00", text));
  }
  return seconds;
}

constexpr int kMostInts = std::numeric_limits<int>::max();

// Every number on the command line is checked by this one rule before it is taken, so that a refusal says what is
// allowed: a whole number for a count, and never one past the ends of its range or of its type.
template <class Number>
CLI::Validator Within(Number lowest, Number highest) {
  // Used twice, in the refusal and as the validator's description in the help, so the two cannot
  // drift apart.
  const std::string allowed =
      fmt::format("{} from {} to {}", std::is_integral_v<Number> ? "a whole number" : "a number", lowest, highest);
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        Number value{};
        const char* end = text.data() + text.size();
        // from_chars stops at the first character that does not fit, so "10x" and, for a whole
        // number, "1.5" leave a rest and fail the comparison with the end. A number too large for
        // the type sets the error instead of wrapping round. "nan" parses as a double but fails
        // both range comparisons.
        const auto [last, error] = std::from_chars(text.data(), end, value);
        const bool inRange = error == std::errc() && last == end && value >= lowest && value <= highest;
        // CLI11 takes an empty string as acceptance and anything else as the message of the
        // refusal.
        return inRange ? "" : fmt::format("\"{}\" is not {}", text, allowed);
      },
      allowed);
}

// Binds the options by reference, so the object must outlive the parsing. The values that need a
// parser of their own throw std::invalid_argument from it, which ends up in main's handler.
void AddRunOptions(CLI::App& app, RunOptions& options) {
  using Text = std::string;
  app.add_option("--seed", options.seed, "The seed of all random numbers")
      ->type_name("N")
      ->check(Within<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
  app.add_option_function<Text>(
         "--data-dir", [&](const Text& text) { options.dataFolder = ParseDataFolder(text); },
         "The data folder (default: an empty temporary one)")
      ->type_name("DIR");
  // Takes one folder for each time the option is given. Otherwise a list option would go on to
  // swallow the words after it, such as the name of the subcommand.
  app.add_option("--resources", options.resourceFolders, "A folder to lay over the packaged resources")
      ->check(CLI::ExistingDirectory)
      ->allow_extra_args(false);
  app.add_option_function<Text>(
         "--now", [&](const Text& text) { options.now = ParseMoment(text); }, "The wall clock at the start")
      ->type_name("2026-05-07T12:00:00");
  app.add_option_function<Text>(
         "--size", [&](const Text& text) { options.size = ParseSize(text); }, "The window's size")
      ->type_name("WxH");
  app.add_flag("--dev", options.dev, "Run in the developing mode");
}

void PlayScript(const RunOptions& options, const std::string& path) {
  std::ifstream file(path);
  // Checked before the driver exists, so a wrong path does not cost a boot of the game. For "-"
  // the failed opening does not matter, since standard input is read instead.
  if (path != "-" && !file) throw std::invalid_argument("cannot read " + path);
  GameDriver driver(options);
  RunScript(driver, path == "-" ? std::cin : file, std::cout);
}

// "FROM-TO", or one level.
void ParseLevelRange(const std::string& text, LevelSeries& series) {
  // Depends on the challenge flag, so the range can be parsed only once all the flags have been
  // read.
  const int last = series.first.challenge ? UserDataDifficult::GetMaxLevel() : UserData::GetMaxLevel();
  const std::invalid_argument refusal(fmt::format("\"{}\" is not a range of levels within 1-{}", text, last));
  const size_t dash = text.find('-');
  // Without a dash, find gives npos: the first part is the whole text, and npos + 1 wraps to 0, so
  // the second part is the whole text too. "7" thus becomes 7 to 7, and "3-8" becomes 3 to 8.
  const Arguments ends({text.substr(0, dash), text.substr(dash + 1)});
  try {
    series.first.level = ends.Integer(0);
    series.lastLevel = ends.Integer(1);
  } catch (const std::invalid_argument&) {
    throw refusal;
  }
  // Also refuses a range that runs backwards, which would give PlayLevels a count of runs that is
  // zero or negative.
  if (series.first.level < 1 || series.lastLevel < series.first.level || series.lastLevel > last) throw refusal;
}

void AddLevelsCommand(CLI::App& app, const RunOptions& options) {
  constexpr int kMostRuns = 100'000;
  constexpr int kMostJobs = 256;
  const auto series = std::make_shared<LevelSeries>();
  CLI::App* command = app.add_subcommand("levels", "The bot plays each level, and prints CSV");
  const CLI::Option* range = command->add_option("FROM-TO", "The levels")->required();
  command->add_flag("--challenge", series->first.challenge, "Play challenge levels");
  command->add_option("--runs", series->runs, "Runs of each level, on one seed after another")
      ->check(Within(1, kMostRuns));
  command->add_option("--jobs", series->jobs, "Runs side by side")->check(Within(1, kMostJobs));
  command->add_flag("--until-goal", series->first.untilGoal, "Stop before the bonus sweep and the stars");
  command->callback([series, range, &options] {
    // Copied here and not when the command is declared, because the options still have their
    // defaults then. The range follows, as it writes into the same series.
    series->first.options = options;
    ParseLevelRange(range->as<std::string>(), *series);
    // The table is already printed when this throws, so a failing series still leaves its full CSV
    // and only the exit code tells of the failure.
    if (const int unsound = PlayLevels(*series, std::cout)) {
      throw PlaytestFailure(fmt::format("{} of the runs were stuck or failed", unsound));
    }
  });
}

void AddMonkeyCommand(CLI::App& app, const RunOptions& options) {
  constexpr double kFewestMinutes = 0.01;
  constexpr double kMostMinutes = 365 * 24 * 60;  // a year of game time
  CLI::App* command = app.add_subcommand("monkey", "Random play of the whole game; prints what it has seen");
  const CLI::Option* minutes =
      command->add_option("MINUTES", "Of game time")->required()->check(Within(kFewestMinutes, kMostMinutes));
  const CLI::Option* completed = command->add_option("--completed", "Start as a player who has completed N levels")
                                     ->default_val(0)
                                     ->check(Within(0, UserData::GetMaxLevel()));
  const CLI::Option* trace = command->add_flag("--trace")->description("Print every input");
  // The captured option pointers stay valid because the app owns the options; their values are
  // read when the command runs.
  command->callback([=, &options] {
    GameDriver game(options);
    SkipAhead(game, completed->as<int>());
    Monkey monkey(game);
    if (*trace) monkey.trace = &std::cout;
    // Play takes seconds: 0.5 minutes on the command line become 30.
    monkey.Play(minutes->as<double>() * 60);
    monkey.Report(std::cout);
  });
}

void AddCareerCommand(CLI::App& app, const RunOptions& options) {
  const auto plan = std::make_shared<CareerPlan>();
  // The help text is built from the same table that the sights are declared in, so a new sight
  // appears in it without a change here.
  std::vector<std::string> sights;
  for (const Sight& sight : kCertainSights) {
    sights.push_back(fmt::format("{} from LAST {}", sight.window, sight.lastLevel));
  }
  CLI::App* command = app.add_subcommand(
      "career", fmt::format("A player's days in the game, with the accounts kept. From a first launch the player must "
                            "come across {}; nothing makes it open a chest or the shop",
                            fmt::join(sights, ", ")));
  command->add_option("LAST", plan->lastLevel, "Plays until this level is completed")
      ->required()
      ->check(Within(1, UserData::GetMaxLevel()));
  command->add_option("--completed", plan->completed, "Start as a player who has completed N levels (0: a new one)")
      ->check(Within(0, UserData::GetMaxLevel()));
  command->add_option("--stages", plan->championStages, "Champion stages to win after the last level")
      ->check(Within(0, kMostInts));
  command->add_option("--levels-a-day", plan->levelsADay)->check(Within(1, kMostInts));
  command->callback([plan, &options] {
    if (options.dev) throw std::invalid_argument("the developer console would spoil the accounts");
    plan->options = options;
    // Demanded only from a fresh start: a player who begins further on may have passed the levels
    // at which these windows appear.
    if (plan->completed == 0) plan->mustSee = CertainSights(plan->lastLevel);
    const CareerReport report = PlayCareer(*plan, std::cout);
    fmt::print("{} days, {:.1f} game hours, {} restarts; {} stars won, {} star chests\n", report.days, report.hours,
               report.restarts, report.starsWon, report.starChests);
  });
}

void AddKillsCommand(CLI::App& app, const RunOptions& options) {
  CLI::App* command = app.add_subcommand("kills", "Kill the game at random moments, and check its records");
  const CLI::Option* count = command->add_option("COUNT", "How often")->required()->check(Within(1, kMostInts));
  command->callback([count, &options] {
    const KillReport report = KillRepeatedly(options, count->as<int>());
    fmt::print("{} kills, {} of them during a save; completed levels: {}\n", count->as<int>(), report.duringSaves,
               report.completed);
  });
}

void AddMutateCommand(CLI::App& app, const RunOptions& options) {
  const auto run = std::make_shared<MutationRun>();
  CLI::App* command = app.add_subcommand("mutate", "Feed the game damaged files or messages");
  const CLI::Option* kind = command->add_option("KIND", "record, level, tutorial, table or bridge")->required();
  command->add_option("COUNT", run->count, "Inputs, on one seed after another")
      ->required()
      ->check(Within(1, kMostInts));
  command->add_option("--play-every", run->playEvery, "The monkey also plays one input in so many")
      ->check(Within(1, kMostInts));
  command->callback([run, kind, &options] {
    // Looked up here rather than by a validator, so an unknown kind is refused when the command
    // runs, with the option's description serving as the list of choices.
    const std::optional<InputKind> known = FindEnum<InputKind>(kind->as<std::string>());
    if (!known) throw std::invalid_argument("KIND is one of " + kind->get_description());
    run->kind = *known;
    run->options = options;
    const MutationReport report = FeedMutations(*run, std::cout);
    fmt::print("{} taken, {} refused, {} played\n", report.taken, report.refused, report.played);
    // Thrown after the summary, so the counts are printed for a failing run as well.
    if (report.faults > 0) throw PlaytestFailure(fmt::format("{} of the inputs showed a fault", report.faults));
  });
}

void AddFramesCommand(CLI::App& app, const RunOptions& options) {
  const auto plan = std::make_shared<FrameCheckPlan>();
  CLI::App* command = app.add_subcommand(
      "frames", "Play seeded sessions, drawing every frame as the game does and afresh; report those that differ");
  command->add_option("FRAMES", plan->frames, "At least so many, in whole sessions, each on the next seed")
      ->required()
      ->check(Within(1, kMostInts));
  command->add_flag("--brief", plan->brief, "Leave the board before its end, and the map's settings out");
  command->add_option("--pictures", plan->pictures, "Keep both pictures of the first frame that differs of each screen")
      ->type_name("DIR");
  command->add_flag("--digests", plan->digests, "Print a digest of every frame, to compare two runs of one seed");
  command->callback([plan, &options] {
    plan->options = options;
    const FrameCheckReport report = CheckFrames(*plan, std::cout);
    // A difference in a single frame fails the command, which lets a script rely on the exit code.
    if (report.differing > 0) {
      throw PlaytestFailure(fmt::format("{} of {} frames differ drawn afresh", report.differing, report.frames));
    }
  });
}

}  // namespace
}  // namespace qm

// The handler is attached to the function itself, so it also covers exceptions thrown while the
// commands are being declared.
int main(int argc, char** argv) try {
  using namespace qm;

  CLI::App app("Plays Quillmere without a display, through the same input as a player", "playtest");
  // Set before any subcommand is added, because subcommands take over the fallthrough setting when
  // they are created. It lets the shared options stand after the command's name too, as in "levels
  // 1-5 --seed 3".
  app.require_subcommand(1)->fallthrough();
  RunOptions options;
  AddRunOptions(app, options);
  // Taken once the options are read and before any command runs, so that a run refused on a folder that a copy of the
  // game holds reads no record; the processes that a command forks share it.
  std::optional<DataFolderHold> hold;
  app.parse_complete_callback([&] {
    // Without a folder of its own a run gets an empty temporary one, and there is nothing to hold.
    if (!options.dataFolder.empty()) hold.emplace(options.dataFolder);
  });

  std::string script;
  CLI::App* command = app.add_subcommand("script", "Run a script");
  command->add_option("FILE", script, "One command a line; - is standard input")->required();
  // Capturing main's locals by reference works here because parse, which runs the callback, is
  // called further down in main.
  command->callback([&] { PlayScript(options, script); });
  AddLevelsCommand(app, options);
  std::vector<std::string> benchParts;
  CLI::App* bench = app.add_subcommand("bench", "Measure frame times, scene changes, speed and memory");
  bench->add_option("PART", benchParts, "Run only these parts")->check(CLI::IsMember(kBenchParts));
  bench->callback([&] { RunBench(options, benchParts, std::cout); });
  AddGalleryCommand(app, options);
  AddMonkeyCommand(app, options);
  AddCareerCommand(app, options);
  AddKillsCommand(app, options);
  AddMutateCommand(app, options);
  AddFramesCommand(app, options);

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& success) {
    return app.exit(success);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "playtest: {}\n", error.what());
  return EXIT_FAILURE;
}
