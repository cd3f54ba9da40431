/*
 * Times the running game and prints the results as text: frame costs on real screens and in a
 * synthetic crowd, simulation speed with nothing drawn, and memory over a long run of levels.
 * RunBench picks the parts and gives each its own driver. The driver's frames pass through an
 * overridden RunFrame, which appends a Sample for a drawn frame and adds an undrawn one's CPU time
 * to stepSeconds. A frame measurement clears the samples, runs some steps and summarises what has
 * gathered. The steps of the screens part depend on their order, since later ones start from the
 * scene that earlier ones left.
 */
#include "playtest/bench.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>

#include "board/rules/level_manage.h"
#include "data/player/user_data.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/draw/painter.h"
#include "engine/run/display.h"
#include "engine/scene/scenes.h"
#include "framework/flow/game_entry.h"
#include "framework/flow/transition_manager.h"
#include "framework/ui/ui_manager.h"
#include "playtest/bot.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMapLevel = 47;
constexpr int kBusyLevels[] = {431, 777, 1203};  // all 9 x 9
constexpr int kFirstLevelOfLongRun = 201;
constexpr int kLevelsInLongRun = 100;
constexpr int kLevelsBetweenReadings = 10;
// Must lie between 1 and kLevelsInLongRun. Levels takes its baseline right after this many levels;
// without one, the growth it prints would be the whole memory in use.
constexpr int kLevelsBeforeMemorySettles = 20;
constexpr int kAmpleMoves = 200;
constexpr int kMovesLeftForSweep = 25;
constexpr double kPacedFrame = 1000.0 / 60;  // milliseconds: a shown frame takes at least that long

// The crowd: this many pieces, and emitters that keep about this many particles alive.
constexpr int kCrowdColumns = 20;
constexpr int kCrowdRows = 25;
constexpr int kCrowdEmitters = 6;
constexpr int kParticlesPerEmitter = 50;
constexpr float kSparkLife = 1;  // seconds
constexpr float kCrowdSeconds = 5;

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A line of the process's status, such as "VmRSS", in MB.
long Memory(std::string_view field) {
  const std::string status = ReadFile("/proc/self/status").value_or("");
  const size_t at = status.find(field);
  // The + 1 steps over the colon, and strtol skips the blanks before the number. The kernel counts
  // in kB, so 204800 becomes 200. An unreadable status or an absent field gives 0, not an error.
  return at == std::string::npos ? 0 : std::strtol(&status[at + field.size() + 1], nullptr, 10) / 1024;
}

struct Sample {
  double wall = 0;  // milliseconds
  double cpu = 0;   // milliseconds, of all the process's threads, the renderer's among them
  DrawStats drawn;
  bool covered = false;  // by a scene change's cover, still: nothing on the screen moved
};

// Runs the driver's frames, drawing every so many of them, and keeps what each drawn one took.
template <class Base>
class Timed : public Base {
 public:
  using Base::Base;

  int drawEvery = 1;  // 0: never
  // Drawn frames wait out their 1/60 s, as in the window, so that work in the background has the time it would have.
  bool paced = false;
  // In the order drawn, which MeasureChange needs to sum a range of them. Drawn frames between
  // measurements land here too, so a measurement clears it first.
  std::vector<Sample> samples;
  double stepSeconds = 0;  // spent in undrawn frames, on this thread

 protected:
  void RunFrame() override {
    const Clock::time_point start = Clock::now();
    const double cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    // At 0 the test stops before ++frame_, which avoids a remainder by zero. At 30, frames 30, 60
    // and 90 are drawn.
    if (drawEvery == 0 || ++frame_ % drawEvery != 0) {
      const double threadStart = Seconds(CLOCK_THREAD_CPUTIME_ID);
      Base::RunFrame();
      stepSeconds += Seconds(CLOCK_THREAD_CPUTIME_ID) - threadStart;
      return;
    }
    Base::RunFrame();
    // Looked up quietly: the overlay is made only after the first frame.
    if (!overlay_) overlay_ = Scenes::FindComponent<TransitionManager>();
    const bool covered = overlay_ && overlay_->IsCovered();
    Display& display = Base::GetDisplay();
    display.Draw(Base::GetGame());
    display.Present();
    // Taken before the pacing sleep, so a frame that needed 5 ms is recorded as 5 even if it is
    // then held for 16.7. The CPU time can exceed the wall time when several threads work at once.
    samples.push_back({std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
                       (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart) * 1000, display.Stats(), covered});
    if (paced) std::this_thread::sleep_until(start + std::chrono::duration<double, std::milli>(kPacedFrame));
  }

