// The game as a player starts it: the program's options, and a real window with a real pointer.
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "app/setup.h"
#include "board/rules/candy_game_manage.h"
#include "board/rules/level_manage.h"
#include "board/rules/move_search.h"
#include "data/player/user_data.h"
#include "engine/core/files.h"
#include "engine/draw/camera.h"
#include "engine/run/application.h"
#include "engine/run/window_loop.h"
#include "engine/scene/scenes.h"
#include "framework/flow/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "platform/desktop/desktop_host.h"
#include "playtest/driver.h"

namespace qm {
namespace {

using testing::HasSubstr;

struct Finished {
  int status = 0;
  std::string output;
};

Finished RunShell(const std::string& command) {
  const TemporaryFolder folder;
  const std::string log = folder.Path() + "/output";
  const int status = std::system(fmt::format("({}) >{} 2>&1", command, log).c_str());
  return {WEXITSTATUS(status), ReadFile(log).value_or("")};
}

std::string Program(std::string_view name) { return fmt::format("'{}/../{}'", PackagedResourceFolder(), name); }

// The game, on that folder, where it cannot open its window nor wait on a message box.
std::string GameWithoutDisplay(const std::string& folder) {
  return fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} --data-dir '{}'", Program("quillmere"),
                     folder);
}

TEST(Programs, SayInOneLineWhatIsWrong) {
  const TemporaryFolder data;
  const std::pair<std::string, std::string> cases[] = {
      {GameWithoutDisplay(data.Path()), "no display"},
      {Program("quillmere") + " --size huge", "\"huge\" is not a size"},
      {Program("quillmere") + " --fast", "--fast"},
      {"echo 'wait soon' | " + Program("playtest") + " script -", "line 1 (wait soon)"},
      {"echo 'tap Nothing' | " + Program("playtest") + " script - --seed 7", "seed 7"},
      {Program("playtest") + " script - --now 2026-02-30T12:00:00", "is not a moment"},
      // An empty folder would put the records at the root of the file system.
      {Program("quillmere") + " --data-dir ''", "the data folder has no name"},
      {Program("playtest") + " --data-dir '' script -", "the data folder has no name"},
      // Every number says what is allowed, whether it is out of its range, past its type's ends or no number at all.
      {Program("playtest") + " kills 0", "COUNT: \"0\" is not a whole number from 1 to 2147483647"},
      {Program("playtest") + " --seed -1 script -",
       "--seed: \"-1\" is not a whole number from 0 to 18446744073709551615"},
      {Program("playtest") + " --seed 99999999999999999999 script -", "--seed: \"99999999999999999999\" is not"},
      {Program("playtest") + " frames 1.5", "FRAMES: \"1.5\" is not a whole number"},
      {Program("playtest") + " monkey nan", "MINUTES: \"nan\" is not a number from 0.01 to 525600"},
      {Program("playtest") + " levels 1-99999999999", "\"1-99999999999\" is not a range of levels within 1-1500"},
      {Program("playtest") + " levels 1-2 --runs 99999999999", "--runs: \"99999999999\" is not a whole number from 1"},
  };
  for (const auto& [command, hint] : cases) {
    const Finished run = RunShell(command);
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_THAT(run.output, HasSubstr(hint));
    EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
  }
  // The ends of a range are within it.
  EXPECT_EQ(RunShell("echo state | " + Program("playtest") + " --seed 18446744073709551615 script -").status, 0);
}

// A program that runs beside the test until it goes out of scope, and what it writes on standard output.
class Background {
 public:
  explicit Background(const std::string& command) {
    output_ = popen(fmt::format("echo $$; exec {}", command).c_str(), "r");
    if (std::fscanf(output_, "%d", &process_) != 1) throw std::runtime_error("cannot start " + command);
  }
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  ~Background() {
    kill(process_, SIGTERM);
    pclose(output_);
  }

  std::FILE* Output() const { return output_; }
  int Process() const { return process_; }
  // Waits for the program's end, by which it holds nothing, and returns its exit status, or the signal that ended it.
  int End() const {
    siginfo_t end{};
    waitid(P_PID, static_cast<id_t>(process_), &end, WEXITED | WNOWAIT);  // reaped by pclose
    return end.si_status;
  }

 private:
  std::FILE* output_ = nullptr;
  int process_ = 0;
};

