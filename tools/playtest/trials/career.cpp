#include "playtest/trials/career.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <sstream>

#include "data/player/user_data.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/run/application.h"
#include "engine/scene/scenes.h"
#include "framework/core/application_manager.h"
#include "map/hub/level_scene.h"
#include "playtest/trials/holdings.h"
#include "playtest/trials/monkey.h"
#include "playtest/trials/saves.h"

namespace qm {
namespace {

constexpr double kNight = 15 * 3600;  // from the last game of one day to the first of the next
constexpr double kHour = 3600;
constexpr float kKillChance = 0.05f;  // in each second, once it is due

// Watches every frame, and keeps the accounts.
class CareerGame : public GameDriver {
 public:
  explicit CareerGame(const RunOptions& options) : GameDriver(options) {}

  void StartAccounts() {
    held_ = Holdings::Now();
    startingStars_ = held_.stars;
    lastGame_ = &GetGame();
    lastFrame_ = Time::Frame();
    accounting_ = true;
  }

  const Holdings& Held() const { return held_; }
  CareerReport report;

 private:
  void RunFrame() override {
    const Game* before = &GetGame();
    const std::int64_t frame = Time::Frame();
    GameDriver::RunFrame();
    if (!accounting_ || !UserData::Instance()) return;
    const bool restarted = before != lastGame_ || frame < lastFrame_;
    lastGame_ = before;
    lastFrame_ = frame;

    const Holdings now = Holdings::Now();
    CountStars(now, restarted);
    if (restarted) CheckKept(now);
    if (now.stars < held_.stars) {
      if (held_.stars - now.stars != UserData::GetUserStarBoxNeedNum()) {
        Fail(fmt::format("the star chest went from {} to {} stars", held_.stars, now.stars));
      }
      ++report.starChests;
    }
    if (now.gold < 0 || now.lives < 0 || std::ranges::any_of(now.boosters, [](int count) { return count < 0; })) {
      Fail("below nothing: " + now.Describe());
    }
    if (now.completed < held_.completed) Fail("levels lost: " + now.Describe());
    held_ = now;
    CheckStars();
  }

  // The stars won are, on every frame, those that went into the chest, those still in it and those still owed.
  void CheckStars() const {
    const int won = report.starsWon + winStars_;
    const int inChests = held_.stars - startingStars_ + report.starChests * UserData::GetUserStarBoxNeedNum();
    if (inChests != won) Fail(fmt::format("{} stars won, but {} reached the chest or are owed", won, inChests));
  }

  // A win's stars are known as the win window opens, and a video there may add one.
  void CountStars(const Holdings& now, bool restarted) {
    const bool won = now.completed > held_.completed || now.stage > held_.stage;
    const bool showing = std::ranges::count(Windows(), "WinWindow") > 0;
    if (won || restarted || !showing) report.starsWon += std::exchange(winStars_, 0);
    if (won || (showing && winStars_ > 0)) winStars_ = std::max(winStars_, UserData::Instance()->nowStar);
  }

  // A game that starts again has all that the player had; lives may only have come back meanwhile.
  void CheckKept(const Holdings& now) {
    ++report.restarts;
    Holdings expected = held_;
    expected.lives = std::max(expected.lives, now.lives);
    if (now != expected) {
      Fail(fmt::format("a restart changed what the player has:\n  before {}\n  after  {}", held_.Describe(),
                       now.Describe()));
    }
  }

  bool accounting_ = false;
  Holdings held_;
  int startingStars_ = 0;
  int winStars_ = 0;  // of the win whose window is open
  const Game* lastGame_ = nullptr;
  std::int64_t lastFrame_ = 0;
};

}  // namespace

std::vector<std::string> CertainSights(int lastLevel) {
  std::vector<std::string> windows;
  for (const Sight& sight : kCertainSights) {
    if (lastLevel >= sight.lastLevel) windows.emplace_back(sight.window);
  }
  return windows;
}

CareerReport PlayCareer(const CareerPlan& plan, std::ostream& diary) {
  CareerGame game(plan.options);
  SkipAhead(game, plan.completed);
  game.StartAccounts();
  Monkey monkey(game);
  monkey.keen = true;

  const auto isDone = [&] {
    const Holdings& held = game.Held();
    return held.completed >= plan.lastLevel && held.stage >= plan.championStages;
  };
  RandomStream dice(plan.options.seed);
  int lastKill = plan.completed;
  for (CareerReport& report = game.report; !isDone(); ++report.days) {
    const int dayEnds = game.Held().completed + plan.levelsADay;
    while (!isDone() && game.Held().completed < dayEnds) {
      monkey.Play(1);
      report.hours = monkey.SecondsPlayed() / kHour;
      if (report.hours > plan.mostHours) game.Fail("too slow: " + game.Held().Describe());
      // Killed now and then, on whatever screen it is.
      if (game.Held().completed >= lastKill + plan.levelsBetweenKills && dice.Value() < kKillChance) {
        lastKill = game.Held().completed;
        monkey.Restart();
      }
    }
    diary << fmt::format("day {}: {}", report.days + 1, game.Held().Describe()) << std::endl;
    game.GetGame().Quit();
    game.MoveClock(kNight);
    game.Restart();
  }

  std::ostringstream seen;
  monkey.Report(seen);
  for (const std::string& window : plan.mustSee) {
    if (monkey.Visits(window) == 0) game.Fail(fmt::format("the player never saw {}\n{}", window, seen.str()));
  }
  return game.report;
}

}  // namespace qm