 private:
  int frame_ = 0;
  Ref<TransitionManager> overlay_;
};

void PrintHeading(std::ostream& out) {
  out << "what                  frames  median     p99   worst     cpu    fill   calls  peak MB\n";
}

// Times are wall and CPU milliseconds a frame; fill is in screens, counting every layer. A frame under a still cover is
// left out, since a stall there shows nothing; the scene changes count those.
void PrintRow(std::ostream& out, std::string_view what, std::vector<Sample> samples) {
  std::erase_if(samples, &Sample::covered);
  if (samples.empty()) return void(out << what << ": no frame was drawn\n");
  // Sorts anew by the field asked for, so the median wall and median CPU times may come from
  // different frames. The index rounds down: of 200 samples, 50 picks index 99, 99 picks 197 and
  // 100 picks 199, the worst. An empty list must have been turned away before this.
  const auto at = [&](size_t percent, auto field) {
    std::ranges::sort(samples, {}, field);
    return std::invoke(field, samples[(samples.size() - 1) * percent / 100]);
  };
  const auto screens = [](const Sample& sample) { return sample.drawn.filled / (Env().screen.x * Env().screen.y); };
  const auto calls = [](const Sample& sample) { return sample.drawn.drawCalls; };
  out << fmt::format("{:<20}{:>8}{:>8.1f}{:>8.1f}{:>8.1f}{:>8.1f}{:>8.1f}{:>8}{:>9}", what, samples.size(),
                     at(50, &Sample::wall), at(99, &Sample::wall), at(100, &Sample::wall), at(50, &Sample::cpu),
                     at(50, screens), at(50, calls), Memory("VmHWM"))
      << std::endl;
}

// The board driver and the bot are handed this same object, so the frames they run are timed like
// its own.
class Bench : public Timed<GameDriver> {
 public:
  Bench(const RunOptions& options, std::ostream& out) : Timed(options), out_(out) {}

  void Screens() {
    PrintHeading(out_);
    HoldBoot();
    UserData::Instance()->SetUserLevel(kMapLevel - 1);
    Measure(
        "opening the map", [&] { GoToMap(); }, /*pace=*/true);
    Measure("a window on the map", [&] { Wait(2); });
    CloseWindows();
    Measure("scrolling the map", [&] { ScrollMap(); });
    Measure(
        "opening a board", [&] { Enter(kBusyLevels[0]); }, /*pace=*/true);
    Measure("busy boards", [&] { PlayBusyBoards(); });
    // Entered outside Measure, so the frames of opening the board are discarded when the next row
    // clears the samples.
    Enter(kBusyLevels[0]);
    Measure("two colour balls", [&] { board_.SwapColourBalls(); });
    PlayToWin(kBusyLevels[1]);
    // Set after the win, so that the sweep starts from the same number of moves however many the
    // bot used.
    LevelManage::Instance()->iMove = kMovesLeftForSweep;
    Measure("bonus sweep", [&] { WaitForWindow("WinWindow"); });
    Measure("win window", [&] { Wait(4); });

    out_ << "Scene changes at 60 frames a second: until the new scene's first frame (the longest frame), and until "
            "the cover has gone.\n";
    // The win window's board is still the scene here, and this change leaves the map for the next
    // one to start from. In the other order the first would fail, being asked for the scene it is
    // in.
    MeasureChange("a board to the map", ApplicationManager::LevelScene);
    MeasureChange("the map to a board", ApplicationManager::GameScene);
  }

  void Undrawn() {
    drawEvery = 0;
    HoldBoot();
    double played = 0;
    double wall = 0;
    stepSeconds = 0;
    for (const int level : kBusyLevels) {
      Enter(level);
      LevelManage::Instance()->iMove = kAmpleMoves;
      // Play is counted in frames, not by the clock: frames times kFrameTime gives game seconds.
      // If 240 s of play cost 2 s of stepSeconds, the line reports 120 times real time.
      const int64_t firstFrame = Time::Frame();
      const Clock::time_point start = Clock::now();
      Bot(*this).Play();
      wall += std::chrono::duration<double>(Clock::now() - start).count();
      played += static_cast<double>(Time::Frame() - firstFrame) * kFrameTime;
    }
    out_ << fmt::format(
        "Undrawn, levels {} (9 x 9): {:.0f} s of play took {:.2f} s of frames on one core, {:.0f} times real time "
        "({:.2f} s with the bot's thinking)\n",
        fmt::join(kBusyLevels, ", "), played, stepSeconds, played / stepSeconds, wall);
  }

