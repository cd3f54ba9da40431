// Lives, their return with time, the inbox of spare ones, and infinite lives.
#include <fmt/core.h>

#include <algorithm>

#include "data/player/user_data.h"
#include "data/records/stored.h"
#include "data/tables.h"
#include "engine/core/debug.h"
#include "framework/core/global_event.h"

namespace qm {

namespace {

constexpr const char* kLifeCountDown = "Life";
constexpr const char* kInfiniteLifeCountDown = "InfiniteLife";
constexpr int kSecondsPerLife = 300;
// Bundles bought while infinite lives run add to what is left, so a stored period may be several of the longest; a
// day's worth is more than a player has bought, and a period edited past it counts as that.
constexpr int kMostBundlesStacked = 8;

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

int LongestInfiniteLives() {
  int minutes = 0;
  for (const auto& bundle : DataConfigGameShop::Instance()->Rows())
    minutes = std::max(minutes, bundle.Int(ConfigGameShopType::LifeTime));
  return Saturate(std::int64_t{minutes} * 60 * kMostBundlesStacked);
}

// Null unless infinite lives are running. A period longer than the game grants counts as the longest.
std::shared_ptr<CountDown> InfiniteLives() {
  const Ref<CountDownTimerManager> manager = CountDownTimerManager::Instance();
  const std::shared_ptr<CountDown> countDown = manager ? manager->GetCountDownTimer(kInfiniteLifeCountDown) : nullptr;
  if (!countDown) return nullptr;
  countDown->CoolDownTime = std::min(countDown->CoolDownTime, LongestInfiniteLives());
  return countDown->IsTimeUp() ? nullptr : countDown;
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

// A life takes the game's own time to come back, whatever length the record holds.
std::shared_ptr<CountDown> UserData::GetLifeCountDown() {
  std::shared_ptr<CountDown> countDown =
      CountDownTimerManager::Instance()->GetOrAddCountDownTimer(kLifeCountDown, kSecondsPerLife);
  countDown->CoolDownTime = kSecondsPerLife;
  return countDown;
}

// Read no further than the inbox can hold: a text edited by hand may run to megabytes.
std::vector<BoxLife> UserData::GetUserBoxLife() const {
  const SingleField* cell = RecordManager::GetData(kRecord).Find(Inbox().key);
  std::string_view text = cell ? std::string_view(cell->m_content) : std::string_view();
  std::vector<BoxLife> entries;
  while (!text.empty() && std::ssize(entries) < kMaxBoxLives) {
    const std::string_view entry = text.substr(0, text.find('|'));
    text.remove_prefix(std::min(entry.size() + 1, text.size()));
    const size_t mark = entry.find('#');
    if (mark == entry.npos) continue;
    const std::string_view name = entry.substr(mark + 1);
    const std::optional<int> index = ParseTool::TryParse<int>(entry.substr(0, mark));
    if (index) entries.push_back({*index, std::string(name.substr(0, name.find('#')))});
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
  manager->AddCountDownTimer(kInfiniteLifeCountDown, std::min(Saturate(seconds), LongestInfiniteLives()));
  manager->ResetCountDownTimer(kInfiniteLifeCountDown, 0);
}

}  // namespace qm
