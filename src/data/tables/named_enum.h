// Enumerations whose members can be looked up by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The names of an enumeration's members, which are numbered from 0.
class NameList {
 public:
  NameList(std::string_view typeName, std::string_view commaSeparated);
  NameList(std::string_view typeName, int count);  // A1, A2 ...

  const std::string& TypeName() const { return typeName_; }
  int Count() const { return static_cast<int>(names_.size()); }
  const std::string& operator[](int index) const { return names_.at(index); }
  std::optional<int> Find(std::string_view name) const;

 private:
  void Index();

  std::string typeName_;
  std::vector<std::string> names_;
  std::vector<int> byName_;
};

#define QM_NAMED_ENUM(Enum, ...)   \
  enum class Enum { __VA_ARGS__ }; \
  inline NameList MakeNames(Enum) { return NameList(#Enum, #__VA_ARGS__); }

// For long runs of A1, A2, A3 ..., which are only ever reached by number.
#define QM_NUMBERED_ENUM(Enum, count)           \
  enum class Enum { A1, A##count = count - 1 }; \
  inline NameList MakeNames(Enum) { return NameList(#Enum, count); }

template <class Enum>
const NameList& EnumNames() {
  static const NameList names = MakeNames(Enum{});
  return names;
}

template <class Enum>
const std::string& EnumName(Enum member) {
  return EnumNames<Enum>()[static_cast<int>(member)];
}

template <class Enum>
std::optional<Enum> FindEnum(std::string_view name) {
  const std::optional<int> index = EnumNames<Enum>().Find(name);
  return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
}

}  // namespace qm
