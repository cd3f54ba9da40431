#include "playtest/bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ostream>

#include "board/rules/candy_game_manage.h"
#include "board/rules/level_manage.h"
#include "data/player/user_data.h"
#include "engine/core/files.h"
#include "engine/run/display.h"
#include "framework/flow/game_entry.h"
#include "playtest/bot.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMapLevel = 47;
constexpr int kBusyLevels[] = {431, 777, 1203};
constexpr int kFirstLevelOfLongRun = 201;
constexpr int kAmpleMoves = 200;
constexpr int kMovesLeftForSweep = 25;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A line of the process's status, such as "VmRSS", in MB.
long Memory(std::string_view field) {
  const std::string status = ReadFile("/proc/self/status").value_or("");
  const size_t at = status.find(field);
  return at == std::string::npos ? 0 : std::strtol(&status[at + field.size() + 1], nullptr, 10) / 1024;
}

class Bench : public GameDriver {
 public:
  Bench(const RunOptions& options, std::ostream& out) : GameDriver(options), out_(out) {}

  void Run() {
    out_ << "what                  frames  median     p99   worst  peak MB\n";
    HoldBoot();
    UserData::Instance()->SetUserLevel(kMapLevel - 1);
    Measure("opening the map", [&] { GoToMap(); });
    Measure("scrolling the map", [&] { ScrollMap(); });
    Measure("opening a board", [&] { Enter(kBusyLevels[0]); });
    Measure("busy boards", [&] { PlayBusyBoards(); });
    Enter(kBusyLevels[0]);
    Measure("two colour balls", [&] { SwapColourBalls(); });
    PlayToWin(kBusyLevels[1]);
    LevelManage::Instance()->iMove = kMovesLeftForSweep;
    Measure("bonus sweep", [&] { WaitForWindow("WinWindow"); });
    Measure("win window", [&] { Wait(4); });
    PlayMany();
  }

 private:
  void RunFrame() override {
    const Clock::time_point start = Clock::now();
    GameDriver::RunFrame();
    if (++frame_ % drawEvery_ != 0) return;
    GetDisplay().Draw(GetGame());
    GetDisplay().Present();
    times_.push_back(MillisecondsSince(start));
  }

  void Measure(std::string_view what, const std::function<void()>& steps) {
    times_.clear();
    steps();
    std::ranges::sort(times_);
    const auto percentile = [&](size_t percent) { return times_[(times_.size() - 1) * percent / 100]; };
    out_ << fmt::format("{:<20}{:>8}{:>8.1f}{:>8.1f}{:>8.1f}{:>9}", what, times_.size(), percentile(50), percentile(99),
                        percentile(100), Memory("VmHWM"))
         << std::endl;
  }

  void GoToMap() {
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
    WaitForScene(ApplicationManager::LevelScene);
    Wait(2);
  }

  void ScrollMap() {
    const Vec2 low = Env().screen * Vec2(0.5f, 0.35f);
    const Vec2 high = Env().screen * Vec2(0.5f, 0.75f);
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
      std::vector<double> soFar = times_;
      Enter(level);
      times_ = std::move(soFar);
      Bot(*this).Play();
    }
  }

  void SwapColourBalls() {
    const auto isPlain = [](const Candy* candy) { return candy && candy->CanMatch3() && !candy->IsCovered(); };
    for (const Cell cell : Board().Cells()) {
      const Cell beside{cell.row, cell.col + 1};
      if (!isPlain(Board().GetCandy(cell)) || !isPlain(Board().GetCandy(beside))) continue;
      for (const Cell ball : {cell, beside}) {
        Board().GetCandy(ball)->ChangeToSkill(SkillType::SkillC, /*initGameSkill=*/false, /*initCandy=*/true);
      }
      board_.Swap(cell, beside);
      return board_.WaitUntilSettled();
    }
    Fail("there is no room for two colour balls");
  }

  void PlayToWin(int level) {
    drawEvery_ = 30;
    Enter(level);
    LevelManage::Instance()->iMove = kAmpleMoves;
    if (Bot(*this).Play() != Bot::Outcome::Won) Fail("the bot did not win");
    drawEvery_ = 1;
  }

  void PlayMany() {
    drawEvery_ = 120;
    out_ << "MB in use after every 20 of 100 levels:";
    for (int played = 1; played <= 100; ++played) {
      board_.StartLevel(kFirstLevelOfLongRun + played);
      Bot(*this).Play();
      GoToMap();
      if (played % 20 == 0) out_ << ' ' << Memory("VmRSS") << std::flush;
    }
    out_ << " (peak " << Memory("VmHWM") << ")\n";
  }

  std::ostream& out_;
  BoardDriver board_{*this};
  std::vector<double> times_;  // milliseconds
  int frame_ = 0;
  int drawEvery_ = 1;
};

}  // namespace

void RunBench(const RunOptions& options, std::ostream& out) {
  const Clock::time_point launch = Clock::now();
  Bench bench(options, out);
  bench.Step();
  out << fmt::format("First frame after {:.0f} ms. Times are in milliseconds.\n", MillisecondsSince(launch));
  bench.Run();
}

}  // namespace qm
