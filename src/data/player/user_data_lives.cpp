// Lives, their return with time, the inbox of spare ones, and infinite lives.
#include <fmt/core.h>

#include <algorithm>

#include "data/player/user_data.h"
#include "data/records/stored.h"
#include "engine/core/debug.h"
#include "framework/core/global_event.h"

namespace qm {

namespace {

constexpr const char* kLifeCountDown = "Life";
constexpr const char* kInfiniteLifeCountDown = "InfiniteLife";
constexpr int kSecondsPerLife = 300;

Stored<int> Lives() { return {"UserData", "UserLife"}; }
// Each entry is its index, "#", its name and "|".
Stored<std::string> Inbox() { return {"UserData", "UserBoxLifeStr"}; }

void StoreInbox(const std::vector<BoxLife>& entries) {
  std::string text;
  for (const BoxLife& entry : entries) text += fmt::format("{}#{}|", entry.index, entry.name);
  Inbox().Set(text);
}

void RaiseLifeChange() { GlobalEvent::DispatchEvent(GameEventEnum::LifeChange); }

// Null unless infinite lives are running.
std::shared_ptr<CountDown> InfiniteLives() {
  const Ref<CountDownTimerManager> manager = CountDownTimerManager::Instance();
  const std::shared_ptr<CountDown> countDown = manager ? manager->GetCountDownTimer(kInfiniteLifeCountDown) : nullptr;
  return countDown && !countDown->IsTimeUp() ? countDown : nullptr;
}

}  // namespace

int UserData::GetUserLife() const { return std::clamp(Lives().Get(), 0, kMaxLives); }

void UserData::SetUserLife(int life) {
  if (life < 0) Debug::Log("====== 用户体力出现负数，请检查是否操作有误 ======");
  Lives().Set(std::max(life, 0));
}

void UserData::AddUserLife(int life, const std::string& name) {
  const int atHand = GetUserLife();
  int spare = life;
  if (atHand < kMaxLives) {
    const int taken = std::min(life, kMaxLives - atHand);
    SetUserLife(atHand + taken);
    spare -= taken;
  }
  while (spare > 0 && AddUserBoxLife(name)) --spare;
  RaiseLifeChange();
}

void UserData::DelUserLife(int life) {
  const int atHand = GetUserLife();
  // The wait for the next life starts when the first one is spent, and runs on through further losses.
  if (atHand == kMaxLives) {
    GetLifeCountDown();
    CountDownTimerManager::Instance()->ResetCountDownTimer(kLifeCountDown, 0);
  }
  SetUserLife(Saturate(std::int64_t{atHand} - life));
  RaiseLifeChange();
}

void UserData::UpdataUserLife() {
  const int missing = kMaxLives - GetUserLife();
  if (missing == 0 || !CountDownTimerManager::Instance()->GetCountDownTimer(kLifeCountDown)) return;
  const int periods = GetLifeCountDown()->GetCoolDownCount();
  if (periods < 1) return;
  AddUserLife(std::min(periods, missing), "定时器");
  CountDownTimerManager::Instance()->ResetCountDownTimer(kLifeCountDown, 0);
}

std::shared_ptr<CountDown> UserData::GetLifeCountDown() {
  return CountDownTimerManager::Instance()->GetOrAddCountDownTimer(kLifeCountDown, kSecondsPerLife);
}

std::vector<BoxLife> UserData::GetUserBoxLife() const {
  std::vector<BoxLife> entries;
  for (const std::string& entry : ParseTool::Split(Inbox().Get(), '|')) {
    const std::vector<std::string> parts = ParseTool::Split(entry, '#');
    const std::optional<int> index = ParseTool::TryParse<int>(parts[0]);
    if (index && parts.size() >= 2) entries.push_back({*index, parts[1]});
  }
  return entries;
}

// Returns whether there was room.
bool UserData::AddUserBoxLife(const std::string& name) {
  std::vector<BoxLife> entries = GetUserBoxLife();
  if (std::ssize(entries) >= kMaxBoxLives) return false;
  const std::int64_t largest = entries.empty() ? -1 : std::ranges::max(entries, {}, &BoxLife::index).index;
  entries.push_back({Saturate(largest + 1), name});
  StoreInbox(entries);
  RaiseLifeChange();
  return true;
}

void UserData::DelUserBoxLife(int index) {
  std::vector<BoxLife> entries = GetUserBoxLife();
  std::erase_if(entries, [&](const BoxLife& entry) { return entry.index == index; });
  StoreInbox(entries);
  RaiseLifeChange();
}

bool UserData::GetInfiniteLife() const { return InfiniteLives() != nullptr; }

std::string UserData::GetInfiniteLifeTime() const {
  const std::shared_ptr<CountDown> running = InfiniteLives();
  return FormatHMS(running ? running->GetCurrentTime() : 0);
}

void UserData::AddInfiniteLifeTime(float minute) {
  const std::shared_ptr<CountDown> running = InfiniteLives();
  const std::int64_t seconds = static_cast<std::int64_t>(minute * 60) + (running ? running->GetCurrentTime() : 0);
  const Ref<CountDownTimerManager> manager = CountDownTimerManager::Instance();
  manager->AddCountDownTimer(kInfiniteLifeCountDown, Saturate(seconds));
  manager->ResetCountDownTimer(kInfiniteLifeCountDown, 0);
}

}  // namespace qm
