// Typed reading of one JSON object of a template or rig. Every fault is a ResourceError that names the place.
//
//   void Gauge::Configure(const Props& props) {
//     props.Read("speed", speed_);                      // an absent key leaves the field alone
//     props.ReadEnum("mode", mode_, {"slow", "fast"});  // names in the order of the enum's values
//   }
#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/resources.h"

namespace qm {

class Props {
 public:
  // Keeps both arguments by reference.
  Props(const nlohmann::ordered_json& json, const std::string& place) : json_(json), place_(place) {}

  // T is bool, int, float, std::string, Vec2, Color or Sprite, or a std::vector of one of the last six. One value
  // stands for a list of one, and one number for both halves of a Vec2. Returns whether the key was there.
  template <class T>
  bool Read(std::string_view key, T& value) const;

  template <class T>
  T Get(std::string_view key, T fallback) const {
    Read(key, fallback);
    return fallback;
  }

  template <class T>
  T Require(std::string_view key) const {
    T value{};
    if (!Read(key, value)) Fail(key, "is missing");
    return value;
  }

  template <class Enum>
  bool ReadEnum(std::string_view key, Enum& value, std::initializer_list<std::string_view> names) const {
    const int index = IndexOf(key, names);
    if (index >= 0) value = static_cast<Enum>(index);
    return index >= 0;
  }

  // The value as it stands, for other shapes; null when absent.
  const nlohmann::ordered_json* Raw(std::string_view key) const;
  // Converts a part of such a value; key is for the error text.
  template <class T>
  T Convert(std::string_view key, const nlohmann::ordered_json& value) const;

  // The same for every object made from one description, so that what is costly to parse can be shared.
  const void* Identity() const { return &json_; }

  [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;
  // Fails on a key that nothing has asked for, which is most likely misspelt.
  void RejectUnread() const;

 private:
  int IndexOf(std::string_view key, std::initializer_list<std::string_view> names) const;

  const nlohmann::ordered_json& json_;
  const std::string& place_;
  mutable std::vector<const nlohmann::ordered_json*> read_;
};

}  // namespace qm
