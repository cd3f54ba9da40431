// Odds and ends for building interfaces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace qm {

namespace UITools {
// Named with the whole path. A missing template is logged, and gives nothing.
Ref<SceneObject> CreateUiItem(const std::string& path, const Ref<SceneObject>& parent = {});
}  // namespace UITools

// Marks an object with a style and a text, for tools; it does nothing.
class UIStyleComponent : public Component {
 public:
  std::string styleID;
  std::string languageID;

 private:
  void Configure(const Props& props) override;
};

// For <color=...> spans.
namespace HtmlColor {
inline constexpr std::string_view Aqua = "#00ffffff";
inline constexpr std::string_view Black = "#000000ff";
inline constexpr std::string_view Blue = "#0000ffff";
inline constexpr std::string_view Brown = "#a52a2aff";
inline constexpr std::string_view Cyan = "#00ffffff";
inline constexpr std::string_view DarkBlue = "#0000a0ff";
inline constexpr std::string_view Green = "#008000ff";
inline constexpr std::string_view LightGrey = "#A0A0A0ff";
inline constexpr std::string_view Grey = "#808080ff";
inline constexpr std::string_view DarkGrey = "#404040ff";
inline constexpr std::string_view LightBlue = "#add8e6ff";
inline constexpr std::string_view Lime = "#00ff00ff";
inline constexpr std::string_view Magenta = "#ff00ffff";
inline constexpr std::string_view Maroon = "#800000ff";
inline constexpr std::string_view Navy = "#000080ff";
inline constexpr std::string_view Olive = "#808000ff";
inline constexpr std::string_view Orange = "#ffa500ff";
inline constexpr std::string_view Purple = "#800080ff";
inline constexpr std::string_view Red = "#ff0000ff";
inline constexpr std::string_view Silver = "#c0c0c0ff";
inline constexpr std::string_view Teal = "#008080ff";
inline constexpr std::string_view White = "#ffffffff";
inline constexpr std::string_view Yellow = "#ffff00ff";
}  // namespace HtmlColor

// "#rrggbbaa".
namespace HtmlColorExtensions {
std::string toHtmlColor(Color color);
std::string toHtmlColor(std::int32_t rgb);
std::string toHtmlColor(std::uint32_t argb);
}  // namespace HtmlColorExtensions

}  // namespace qm
