/*
 * Plays the mascot's animations as a chain. PlayAnim adapts a request to the moves left, and
 * Perform looks the name up in kActs, plays it, and goes on to its follower when it ends. Idles
 * are not in the table and follow one another without end.
 */
#include "board/scene/hud/game_scene_role.h"

#include <algorithm>
#include <vector>

#include "board/scene/flow/game_scene.h"
#include "engine/core/random.h"
#include "engine/motion/skeleton.h"

namespace qm {

namespace {

constexpr int kWorryingMoves = 3;
constexpr std::string_view kIdle = "static";

// Every animation but the idles, and the one that follows it: itself, for a loop.
struct Act {
  std::string_view animation;
  std::string_view then;
};

constexpr Act kActs[] = {
    {"skill_compose", kIdle},      {"loser_to_static", kIdle},  //
    {"static_3bu", "3bu"},         {"3bu", "3bu"},              //
    {"3bu_loser", "loser"},        {"loser", "loser"},          //
    {"3bu_to_succeed", "succeed"}, {"succeed", "succeed"},
};

// Leaves out the idle just played, so none repeats at once. An empty name removes nothing and all
// four can come.
std::string_view PickIdle(std::string_view except) {
  std::vector<std::string_view> idles{kIdle, "static01", "static02", "static03"};
  std::erase(idles, except);
  return idles[Random::Looks().Range(0, static_cast<int>(idles.size()))];
}

}  // namespace

void GameSceneRole::Awake() {
  Publish(this);
  roleAnimation_ = Object().Get<Skeleton>();
}

void GameSceneRole::PlayAnim(std::string_view name, std::string_view oldName) {
  const bool worried = GameScene::Instance()->iMoveNum <= kWorryingMoves;
  if (name == "skill_compose" && worried) return;
  // Leaves the worried pose through its own transition, after which "succeed" loops.
  if (name == "succeed" && worried) name = "3bu_to_succeed";
  if (name == "AddMove") name = "loser_to_static";
  Perform(name, oldName);
}

void GameSceneRole::Perform(std::string_view name, std::string_view previous) {
  // "3bu_loser" plays once and calls this again with "loser", whose follower is itself, so that
  // loops.
  const auto act = std::ranges::find(kActs, name, &Act::animation);
  if (act == std::end(kActs)) {
    const std::string_view idle = name == kIdle ? PickIdle(previous) : kIdle;
    roleAnimation_->PlayThen(idle, [this, idle] { Perform(kIdle, idle); });
  } else if (act->then == name) {
    roleAnimation_->Play(name, /*loop=*/true);
  } else {
    roleAnimation_->PlayThen(name, [this, act] { Perform(act->then, act->animation); });
  }
}

}  // namespace qm
