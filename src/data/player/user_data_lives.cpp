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

// The name under which a claimed life that finds the lives full goes back to the inbox.
constexpr const char* kClaimedLifeName = "胜利界面获得";

constexpr const char* kRecord = "UserData";
Stored<int> Lives() { return {kRecord, "UserLife"}; }
// Each entry is its index, "#", its name and "|".
Stored<std::string> Inbox() { return {kRecord, "UserBoxLifeStr"}; }
// Lives taken out of the inbox and not at hand yet.
Stored<int> ClaimedLives() { return {kRecord, "UserBoxLifeClaimed"}; }

std::string InboxText(const std::vector<BoxLife>& entries) {
  std::string text;
  for (const BoxLife& entry : entries) text += fmt::format("{}#{}|", entry.index, entry.name);
  return text;
}

void StoreInbox(const std::vector<BoxLife>& entries) { Inbox().Set(InboxText(entries)); }

// Returns whether there was room.
bool AppendBoxLife(std::vector<BoxLife>& entries, const std::string& name) {
  if (std::ssize(entries) >= UserData::kMaxBoxLives) return false;
  const std::int64_t largest = entries.empty() ? -1 : std::ranges::max(entries, {}, &BoxLife::index).index;
  entries.push_back({Saturate(largest + 1), name});
  return true;
}

// Lives, the inbox and the claimed lives share a record, so that a life moves between them in one save: a kill leaves
// it in one place or the other.
void StoreTogether(std::initializer_list<std::pair<std::string, SingleField>> cells) {
  RecordTable table = RecordManager::GetData(kRecord);
  for (const auto& [key, value] : cells) table.SetRecord(key, value);
  RecordManager::SaveData(kRecord, std::move(table));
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
  if (!AppendBoxLife(entries, name)) return false;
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

bool UserData::ClaimUserBoxLife(int index) {
  std::vector<BoxLife> entries = GetUserBoxLife();
  if (std::erase_if(entries, [&](const BoxLife& entry) { return entry.index == index; }) == 0) return false;
  StoreTogether({{Inbox().key, InboxText(entries)}, {ClaimedLives().key, Saturate(GetClaimedBoxLife() + 1LL)}});
  RaiseLifeChange();
  return true;
}

int UserData::GetClaimedBoxLife() const { return std::max(ClaimedLives().Get(), 0); }

void UserData::ReceiveClaimedBoxLife(int count) {
  const int claimed = GetClaimedBoxLife();
  const int received = std::clamp(count, 0, claimed);
  if (received == 0) return;
  const int atHand = GetUserLife();
  const int taken = std::min(received, kMaxLives - atHand);
  std::vector<BoxLife> entries = GetUserBoxLife();
  for (int spare = received - taken; spare > 0 && AppendBoxLife(entries, kClaimedLifeName);) --spare;
  StoreTogether(
      {{Lives().key, atHand + taken}, {Inbox().key, InboxText(entries)}, {ClaimedLives().key, claimed - received}});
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
