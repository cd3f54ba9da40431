/*
 * Builds the table that turns the words of a script into calls on the game, the board or the bot.
 * Each entry holds the fewest and most arguments and an action; the actions read their arguments
 * by position and rely on those limits. Board commands make a short-lived BoardDriver, which is
 * enough because it keeps no state between calls.
 */
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>

#include "playtest/board_driver.h"
#include "playtest/bot.h"
#include "playtest/script.h"

namespace qm {
namespace {

// A cell takes two arguments, the row first, so the second cell of a swap starts at index 2.
Cell CellAt(const Arguments& args, size_t index) { return {args.Integer(index), args.Integer(index + 1)}; }

}  // namespace

ScriptCommands MakeScriptCommands() {
  constexpr size_t kAny = std::numeric_limits<size_t>::max();
  ScriptCommands commands;
  // Wraps an action that prints nothing in the form that also takes the output stream. The action
  // is copied into the wrapper, since the table outlives this function.
  const auto add = [&](const std::string& name, size_t fewest, size_t most, auto run) {
    commands[name] = {fewest, most, [run](GameDriver& game, const Arguments& args, std::ostream&) { run(game, args); }};
  };

  add("wait", 1, 1, [](GameDriver& game, const Arguments& args) { game.Wait(static_cast<float>(args.Number(0))); });
  add("until scene", 1, 1, [](GameDriver& game, const Arguments& args) { game.WaitForScene(args.Word(0)); });
  add("until window", 1, 1, [](GameDriver& game, const Arguments& args) { game.WaitForWindow(args.Word(0)); });
  add("open", 1, 1, [](GameDriver& game, const Arguments& args) { game.Open(args.Word(0)); });
  add("tap", 1, 2, [](GameDriver& game, const Arguments& args) {
    // One argument is a name to look up, two are the coordinates of a point.
    args.Count() == 1 ? game.Tap(args.Word(0)) : game.Tap(args.Point(0));
  });
  add("drag", 4, 4, [](GameDriver& game, const Arguments& args) { game.Drag(args.Point(0), args.Point(2)); });
  add("back", 0, 0, [](GameDriver& game, const Arguments&) { game.Back(); });
  add("type", 1, kAny, [](GameDriver& game, const Arguments& args) { game.Type(args.Rest()); });
  add("video", 1, 1, [](GameDriver& game, const Arguments& args) { game.Host().SetVideoAnswer(args.Word(0)); });
  add("clock", 1, 1, [](GameDriver& game, const Arguments& args) { game.MoveClock(args.Number(0)); });
  add("shot", 1, 1, [](GameDriver& game, const Arguments& args) { game.Screenshot(args.Word(0)); });
  add("level", 1, 1, [](GameDriver& game, const Arguments& args) { BoardDriver(game).StartLevel(args.Integer(0)); });
  // The answer is dropped: a finished level is fine here, while a board that stays stuck still
  // fails inside the call.
  add("until idle", 0, 0, [](GameDriver& game, const Arguments&) { BoardDriver(game).WaitUntilIdle(); });
  add("cell", 2, 2, [](GameDriver& game, const Arguments& args) { BoardDriver(game).Tap(CellAt(args, 0)); });
  add("swap", 4, 4,
      [](GameDriver& game, const Arguments& args) { BoardDriver(game).Swap(CellAt(args, 0), CellAt(args, 2)); });
  // Stored directly rather than through add, because it needs the stream.
  commands["state"] = {0, 0,
                       [](GameDriver& game, const Arguments&, std::ostream& out) { out << game.State() << '\n'; }};
  add("play", 0, 0, [](GameDriver& game, const Arguments&) {
    // A lost level passes like a won one; only a stuck board fails the script.
    if (Bot(game).Play() == Bot::Outcome::Stuck) game.Fail("the board is stuck");
  });
  return commands;
}

}  // namespace qm
