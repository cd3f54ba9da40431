/*
 * Converts members of one JSON object to typed values and throws a ResourceError when a shape is
 * wrong. Read looks a member up through Raw, which notes it in read_, then hands it to Convert,
 * which calls itself for list items and composite values. RejectUnread compares the notes with the
 * members, so it belongs after the last read.
 */
#include "engine/scene/props.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace qm {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

}  // namespace

template <class T>
T Props::Convert(std::string_view key, const Json& value) const {
  const auto expect = [&](bool holds, std::string_view what) {
    if (!holds) Fail(key, fmt::format("must be {}, not {}", what, value.dump()));
  };
  if constexpr (kIsList<T>) {
    using Item = typename T::value_type;
    // For a list of Vec2, [1, 2] is therefore two items, (1, 1) and (2, 2); a single vector needs
    // [[1, 2]].
    if (!value.is_array()) return {Convert<Item>(key, value)};
    T list;
    for (const Json& item : value) list.push_back(Convert<Item>(key, item));
    return list;
  } else if constexpr (std::is_same_v<T, Vec2>) {
    if (value.is_number()) return Vec2(value.get<float>());
    expect(value.is_array() && value.size() == 2, "a number or two");
    return {Convert<float>(key, value[0]), Convert<float>(key, value[1])};
  } else if constexpr (std::is_same_v<T, Color>) {
    const std::optional<Color> color = Color::Parse(Convert<std::string>(key, value));
    expect(color.has_value(), "#RRGGBB or #RRGGBBAA");
    return *color;
  } else if constexpr (std::is_same_v<T, Sprite>) {
    const auto path = Convert<std::string>(key, value);
    const Sprite sprite = Resources::FindSprite(path);
    expect(sprite || path.empty(), "a picture that exists");
    return sprite;
  } else {
    // For an int, get<T>() alone would turn true into 1 and cut 2.5 to 2, so the kind is checked
    // first. An int refuses 3.0, while a float takes 3.
    if constexpr (std::is_same_v<T, bool>) expect(value.is_boolean(), "true or false");
    if constexpr (std::is_same_v<T, int>) expect(value.is_number_integer(), "a whole number");
    if constexpr (std::is_same_v<T, float>) expect(value.is_number(), "a number");
    if constexpr (std::is_same_v<T, std::string>) expect(value.is_string(), "a text");
    return value.get<T>();
  }
}

template <class T>
bool Props::Read(std::string_view key, T& value) const {
  const Json* found = Raw(key);
  // Assigned only after the conversion has succeeded, so a throw leaves value as it was.
  if (found) value = Convert<T>(key, *found);
  return found != nullptr;
}

#define READABLE(T)                                               \
  template T Props::Convert(std::string_view, const Json&) const; \
  template bool Props::Read(std::string_view, T&) const;
#define LISTABLE(T) READABLE(T) READABLE(std::vector<T>)
READABLE(bool)
LISTABLE(int)
LISTABLE(float)
LISTABLE(std::string)
LISTABLE(Vec2)
LISTABLE(Color)
LISTABLE(Sprite)

const Json* Props::Raw(std::string_view key) const {
  if (!json_.is_object()) throw ResourceError(fmt::format("{}: must be an object, not {}", place_, json_.dump()));
  for (const auto& [name, value] : json_.get_ref<const Json::object_t&>()) {
    if (name != key) continue;
    // Noted before the null test: a member set to null counts as known, yet reads as absent. The
    // notes are addresses, so the JSON must stay unchanged until RejectUnread.
    read_.push_back(&value);
    return value.is_null() ? nullptr : &value;
  }
  return nullptr;
}

void Props::Fail(std::string_view key, std::string_view problem) const {
  throw ResourceError(fmt::format("{}: \"{}\" {}", place_, key, problem));
}

void Props::RejectUnread() const {
  for (const auto& [name, value] : json_.items()) {
    if (std::ranges::find(read_, &value) == read_.end()) Fail(name, "is not known here");
  }
}

// Gives -1 for an absent key, else the position in names: "fast" in {"slow", "fast"} is 1.
// ReadEnum casts that number, so the enum must count up from 0 without gaps.
int Props::IndexOf(std::string_view key, std::initializer_list<std::string_view> names) const {
  std::string name;
  if (!Read(key, name)) return -1;
  const auto* found = std::ranges::find(names, name);
  if (found == names.end()) Fail(key, fmt::format("must be one of {}, not \"{}\"", fmt::join(names, ", "), name));
  return static_cast<int>(found - names.begin());
}

}  // namespace qm