std::string ReadToEnd(std::FILE* file) {
  std::string text;
  for (std::array<char, 4096> buffer{}; const size_t count = std::fread(buffer.data(), 1, buffer.size(), file);) {
    text.append(buffer.data(), count);
  }
  return text;
}

// playtest as the first copy on a data folder. It holds the folder before it opens its script, which is a pipe: once
// the test has opened the other end, the folder is held, with no wait on the clock.
class FirstCopy {
 public:
  explicit FirstCopy(const std::string& folder)
      : script_(pipes_.Path() + "/script"),
        copy_(fmt::format("{} --data-dir '{}' script '{}' 2>&1", Program("playtest"), folder, MakePipe(script_))) {
    constexpr int kTriesASecond = 100;
    for (int tries = 0; (writer_ = open(script_.c_str(), O_WRONLY | O_NONBLOCK)) < 0; ++tries) {
      if (tries > kSecondsToOpen * kTriesASecond) throw std::runtime_error("playtest did not open its script");
      usleep(1'000'000 / kTriesASecond);
    }
  }
  FirstCopy(const FirstCopy&) = delete;
  FirstCopy& operator=(const FirstCopy&) = delete;
  ~FirstCopy() {
    if (writer_ >= 0) close(writer_);
  }

  // Plays these lines to the end of the script. Returns what it printed, and its exit status.
  std::pair<std::string, int> Finish(std::string_view lines) {
    EXPECT_EQ(write(writer_, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    close(std::exchange(writer_, -1));
    std::string output = ReadToEnd(copy_.Output());
    return {std::move(output), copy_.End()};
  }
  void Kill() const {
    kill(copy_.Process(), SIGKILL);
    copy_.End();
  }

 private:
  static constexpr int kSecondsToOpen = 300;  // a sanitized playtest on a busy machine starts slowly

  static const std::string& MakePipe(const std::string& path) {
    if (mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0) throw std::runtime_error("cannot make " + path);
    return path;
  }

  TemporaryFolder pipes_;
  std::string script_;
  Background copy_;
  int writer_ = -1;
};

// Whichever way the first copy ends, the next one starts: the game as far as its window, which it cannot open here.
TEST(Programs, RefuseASecondCopyOnAFolderUntilTheFirstHasEndedEvenByAKill) {
  const TemporaryFolder data;
  const std::string game = GameWithoutDisplay(data.Path());
  const std::string playtest =
      fmt::format("echo state | {} --data-dir '{}' script -", Program("playtest"), data.Path());
  for (const bool killed : {false, true}) {
    FirstCopy first(data.Path());
    for (const std::string& second : {game, playtest}) {
      const Finished run = RunShell(second);
      EXPECT_EQ(run.status, 1) << second;
      EXPECT_THAT(run.output, HasSubstr(fmt::format("another copy of the game is playing on {}", data.Path())));
      EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
    }
    if (killed) {
      first.Kill();
    } else {
      const auto [output, status] = first.Finish("state\n");
      EXPECT_EQ(status, 0) << output;
      EXPECT_THAT(output, HasSubstr(R"({"scene":"MainScene")")) << "the first copy went on";
    }
    const Finished next = RunShell(playtest);
    EXPECT_EQ(next.status, 0) << next.output;
    EXPECT_THAT(RunShell(game).output, HasSubstr("no display"));
  }
}

// An X server of the test's own, as large as the window unless told otherwise.
class VirtualScreen {
 public:
  static constexpr Vec2 kSize{360, 640};

  explicit VirtualScreen(Vec2 size = kSize)
      : server_(fmt::format("Xvfb -displayfd 1 -screen 0 {}x{}x24 2>/dev/null", size.x, size.y)) {
    int display = 0;
    if (std::fscanf(server_.Output(), "%d", &display) != 1) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_VIDEODRIVER");
  }

 private:
  Background server_;
};

// How long a test waits for the game's window before it takes the game to hang: long, since a sanitized game on a busy
// machine can take most of a minute to show its first frame, and a window that shows passes at once all the same.
constexpr int kSecondsToShow = 300;

struct Shown {
  glm::ivec2 corner{-1};
  glm::ivec2 size{};
  std::string errors;  // what the game wrote on standard error
};

// Starts the program on the current X server, waits for its window, and stops it as a desktop that logs out would.
Shown StartUntilTheWindowShows(const std::string& options, const std::string& home = "") {
  const TemporaryFolder data;
  const std::string errors = data.Path() + "/errors";
  const Finished run = RunShell(fmt::format(
      "env HOME='{}' {} --data-dir '{}' {} 2>'{}' & game=$!; timeout {} xdotool search --sync --name Quillmere "
      "getwindowgeometry --shell; kill -TERM $game; wait $game",
      home.empty() ? data.Path() : home, Program("quillmere"), data.Path(), options, errors, kSecondsToShow));
  Shown shown;
  const auto value = [&](std::string_view name) {
    const size_t at = run.output.find(fmt::format("\n{}=", name));
    return at == std::string::npos ? -1 : std::atoi(run.output.c_str() + at + name.size() + 2);
  };
  shown.corner = {value("X"), value("Y")};
  shown.size = {value("WIDTH"), value("HEIGHT")};
  shown.errors = ReadFile(errors).value_or("");
  return shown;
}

TEST(Programs, PutTheWholeWindowInsideTheScreenAndKeepItsShape) {
  struct Case {
    Vec2 screen;
    std::string asked;
    glm::ivec2 size;
  };
  const Case cases[] = {
      {{800, 1400}, "1080x1920", {787, 1400}},  // too tall: held to the screen's height
      {{1400, 800}, "1536x2048", {600, 800}},
      {{1000, 700}, "1080x2400", {315, 700}},
      {{800, 1400}, "720x1280", {720, 1280}},  // fits: as asked
  };
  const auto where = [](glm::ivec2 size, glm::ivec2 corner) {
    return fmt::format("{}x{} at ({}, {})", size.x, size.y, corner.x, corner.y);
  };
  for (const auto& [screenSize, asked, size] : cases) {
    const VirtualScreen screen(screenSize);
    const Shown shown = StartUntilTheWindowShows("--size " + asked);
    EXPECT_EQ(where(shown.size, shown.corner), where(size, (glm::ivec2(screenSize) - size) / 2))
        << asked << " on a screen of " << screenSize.x << "x" << screenSize.y;
  }
}

// A player who starts the game from a menu sees no standard error, so a second game says why it stops in a message box.
TEST(Programs, HoldTheirFolderWhileTheGameRunsAndSaySoOnScreen) {
  const VirtualScreen screen;
  const TemporaryFolder data;
  const std::string game = fmt::format("{} --data-dir '{}'", Program("quillmere"), data.Path());
  const std::string playtest =
      fmt::format("echo state | {} --data-dir '{}' script -", Program("playtest"), data.Path());
  const Background first(game + " >/dev/null 2>&1");
  ASSERT_EQ(RunShell(fmt::format("timeout {} xdotool search --sync --name Quillmere", kSecondsToShow)).status, 0);

  {
    const std::string errors = data.Path() + "/errors";
    const Background second(fmt::format("{} 2>'{}'", game, errors));
    // The box has no class, unlike the game's window, of which a second one would be a second copy playing.
    const auto shown = [](std::string_view windows, std::string_view kind) {
      size_t count = 0;
      for (size_t at = windows.find(kind); at != std::string_view::npos; at = windows.find(kind, at + 1)) ++count;
      return count;
    };
    constexpr int kLooksASecond = 10;
    std::string windows;
    for (int looks = 0; looks < kSecondsToShow * kLooksASecond; ++looks) {
      windows = RunShell("xwininfo -root -children").output;
      if (shown(windows, R"("Quillmere": ())") > 0) break;
      ASSERT_LT(shown(windows, R"("Quillmere": (")"), 2) << "a second copy plays:\n" << windows;
      usleep(1'000'000 / kLooksASecond);
    }
    ASSERT_GT(shown(windows, R"("Quillmere": ())"), 0) << "no message box:\n" << windows;
    EXPECT_THAT(ReadFile(errors).value_or(""), HasSubstr("another copy of the game is playing on"));
  }
  EXPECT_EQ(RunShell(playtest).status, 1);

  kill(first.Process(), SIGKILL);
  first.End();
  const Finished next = RunShell(playtest);
  EXPECT_EQ(next.status, 0) << next.output;
}

// Without --data-dir the game keeps progress where the desktop says, which an empty or a relative folder never is, and
// never under the folder it was started from; with no home at all it asks for --data-dir.
TEST(Programs, KeepProgressWhereTheDesktopSaysAndNeverInTheStartingFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "runs the game as other users, which takes root";
  uid_t stranger = 40000;  // a user that the system's user database does not know
  while (getpwuid(stranger)) ++stranger;
  const passwd* nobody = getpwnam("nobody");
  ASSERT_TRUE(nobody && nobody->pw_dir);
  const std::string asNobody =
      fmt::format("setpriv --reuid={0} --regid={1} --clear-groups", nobody->pw_uid, nobody->pw_gid);

  struct Case {
    std::string environment;  // all that the game is given; {0} is a home of the case's own
    std::string lockedFile;   // where the game then holds its data folder
    std::string said;
  };
  const Case cases[] = {
      {"XDG_DATA_HOME={0}/data HOME={0}", "{0}/data/quillmere/Lock", "no display"},
      {"HOME={0}", "{0}/.local/share/quillmere/Lock", "no display"},
      {"XDG_DATA_HOME= HOME={0}", "{0}/.local/share/quillmere/Lock", "no display"},
      // The home that the user database gives nobody, which nobody may not make.
      {"XDG_DATA_HOME=data HOME=home " + asNobody, "", fmt::format("{}/.local/share/quillmere", nobody->pw_dir)},
      {fmt::format("setpriv --reuid={0} --regid={0} --clear-groups", stranger), "",
       "there is no home folder to keep progress in: give --data-dir a folder"},
  };
  for (const auto& [given, locked, said] : cases) {
    const TemporaryFolder home;
    const TemporaryFolder start;
    chmod(start.Path().c_str(), S_IRWXU | S_IRWXG | S_IRWXO);  // whoever the game runs as could write there
    const std::string environment = fmt::format(fmt::runtime(given), home.Path());
    const Finished run =
        RunShell(fmt::format("cd '{}' && env -i {} {}", start.Path(), environment, Program("quillmere")));
    EXPECT_EQ(run.status, 1) << environment;
    EXPECT_THAT(run.output, HasSubstr(said)) << environment;
    if (!locked.empty()) {
      EXPECT_TRUE(std::filesystem::exists(fmt::format(fmt::runtime(locked), home.Path()))) << environment << run.output;
    }
    EXPECT_TRUE(std::filesystem::is_empty(start.Path())) << environment;
  }
}

// A window manager of the test's own on the current X server, which frames windows with a title bar and edges.
class WindowManager {
 public:
  WindowManager() : manager_("openbox --sm-disable --startup 'echo managing' 2>/dev/null") {
    std::array<char, 16> word{};
    if (std::fscanf(manager_.Output(), "%15s", word.data()) != 1) throw std::runtime_error("openbox did not start");
  }

 private:
  Background manager_;
};

// The window's own area, and its frame as the window manager says it drew it.
struct Framed {
  glm::ivec2 corner{-1};
  glm::ivec2 size{};
  glm::ivec2 before{-1};  // how far the frame reaches left and up
  glm::ivec2 after{-1};   // and right and down

  glm::ivec2 Low() const { return corner - before; }
  glm::ivec2 High() const { return corner + size + after; }
  std::string Describe() const {
    return fmt::format("{}x{} at ({}, {}) in a frame from ({}, {}) to ({}, {})", size.x, size.y, corner.x, corner.y,
                       Low().x, Low().y, High().x, High().y);
  }
};

// The changes that the X server reports of a window: its place, its size and its properties, as xev prints them.
class WindowChanges {
 public:
  explicit WindowChanges(const std::string& window)
      : xev_(fmt::format("xev -id {} -event structure -event property", window)) {
    // xev says nothing as it starts, so a property of the test's own is set until xev reports it: then it is watching.
    pollfd watching{.fd = fileno(xev_.Output()), .events = POLLIN, .revents = 0};
    do {
      RunShell(fmt::format("xprop -id {} -f QUILLMERE_TEST 32c -set QUILLMERE_TEST 1", window));
    } while (poll(&watching, 1, /*timeout=*/100) == 0);
  }

  // Waits for the next change, for kSecondsToShow at most: a window that never settles fails rather than hangs. False
  // when none came.
  bool Next() {
    for (;;) {
      for (size_t end = unread_.find('\n'); end != std::string::npos; end = unread_.find('\n')) {
        const std::string line = unread_.substr(0, end);
        unread_.erase(0, end + 1);
        if (line.starts_with("ConfigureNotify") || line.starts_with("PropertyNotify")) return true;
      }
      pollfd events{.fd = fileno(xev_.Output()), .events = POLLIN, .revents = 0};
      std::array<char, 4096> bytes{};
      if (poll(&events, 1, kSecondsToShow * 1000) <= 0) return false;
      const ssize_t count = read(events.fd, bytes.data(), bytes.size());
      if (count <= 0) return false;
      unread_.append(bytes.data(), static_cast<size_t>(count));
    }
  }

 private:
  Background xev_;
  std::string unread_;
};

// Starts the program on the current X server and reads where its window lies, again after each change that the X
// server reports of it, until `settled` holds of it: the window manager moves it when the game asks, in its own time.
Framed StartUntilTheFramedWindowSettles(const std::string& options, const std::function<bool(const Framed&)>& settled) {
  const TemporaryFolder data;
  const Background game(
      fmt::format("{} --data-dir '{}' {} >/dev/null 2>&1", Program("quillmere"), data.Path(), options));
  std::string window =
      RunShell(fmt::format("timeout {} xdotool search --sync --name Quillmere | head -1", kSecondsToShow)).output;
  std::erase(window, '\n');
  if (window.empty()) return {};
  // Watched before it is first read, so that no change falls between a reading and the wait for the next.
  WindowChanges changes(window);
  Framed framed;
  do {
    // xwininfo, since xdotool counts the frame twice in where it says a framed window lies.
    const std::string output =
        RunShell(fmt::format("xwininfo -id {0}; xprop -id {0} _NET_FRAME_EXTENTS", window)).output;
    const auto value = [&](std::string_view label) {
      const size_t at = output.find(label);
      return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + label.size());
    };
    framed = {.corner = {value("Absolute upper-left X:"), value("Absolute upper-left Y:")},
              .size = {value("Width:"), value("Height:")}};
    if (const size_t at = output.find("_NET_FRAME_EXTENTS(CARDINAL) ="); at != std::string::npos) {
      std::sscanf(output.c_str() + output.find('=', at) + 1, "%d, %d, %d, %d", &framed.before.x, &framed.after.x,
                  &framed.before.y, &framed.after.y);
    }
  } while (!settled(framed) && changes.Next());
  return framed;
}

// A title bar is drawn only once the window shows, and the game learns how tall it is only then: a window shrunk to fit
// the screen is shrunk again to fit with it. A window that fits with its frame stays as it was placed.
TEST(Programs, PutTheWholeWindowFrameAndAllInsideAScreenWithAWindowManager) {
  struct Case {
    Vec2 screen;
    std::string options;
    glm::ivec2 asked;  // the window's shape, and its size where that fits
  };
  const Case cases[] = {
      {{800, 1400}, "--size 1080x1920", {1080, 1920}},
      {{800, 1400}, "--size 720x1280", {720, 1280}},
      {{1366, 768}, "", {387, 688}},  // the size that suits the desktop
  };
  for (const auto& [screenSize, options, asked] : cases) {
    const VirtualScreen screen(screenSize);
    const WindowManager manager;
    const auto onScreen = [&](const Framed& framed) {
      return framed.before.x >= 0 && glm::all(glm::greaterThanEqual(framed.Low(), glm::ivec2(0))) &&
             glm::all(glm::lessThanEqual(framed.High(), glm::ivec2(screenSize)));
    };
    // As large as fits and centred, frame and all, or as asked.
    const auto settled = [&](const Framed& framed) {
      const glm::ivec2 margin = framed.Low() + framed.High() - glm::ivec2(screenSize);
      const bool centred = glm::all(glm::lessThanEqual(glm::abs(margin), glm::ivec2(1)));
      const bool spans = framed.Low().x == 0 || framed.Low().y == 0;
      return onScreen(framed) && (framed.size == asked || (spans && centred));
    };
    const Framed framed = StartUntilTheFramedWindowSettles(options, settled);
    const std::string context = fmt::format("{} on a screen of {}x{}: {}", options.empty() ? "no size" : options,
                                            screenSize.x, screenSize.y, framed.Describe());
    EXPECT_TRUE(onScreen(framed)) << context;
    EXPECT_TRUE(settled(framed)) << context;
    EXPECT_LE(std::abs(framed.size.x * asked.y - framed.size.y * asked.x), std::max(asked.x, asked.y)) << context;
    EXPECT_GT(framed.before.y, 0) << "no title bar: " << context;
  }
}

TEST(Programs, StartQuietlyWithoutASoundCardAndStillFindOneWhereThereIsOne) {
  const VirtualScreen screen;
  unsetenv("SDL_AUDIODRIVER");
  const Shown quiet = StartUntilTheWindowShows("");
  EXPECT_LE(std::ranges::count(quiet.errors, '\n'), 1) << quiet.errors;
  EXPECT_THAT(quiet.errors, testing::AnyOf(testing::IsEmpty(), HasSubstr("plays without sound")));

  // A device that plays into nothing, named where ALSA looks for the user's own: the game opens it and says nothing.
  const TemporaryFolder withDevice;
  ReplaceFile(withDevice.Path() + "/.asoundrc", "pcm.!default { type null }\n");
  EXPECT_EQ(StartUntilTheWindowShows("", withDevice.Path()).errors, "");
}

struct Seen {
  int movesSpent = 0;
  double longestGap = 0;  // seconds between frames, while the window was hidden for one
  bool askedToQuit = false;
};

// Watches from inside the game, and acts on it from outside.
class Visitor : public Component {
 public:
  Routine Visit(Seen* seen) {
    constexpr int kLevelWithoutTutorial = 997;
    co_await NextFrame();
    UserData::Instance()->SetUserLevel(kLevelWithoutTutorial - 1);
    co_await Until([] { return Scenes::Current() == ApplicationManager::LevelScene; });
    GameEntry::ChangeScene(ApplicationManager::GameScene);
    co_await Until(&BoardTakesASwap);

    const int moves = LevelManage::Instance()->iMove;
    const ValidSwap swap = ListValidSwaps().front();
    RunShell(fmt::format("xdotool mousemove {} mousedown 1 mousemove {} mouseup 1", Spot(swap.from), Spot(swap.to)));
    co_await Until([&] { return LevelManage::Instance()->iMove != moves; });
    seen->movesSpent = moves - LevelManage::Instance()->iMove;

    // A window manager hides a window that it minimises, as this does; it is shown again a second later.
    RunShell("(sleep 1; xdotool search --name Quillmere windowmap) &");
    RunShell("xdotool search --name Quillmere windowunmap --sync");
    using Clock = std::chrono::steady_clock;
    const Clock::time_point hidden = Clock::now();
    for (Clock::time_point last = hidden; last - hidden < std::chrono::seconds(2);) {
      co_await NextFrame();
      const Clock::time_point now = Clock::now();
      seen->longestGap =
          std::max(seen->longestGap, std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
    RunShell("xdotool search --name Quillmere windowfocus");  // as the window manager would

    RunShell("xdotool key Escape");
    co_await Until([] { return static_cast<bool>(UIManager::GetUI("ExitGameWindow")); });
    seen->askedToQuit = true;
    Application::Quit();
  }

  Routine GiveUp() {
    co_await RealSeconds(60);
    Application::Quit();
  }

 private:
  static bool BoardTakesASwap() {
    const Ref<CandyGameManage> board = CandyGameManage::InstanceManage();
    return board && board->IsSettled() && !UIManager::IsHasUIShowing() && !ListValidSwaps().empty();
  }

  static std::string Spot(Cell cell) {
    const Vec2 point = Camera::WorldToScreen(Board().GetWorldPosition(cell)) * VirtualScreen::kSize / Env().screen;
    return fmt::format("{:.0f} {:.0f}", point.x, VirtualScreen::kSize.y - point.y);
  }
};

TEST(RealWindow, TakesAMoveFromTheMouseAndEscapeAsBack) {
  const VirtualScreen screen;
  const TemporaryFolder data;
  Environment environment;
  environment.dataFolder = data.Path();
  environment.resourceFolders = {PackagedResourceFolder()};
  environment.host = std::make_shared<DesktopHost>(/*dev=*/false);

  Seen seen;
  GameSetup setup = MakeGameSetup();
  setup.afterFirstScene.emplace_back([&] {
    const Ref<Visitor> visitor = SceneObject::Create("Visitor")->Add<Visitor>();
    visitor->Object().KeepAcrossScenes();
    visitor->StartRoutine(visitor->Visit(&seen));
    visitor->StartRoutine(visitor->GiveUp());
  });
  RunInWindow(environment, setup, {"Quillmere", "UI/AppIcon", VirtualScreen::kSize});

  EXPECT_EQ(seen.movesSpent, 1);
  EXPECT_GT(seen.longestGap, 0.8) << "the game went on drawing while it was hidden";
  EXPECT_TRUE(seen.askedToQuit);
}

}  // namespace
}  // namespace qm
