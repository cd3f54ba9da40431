// Countdowns: named, repeating periods of wall-clock time, which run on while the game is closed. A clock set back
// counts as no time passing: every start moves back as far as the clock did since the game last read it, so each
// countdown keeps what it had left then, and one that had ended stays ended. That reading is kept with the starts, in
// the same saves. It is saved when a countdown is stored or is first found over, at least once a minute while the clock
// runs on, and when the game is paused or quits, so a kill forgets at most a minute of what a running one has had. A
// save from before there was a reading has only its starts to go by: a start later than now is taken as now, and stored
// so. Beside the reading is kept the game's day, by which every allowance of a day is counted: the latest local date
// that the game has read from the clock, which a clock set back does not bring back. A date that it reaches finds its
// daily keys empty, though they have no year in them, as the same date a year before left them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace qm {

// "62:05" and "01:02:05".
std::string FormatMS(std::int64_t seconds);
std::string FormatHMS(std::int64_t seconds);

// One whose length is not positive is over, with no periods elapsed and no time left.
class CountDown {
 public:
  CountDown(std::string name, std::int64_t startTime, int coolDownTime);

  bool IsTimeUp() const;         // the first period is over
  int GetCoolDownCount() const;  // whole periods elapsed
  int GetCurrentTime() const;    // seconds left in the period now running
  std::string GetCurrentTimeMS() const { return FormatMS(GetCurrentTime()); }
  std::string GetCurrentTimeHMS() const { return FormatHMS(GetCurrentTime()); }

  // Stores a new start: now, or without clearTime the start of the period now running.
  void RestarCurrentTime(bool clearTime);

  std::string Name;
  std::int64_t StartTime;  // seconds since 1970, UTC
  int CoolDownTime;        // the seconds of one period

 private:
  std::int64_t Elapsed() const;
};

// Lives on the app root.
class CountDownTimerManager final : public Component, public Published<CountDownTimerManager> {
 public:
  // Null when there is no such countdown.
  std::shared_ptr<CountDown> GetCountDownTimer(const std::string& name);
  // Starts one of that length when there is none, or when the stored length is unusable.
  std::shared_ptr<CountDown> GetOrAddCountDownTimer(const std::string& name, int coolDownTime);
  // Stores a countdown that starts now. One that has already been read stays as it was until it is reset.
  void AddCountDownTimer(const std::string& name, int coolDownTime);
  // Restarts it from now, with a new length unless that is 0.
  void ResetCountDownTimer(const std::string& name, int coolDownTime);
  // Forgets the ones that have been read; they keep running.
  void ClearAllCountDown() { countDownList_.clear(); }

  // The wall clock in whole seconds, as the countdowns read it: a reading earlier than the last moves every start back.
  static std::int64_t Now();
  // The game's day, at midnight: today's local date, unless the game has read a later one. A new one is stored at once,
  // before anything can be counted by it, and after its date's daily keys are cleared of the years before.
  static DateTime Today();

 private:
  void Awake() override { Publish(this); }
  // Read every frame, so that the last reading is that of the last frame wherever the game is.
  void Update() override { Now(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  std::map<std::string, std::shared_ptr<CountDown>> countDownList_;
};

}  // namespace qm