  void Levels() {
    drawEvery = 120;
    HoldBoot();
    out_ << fmt::format("MB in use after every {} of {} levels, each followed by the map:", kLevelsBetweenReadings,
                        kLevelsInLongRun);
    long settled = 0;
    for (int played = 1; played <= kLevelsInLongRun; ++played) {
      board_.StartLevel(kFirstLevelOfLongRun + played);
      Bot(*this).Play();
      GoToMap();
      // The baseline for the growth printed at the end: 300 MB here and 312 MB after the last
      // level print as +12.
      if (played == kLevelsBeforeMemorySettles) settled = Memory("VmRSS");
      if (played % kLevelsBetweenReadings == 0) out_ << ' ' << Memory("VmRSS") << std::flush;
    }
    out_ << fmt::format(" (peak {}; {:+} MB from level {} to level {})\n", Memory("VmHWM"), Memory("VmRSS") - settled,
                        kLevelsBeforeMemorySettles, kLevelsInLongRun);
  }

 private:
  void Measure(std::string_view what, const std::function<void()>& steps, bool pace = false) {
    samples.clear();
    paced = pace;
    steps();
    paced = false;
    PrintRow(out_, what, samples);
  }

  void MeasureChange(std::string_view what, std::string_view scene) {
    const auto shown = [this](size_t from, size_t to) {
      double sum = 0;
      // A sample leaves out the pacing sleep, so a quick frame is raised to the time it stayed on
      // the screen. Frames of 5 and 40 ms add up to 16.7 + 40 = 56.7 ms.
      for (size_t i = from; i < to; ++i) sum += std::max(samples[i].wall, kPacedFrame);
      return sum;
    };
    samples.clear();
    paced = true;
    GameEntry::ChangeScene(scene);
    Driver::WaitForScene(scene);
    if (samples.empty()) Fail(fmt::format("{} is the scene already", scene));
    // Marks where the new scene begins. Waiting goes on adding samples, so the first total stops
    // here while the second runs to the end of the transition. Covered frames count in both.
    const size_t arrived = samples.size();
    const double longest = std::ranges::max(samples, {}, &Sample::wall).wall;
    WaitUntil("the end of the transition", [] { return !TransitionManager::Instance()->IsTransition(); });
    paced = false;
    out_ << fmt::format("{:<28}{:>6.0f} ms ({:.0f} ms){:>6.0f} ms\n", what, shown(0, arrived), longest,
                        shown(0, samples.size()));
  }

  // A chapter of the story may come first; the back key skips it.
  void GoToMap() {
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
    WaitUntil("the map or a chapter of the story", [] {
      return Scenes::Current() == ApplicationManager::LevelScene ||
             Scenes::Current() == ApplicationManager::LoadLevelScene;
    });
    if (Scenes::Current() == ApplicationManager::LoadLevelScene) {
      Wait(1);
      Back();
    }
    WaitForScene(ApplicationManager::LevelScene);
    // These two seconds fall within the "opening the map" row, so its median also reflects frames
    // after the arrival.
    Wait(2);
  }

  // What opens on arrival, such as the day's sign-in, would take the drags that scroll the map.
  void CloseWindows() {
    constexpr int kMostWindows = 5;
    for (int i = 0; i < kMostWindows && UIManager::IsHasUIShowing(); ++i) {
      Back();
      Wait(1);
    }
    if (UIManager::IsHasUIShowing()) Fail("the windows over the map do not close");
  }

  void ScrollMap() {
    const Vec2 low = Env().screen * Vec2(0.5f, 0.35f);
    const Vec2 high = Env().screen * Vec2(0.5f, 0.75f);
    // Three drags from 0.35 to 0.75 of the height, then three back. The second of waiting after
    // each is measured as well.
    for (const bool down : {true, true, true, false, false, false}) {
      Drag(down ? low : high, down ? high : low, /*frames=*/40);
      Wait(1);
    }
  }

  void Enter(int level) {
    board_.StartLevel(level);
    board_.WaitUntilIdle();
  }

  void PlayBusyBoards() {
    for (const int level : kBusyLevels) {
      // Enter's frames would mix the opening of a board into the row. The samples gathered so far
      // are set aside and put back after it, so that play alone is added.
      std::vector<Sample> soFar = samples;
      Enter(level);
      samples = std::move(soFar);
      Bot(*this).Play();
    }
  }

