// Finding and reading the JSON files that make up a level: its board, its preset drops and its tutorial.
#pragma once

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "board/rules/board_types.h"
#include "data/tables/named_enum.h"
#include "engine/core/resources.h"

namespace qm {

struct LevelFile {
  std::string name;                 // where it was looked for
  std::optional<std::string> text;  // nothing when it is not there
};

// From the packaged resources or, in the editor, from the designer's folder.
LevelFile ReadLevelFile(std::string_view folder, std::string_view name);

std::optional<int> ToInteger(std::string_view text);

// A value of the file that knows its place, so that every fault can name it.
class FileNode {
 public:
  FileNode(const nlohmann::ordered_json& json, std::string place) : json_(json), place_(std::move(place)) {}

  [[noreturn]] void Fail(std::string_view problem) const {
    throw ResourceError(fmt::format("{}: {}", place_, problem));
  }

  FileNode operator[](const std::string& member) const {
    if (!json_.is_object() || !json_.contains(member)) Fail(fmt::format("\"{}\" is missing", member));
    return {json_[member], place_ + "/" + member};
  }

  FileNode operator[](int index) const {
    if (index >= Size()) Fail(fmt::format("has only {} entries", Size()));
    return {json_[index], fmt::format("{}[{}]", place_, index)};
  }

  int Size() const {
    if (!json_.is_array()) Fail("is not an array");
    return static_cast<int>(json_.size());
  }

  // Of a grid whose rows the file lists from the top down.
  FileNode At(Cell cell, int height) const { return (*this)[height - 1 - cell.row][cell.col]; }

  std::vector<std::string> Members() const {
    if (!json_.is_object()) Fail("is not an object");
    std::vector<std::string> names;
    for (const auto& member : json_.items()) names.push_back(member.key());
    return names;
  }

  std::string Text() const {
    if (json_.is_structured()) Fail("is not a single value");
    return json_.is_string() ? json_.get<std::string>() : json_.dump();
  }

  // Counted from 0.
  std::string Field(int index) const {
    std::string text = Text();
    for (int skipped = 0; skipped < index; ++skipped) {
      const size_t mark = text.find('#');
      if (mark == std::string::npos) Fail(fmt::format("\"{}\" needs {} fields", Text(), index + 1));
      text.erase(0, mark + 1);
    }
    return text.substr(0, text.find('#'));
  }

  int Integer(const std::string& text, int min, int max) const {
    const std::optional<int> value = ToInteger(text);
    if (!value || *value < min || *value > max)
      Fail(fmt::format("\"{}\" is not a whole number from {} to {}", text, min, max));
    return *value;
  }
  int Integer(int min, int max) const { return Integer(Text(), min, max); }

  template <class Key>
  Key KeyNamed(const std::string& name) const {
    const std::optional<Key> key = FindEnum<Key>(name);
    if (!key) Fail(fmt::format("there is no key \"{}\"", name));
    return *key;
  }

  // The key in the first field; nothing when that holds the mark for none.
  template <class Key>
  std::optional<Key> KeyUnless(std::string_view none) const {
    const std::string name = Field(0);
    return name == none ? std::nullopt : std::optional(KeyNamed<Key>(name));
  }

 private:
  const nlohmann::ordered_json& json_;
  std::string place_;
};

}  // namespace qm
