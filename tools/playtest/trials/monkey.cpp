/*
 * Plays through Act, which picks a mood when the last has run out, gives one input, steps the game
 * a few frames and then takes stock in Observe. The wildness of the mood is a probability that the
 * inputs share: it decides between PressOn and Misbehave, shortens waits and loosens what counts
 * as a sensible cell or moment. The hang watch feeds back into this, since a worried one turns off
 * misbehaviour and widens what PressOn tries. The random choices come from one seeded stream, so
 * the order of draws is part of what a seed repeats.
 */
#include "playtest/trials/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

#include "board/rules/candy_game_manage.h"
#include "board/rules/tutorial_gate.h"
#include "board/scene/boosters/game_scene_prop.h"
#include "board/scene/hud/game_scene_setting.h"
#include "data/player/user_data.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/scene_walk.h"
#include "engine/run/application.h"
#include "engine/scene/scenes.h"
#include "playtest/move_judge.h"

namespace qm {
namespace {

constexpr float kWildnesses[] = {0, 0, 0.05f, 0.3f, 0.9f};
constexpr float kLongestMood = 40;
constexpr double kClockJumps[] = {10, 130, 310, 1600, 7200, 86400, 4 * 86400, 400 * 86400, -90, -7200, -2 * 86400};
constexpr const char* kTexts[] = {"1", "7", "60", "100", "1500", "-5", "2147483647", "%s{}<color=#", "关卡"};

template <class T, size_t size>
const T& AnyOf(const T (&choices)[size], RandomStream& dice) {
  // With a braced list this is a reference into a temporary, good only until the end of the
  // calling expression, so callers copy or use it there.
  return choices[dice.Range(0, static_cast<int>(size))];
}

bool HasBoard() { return GameManage::Instance() && Board().Width() > 0; }

// Holds for the ancestor itself too, and not for null. A hit on a label inside a button thus
// counts as the button.
bool IsWithin(Ref<SceneObject> object, const SceneObject& ancestor) {
  while (object && object.Get() != &ancestor) object = object->Parent();
  return static_cast<bool>(object);
}

}  // namespace

Monkey::Monkey(GameDriver& game) : game_(game), board_(game), dice_(~game.Options().seed), frame_(Time::Frame()) {
  firstCompleted_ = completed_ = UserData::Instance()->GetUserLevel();
}

void Monkey::Play(double seconds) {
  for (const double end = played_ + seconds; played_ < end;) Act();
}

void Monkey::Act() {
  if (played_ >= moodEnds_) {
    wildness_ = keen ? 0 : AnyOf(kWildnesses, dice_);
    clumsy_ = Chance(0.4f);
    // Wild moods are shorter: at wildness 0.9 the factor is 0.3 and the mood ends within 12
    // seconds, at 0 it is 1.2 and may last 48.
    moodEnds_ = played_ + dice_.Range(1.f, kLongestMood) * (1.2f - wildness_);
  }
  Chance(wildness_) && !watch.IsWorried() ? Misbehave() : PressOn();
  game_.Step(Chance(wildness_) ? dice_.Range(1, 8) : dice_.Range(8, 30));
  // Observe comes first, since Restart sets frame_ anew and the frames just played would go
  // uncounted.
  Observe();
  if (Application::Requested().quit) Restart();
}

// MakeMove also returns false while the board is still moving, so without a window a button is
// then pressed only 2 times in 100, unless a tutorial or a worried watch raises that to half.
void Monkey::PressOn() {
  if (!game_.Windows().empty() || !HasBoard() || GameSceneSetting::Instance()->isShowSetting) {
    if (!TapButton() || (watch.IsWorried() && Chance(0.2f))) Chance(0.5f) ? PressBack() : TapAnywhere();
  } else if (GameSceneProp::Instance()->selectProp) {
    Chance(0.8f) ? TouchCells() : void(TapButton());
  } else if (!MakeMove() && Chance(Tutorial().IsGuide() || watch.IsWorried() ? 0.5f : 0.02f)) {
    // A board with nothing left to play is left the way a player would.
    watch.IsWorried() && Chance(0.3f) ? PressBack() : void(TapButton());
  }
}

void Monkey::Misbehave() {
  const auto call = [this](auto input) { return [this, input] { (this->*input)(); }; };
  const std::pair<int, std::function<void()>> inputs[] = {
      {300, call(&Monkey::TapButton)},   {150, call(&Monkey::MakeMove)},
      {120, call(&Monkey::TouchCells)},  {90, call(&Monkey::TapAnywhere)},
      {80, call(&Monkey::DragAnywhere)}, {80, call(&Monkey::TapTwiceAtOnce)},
      {80, call(&Monkey::PressBack)},    {15, call(&Monkey::TurnWheel)},
      {15, call(&Monkey::TypeCommand)},  {30, call(&Monkey::ChangeVideoAnswer)},
      {20, call(&Monkey::Pause)},        {18, call(&Monkey::MoveClock)},
      {2, call(&Monkey::Restart)}};
  // Each weight is taken off until the draw falls below zero: 500 becomes 200, 50 and then -70,
  // which is TouchCells. When the weights change, this 1000 must follow, or some draws give no
  // input or the last entries lose their share.
  int draw = dice_.Range(0, 1000);  // the sum of the weights
  for (const auto& [weight, input] : inputs) {
    if ((draw -= weight) < 0) return input();
  }
}

void Monkey::Observe() {
  // A game started again by someone else counts its frames afresh.
  const std::int64_t frames = std::max<std::int64_t>(Time::Frame() - std::exchange(frame_, Time::Frame()), 0);
  const double seconds = static_cast<double>(frames) * Driver::kFrameTime;
  played_ += seconds;
  watch.Check(game_, seconds);

  std::vector<std::string> showing = game_.Windows();
  showing.push_back(Scenes::Current());
  for (const std::string& name : showing) {
    // Counts arrivals, not steps: a window that stays open over a hundred acts adds one.
    if (std::ranges::count(showing_, name) == 0) ++visits_[name];
  }
  showing_ = std::move(showing);

  // Only the developer console may take levels away.
  const int before = std::exchange(completed_, UserData::Instance()->GetUserLevel());
  if (completed_ < before && !game_.Options().dev) {
    game_.Fail(fmt::format("{} completed levels have become {}", before, completed_));
  }
}

// A keen monkey waits for the board to settle; a wild one swaps into the cascade.
bool Monkey::MakeMove() {
  if (!HasBoard() || (!CandyGameManage::InstanceManage()->IsSettled() && !Chance(wildness_))) return false;
  const std::vector<ValidSwap> swaps = ListValidSwaps();
  if (swaps.empty()) return false;
  const MoveJudge judge;
  // Negated, the worst swap becomes the maximum.
  const auto appeal = [&](const ValidSwap& swap) { return clumsy_ ? -judge.Worth(swap) : judge.Worth(swap); };
  const ValidSwap& best = *std::ranges::max_element(swaps, {}, appeal);
  Trace(fmt::format("swap {} {} {} {}", best.from.row, best.from.col, best.to.row, best.to.col));
  board_.Swap(best.from, best.to);
  return true;
}

// One that the pointer can reach. Those it has pressed less often, and the way on, are likelier.
std::optional<Vec2> Monkey::FindButton() {
  struct Candidate {
    float rank;
    const SceneObject* button;
    std::string name;
  };
  std::vector<Candidate> candidates;
  for (const SceneWalk::Visit& visit : SceneWalk::BackToFront()) {
    if (SceneWalk::Enabled<PointerHandler>(*visit.object).empty()) continue;
    std::string name = visit.object->Describe();
    const bool leadsOn = visit.object->Name() == "BtnPlay" && !Chance(wildness_) && Chance(0.5f);
    // Ranks sort upwards. An unused button draws from 0 to 1, one tapped 3 times from 0 to 2, and
    // one tapped 15 times or more from 0 to 4, so worn buttons still get a turn.
    const float wear = std::sqrt(static_cast<float>(std::min(taps_[name], 15) + 1));
    candidates.push_back({leadsOn ? 0 : dice_.Value() * wear, visit.object, std::move(name)});
  }
  std::ranges::stable_sort(candidates, {}, &Candidate::rank);
  for (const auto& [rank, button, name] : candidates) {
    const Vec2 point = Camera::WorldToScreen(button->LocalToWorld() * AnyPoint(button->LocalRect()));
    // A button that is off the screen or covered at this point gives way to the next in rank.
    if (!Rect{{}, Env().screen}.Contains(point) || !IsWithin(Input::ObjectAt(point), *button)) continue;
    ++taps_[name];
    Trace("tap " + name);
    return point;
  }
  return std::nullopt;
}

bool Monkey::TapButton() {
  const std::optional<Vec2> point = FindButton();
  if (point) game_.Tap(*point);
  return point.has_value();
}

// A button acts a moment after its release, so the second input comes while the first is still pending.
void Monkey::TapTwiceAtOnce() {
  const std::optional<Vec2> point = FindButton();
  if (!point) return;
  Flick(*point, *point);
  game_.Step(dice_.Range(0, 8));
  if (Chance(0.3f)) return PressBack();
  // Searched again, because the first input may have changed what can be reached.
  const Vec2 second = Chance(0.4f) ? *point : FindButton().value_or(*point);
  Trace("and at once");
  Flick(second, second);
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint({{}, Env().screen});
  Trace(fmt::format("tap {} {}", point.x, point.y));
  game_.Tap(point);
}

void Monkey::DragAnywhere() {
  const Vec2 from = AnyPoint({{}, Env().screen});
  const Vec2 to = AnyPoint({-0.2f * Env().screen, 1.2f * Env().screen});
  Trace(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
  game_.Drag(from, to, dice_.Range(1, 20));
}

// Taps a cell or drags it to a neighbour, whatever that comes to. This is also how boosters are used.
void Monkey::TouchCells() {
  if (!HasBoard()) return DragAnywhere();
  std::vector<Cell> cells;
  for (const Cell cell : Board().Cells()) {
    if (Tutorial().UseProp2(cell.row, cell.col) || Chance(wildness_)) cells.push_back(cell);
  }
  if (cells.empty()) return;
  const Cell from = cells[dice_.Range(0, static_cast<int>(cells.size()))];
  // Two of the six offsets are zero, so a third of these are taps; the others may point past the
  // edge of the board.
  const Cell to = from + AnyOf({Cell{}, Cell{}, kUp, kDown, kLeft, kRight}, dice_);
  Trace(fmt::format("touch {} {} {} {}", from.row, from.col, to.row, to.col));
  Flick(board_.ScreenPoint(from), Camera::WorldToScreen(Board().GetWorldPosition(to)));
}

void Monkey::PressBack() {
  Trace("back");
  game_.Back();
}

void Monkey::TurnWheel() {
  Trace("wheel");
  game_.GetGame().MovePointer(AnyPoint({{}, Env().screen}));
  game_.GetGame().TurnWheel(dice_.Range(-30.f, 30.f));
}

void Monkey::TypeCommand() {
  const std::string text = AnyOf(kTexts, dice_);
  Trace("type " + text);
  game_.Type(text);
  game_.GetGame().PressKey(AnyOf({Key::Enter, Key::Enter, Key::Backspace, Key::Q, Key::T, Key::F3}, dice_));
}

void Monkey::ChangeVideoAnswer() {
  const std::string word = AnyOf({"ok", "ok", "card", "card", "fail", "none"}, dice_);
  Trace("video " + word);
  game_.Host().SetVideoAnswer(word);
}

void Monkey::Pause() {
  Trace("pause");
  game_.GetGame().SetFocused(false);
  game_.GetGame().SetPaused(true);
  // The clock moves while the game is paused, so on its return it finds a jump in time.
  if (Chance(0.5f)) MoveClock();
  game_.GetGame().SetPaused(false);
  game_.GetGame().SetFocused(true);
}

void Monkey::MoveClock() {
  const double seconds = AnyOf(kClockJumps, dice_);
  Trace(fmt::format("clock {}", seconds));
  game_.MoveClock(seconds);
}

// completed_ is kept across the restart, so the next Observe also catches levels lost by it.
// frame_ starts from the new game's count.
void Monkey::Restart() {
  if (!restarts) return;
  Trace("restart");
  if (Application::Requested().quit || Chance(0.5f)) game_.GetGame().Quit();
  game_.Restart();
  frame_ = Time::Frame();
}

void Monkey::Flick(Vec2 from, Vec2 to) { game_.Drag(from, to, /*frames=*/1); }

// Braces have the two draws made in order, x before y, so a seed gives the same point everywhere.
Vec2 Monkey::AnyPoint(const Rect& area) { return area.min + area.Size() * Vec2{dice_.Value(), dice_.Value()}; }

// std::endl flushes each line, so the last input is on record even if the game crashes on it.
void Monkey::Trace(std::string_view input) const {
  if (!trace) return;
  *trace << fmt::format("{} {} [{}] {}", Time::Frame(), Scenes::Current(), fmt::join(game_.Windows(), " "), input)
         << std::endl;
}

int Monkey::Visits(const std::string& sceneOrWindow) const {
  // A lookup with [] would add names never seen, which Report would then list as seen.
  const auto found = visits_.find(sceneOrWindow);
  return found == visits_.end() ? 0 : found->second;
}

void Monkey::Report(std::ostream& out) const {
  out << fmt::format("{:.0f} minutes; completed levels: {} to {}\nseen:", played_ / 60, firstCompleted_, completed_);
  for (const auto& [name, count] : visits_) out << fmt::format(" {}={}", name, count);
  out << "\nnot seen:";
  for (const std::string& path : Resources::List("UI")) {
    const std::string name = path.substr(path.rfind('/') + 1);
    // A window's path repeats its folder's name, as in UI/Shop/Shop; other paths, such as
    // UI/Shop/Row, are skipped.
    if (path == fmt::format("UI/{0}/{0}", name) && Visits(name) == 0) out << ' ' << name;
  }
  out << std::endl;
}

}  // namespace qm
