// Delayed and repeating calls, stepped once a frame in the order they were made. A timer ends, uncalled, when its owner
// is destroyed or parked, and at every routed scene change.
//
//   Timer::DelayCallBack(this, 0.3f, [this] { Burst(); });
//   Timer::DelayCallBack(candy, delay, [candy] { candy->Remove(); });  // not called once the piece has been parked
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/owner.h"

namespace qm {

using TimerCallBack = std::function<void()>;

struct TimerEvent;
// Dropping it leaves the timer running.
using TimerHandle = std::shared_ptr<TimerEvent>;

class Timer {
 public:
  static constexpr int kEndless = -1;

  static void Init();

  // callBackCount is the number of calls, where 0 means one, or kEndless.
  static TimerHandle AddTimer(Owner owner, float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                              std::string timerName, TimerCallBack callBack);
  static TimerHandle DelayCallBack(Owner owner, float delayTime, TimerCallBack callBack,
                                   bool isIgnoreTimeScale = false);
  static TimerHandle CallBackOfIntervalTimer(Owner owner, float spaceTime, TimerCallBack callBack,
                                             int callBackCount = kEndless, bool isIgnoreTimeScale = false,
                                             std::string timerName = "");

  // With isCallBack, each is called once more first. A handle whose timer has ended is an error.
  static void DestroyTimer(const TimerHandle& timer, bool isCallBack = false);
  static void DestroyTimer(std::string_view timerName, bool isCallBack = false);
  static void DestroyAllTimer(bool isCallBack = false);
  static void ResetTimer(const TimerHandle& timer);
  static void ResetTimer(std::string_view timerName);

  static bool IsRunning(const TimerHandle& timer);
  static bool GetIsExistTimer(std::string_view timerName);
  static TimerHandle GetTimer(std::string_view timerName);  // throws when there is none
};

}  // namespace qm
