// Playtest scripts: one command a line, run against the real game. "#" starts a comment.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "playtest/game_driver.h"

namespace qm {

// The words after a command's name. Asking for one that is absent or of the wrong kind throws std::invalid_argument.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  size_t Count() const { return words_.size(); }
  const std::string& Word(size_t index) const;
  int Integer(size_t index) const;
  double Number(size_t index) const;
  Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }
  std::string Rest() const;  // all of them, joined by blanks

 private:
  std::vector<std::string> words_;
};

struct ScriptCommand {
  size_t fewestArguments = 0;
  size_t mostArguments = 0;
  std::function<void(GameDriver& driver, const Arguments& arguments, std::ostream& out)> run;
};

// By name; a name may be two words, like "until scene".
using ScriptCommands = std::map<std::string, ScriptCommand>;

// Every command there is.
ScriptCommands MakeScriptCommands();

// Any fault ends the script with a PlaytestFailure that names the line.
void RunScript(GameDriver& driver, std::istream& script, std::ostream& out);

}  // namespace qm
