/*
 * Runs a script line by line: each line is split into words, matched to a command, checked for its
 * number of arguments and run at once. Later lines therefore act on the state that earlier ones
 * left. Whatever standard exception a line throws comes out as a PlaytestFailure with its number
 * and text.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace qm {
namespace {

template <class T>
T Parse(const std::string& word, std::string_view kind) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word has to be used up, so "12x" fails. from_chars accepts "inf" and "nan" for a
  // double, hence the check for a finite value.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", word, kind));
  }
  return value;
}

void RunLine(GameDriver& driver, const ScriptCommands& commands, const std::string& line, std::ostream& out) {
  // Without a "#", find returns npos and substr keeps the whole line.
  std::istringstream stream(line.substr(0, line.find('#')));
  std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
  if (words.empty()) return;
  // The longer name wins: where both exist, the second word is part of the name and not an
  // argument.
  const bool twoWordName = words.size() > 1 && commands.contains(words[0] + " " + words[1]);
  const std::string name = twoWordName ? words[0] + " " + words[1] : words[0];
  const auto command = commands.find(name);
  if (command == commands.end()) throw std::invalid_argument("there is no such command");
  words.erase(words.begin(), words.begin() + (twoWordName ? 2 : 1));
  if (words.size() < command->second.fewestArguments || words.size() > command->second.mostArguments) {
    throw std::invalid_argument("wrong number of arguments");
  }
  command->second.run(driver, Arguments(std::move(words)), out);
}

}  // namespace

const std::string& Arguments::Word(size_t index) const {
  if (index >= words_.size()) throw std::invalid_argument("an argument is missing");
  return words_[index];
}

int Arguments::Integer(size_t index) const { return Parse<int>(Word(index), "a whole number"); }

double Arguments::Number(size_t index) const { return Parse<double>(Word(index), "a number"); }

std::string Arguments::Rest() const { return fmt::format("{}", fmt::join(words_, " ")); }

void RunScript(GameDriver& driver, std::istream& script, std::ostream& out) {
  const ScriptCommands commands = MakeScriptCommands();
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    try {
      RunLine(driver, commands, line, out);
    } catch (const std::exception& error) {
      throw PlaytestFailure(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
  }
}

}  // namespace qm
