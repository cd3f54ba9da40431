/*
 * Keeps an enumeration's names in member order and finds a member's number by name. Both
 * constructors must call Index last, as Find does a binary search through byName_, the numbers
 * sorted by name.
 */
#include "data/tables/named_enum.h"

#include <algorithm>
#include <numeric>

#include "data/text/parse_tool.h"

namespace qm {

NameList::NameList(std::string_view typeName, std::string_view commaSeparated)
    : typeName_(typeName), names_(ParseTool::Split(commaSeparated, ',')) {
  // The stringised list keeps the space after each comma: "Data, Texture" would give " Texture".
  for (std::string& name : names_) std::erase(name, ' ');
  Index();
}

NameList::NameList(std::string_view typeName, int count) : typeName_(typeName) {
  for (int number = 1; number <= count; ++number) names_.push_back("A" + std::to_string(number));
  Index();
}

void NameList::Index() {
  byName_.resize(names_.size());
  std::iota(byName_.begin(), byName_.end(), 0);
  std::ranges::sort(byName_, {}, [&](int index) { return std::string_view(names_[index]); });
}

std::optional<int> NameList::Find(std::string_view name) const {
  // lower_bound stops at the first name not less than the one sought, which may be another name or
  // the end.
  const auto found = std::ranges::lower_bound(byName_, name, {}, [&](int i) { return std::string_view(names_[i]); });
  if (found == byName_.end() || names_[*found] != name) return std::nullopt;
  return *found;
}

}  // namespace qm