  void PlayToWin(int level) {
    // Draws one frame in 30 to get through the level sooner; these samples are not reported. It
    // must return to 1 afterwards, or the sweep measured next would be mostly undrawn.
    drawEvery = 30;
    Enter(level);
    LevelManage::Instance()->iMove = kAmpleMoves;
    if (Bot(*this).Play() != Bot::Outcome::Won) Fail("the bot did not win");
    drawEvery = 1;
  }

  std::ostream& out_;
  BoardDriver board_{*this};
};

// Pieces in rows over the whole screen, each overlapping its neighbours, and emitters of added light among them.
std::string CrowdScene(Vec2 screen) {
  nlohmann::json children = nlohmann::json::array({{{"name", "Camera"}, {"Camera", nlohmann::json::object()}}});
  const Vec2 step = screen / Vec2(kCrowdColumns, kCrowdRows) / kPixelsPerUnit;
  // The centre of the first cell, with the origin in the middle of the screen. For a screen of
  // 1000 x 2000 pixels the cells are 50 x 80 and the first centre is (-475, -960), before the
  // division into units.
  const Vec2 corner = -screen / 2.f / kPixelsPerUnit + step / 2.f;
  for (int row = 0; row < kCrowdRows; ++row) {
    for (int column = 0; column < kCrowdColumns; ++column) {
      const Vec2 at = corner + step * Vec2(column, row);
      const int colour = (row + column) % 6;
      children.push_back(
          {{"name", "Piece"},
           {"pos", {at.x, at.y}},
           {"SpriteRenderer", {{"picture", fmt::format("GameScene/GameObj/Element/Candy/candy_{}", colour)}}}});
    }
  }
  for (int i = 0; i < kCrowdEmitters; ++i) {
    // The middle of the emitter's share of the width, as a fraction from the centre: -0.417 for
    // the first of six, 0.417 for the last.
    const float x = (static_cast<float>(i) + 0.5f) / kCrowdEmitters - 0.5f;
    children.push_back({{"name", "Sparks"},
                        {"pos", {x * screen.x / kPixelsPerUnit, 0}},
                        {"order", 1},
                        {"ParticleSystem",
                         {{"picture", "FX/dot"},
                          {"blend", "add"},
                          {"loop", true},
                          {"rate", kParticlesPerEmitter / kSparkLife},
                          {"life", kSparkLife},
                          {"size", {16, 40}},
                          {"speed", {200, 500}},
                          {"gravity", 300}}}});
  }
  return nlohmann::json{{"children", children}}.dump();
}

void Crowd(const RunOptions& options, std::ostream& out) {
  // Declared before the driver so that it is destroyed after it: the scene file's folder outlasts
  // the game that loads from it.
  const TemporaryFolder scenes;
  RunOptions crowdOptions = options;
  crowdOptions.resourceFolders.push_back(scenes.Path());
  scenes.Write("Scenes/BenchCrowd.json", CrowdScene(LogicalScreen(options.size)));
  GameSetup setup;
  setup.firstScene = "BenchCrowd";
  Timed<Driver> crowd(crowdOptions, setup);
  // One spark lifetime fills the emitters: 50 a second, each living 1 s, level off at about 50.
  // The thinner frames before that are then cleared away.
  crowd.Wait(kSparkLife);
  crowd.samples.clear();
  crowd.Wait(kCrowdSeconds);
  PrintHeading(out);
  PrintRow(out, fmt::format("{} pieces, {} sparks", kCrowdColumns * kCrowdRows, kCrowdEmitters * kParticlesPerEmitter),
           crowd.samples);
}

}  // namespace

void RunBench(RunOptions options, const std::vector<std::string>& parts, std::ostream& out) {
  options.readying = Readying::InTime;  // as a window does
  // No names means every part; a name that matches none is ignored.
  const auto wanted = [&](std::string_view part) { return parts.empty() || std::ranges::count(parts, part) > 0; };
  if (wanted("screens")) {
    // Started before the driver is built, so the first frame's time includes setting up the game.
    const Clock::time_point launch = Clock::now();
    Bench bench(options, out);
    bench.Step();
    out << fmt::format("First frame after {:.0f} ms. Times are in milliseconds.\n",
                       std::chrono::duration<double, std::milli>(Clock::now() - launch).count());
    bench.Screens();
  }
  if (wanted("crowd")) Crowd(options, out);
  // A fresh Bench for each part keeps one part's drawEvery, samples and scene from carrying over
  // into the next.
  if (wanted("undrawn")) Bench(options, out).Undrawn();
  if (wanted("levels")) Bench(options, out).Levels();
}

}  // namespace qm
