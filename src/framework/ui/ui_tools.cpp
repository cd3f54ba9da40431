/*
 * Helpers that make objects from templates, read style markers and format colours as "#rrggbbaa".
 */
#include "framework/ui/ui_tools.h"

#include <bit>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/scene/templates.h"

namespace qm {

Ref<SceneObject> UITools::CreateUiItem(const std::string& path, const Ref<SceneObject>& parent) {
  const Template source = FindTemplate(path);
  if (!source) {
    Debug::Error("CreateItem error dont find :{}", path);
    return {};
  }
  Ref<SceneObject> item = Instantiate(source, parent);
  item->SetName(path);
  if (parent) item->SetScale(1);
  return item;
}

void UIStyleComponent::Configure(const Props& props) {
  props.Read("styleID", styleID);
  props.Read("languageID", languageID);
}

std::string HtmlColorExtensions::toHtmlColor(Color color) {
  // Clamping keeps each channel to two hex digits: 0.5 gives 127.5, rounded to 128 and written 80,
  // while 1.7 gives ff.
  const auto byte = [](float share) { return std::lround(Clamp01(share) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// The mask drops the top byte, so a negative number still gives six digits.
std::string HtmlColorExtensions::toHtmlColor(std::int32_t rgb) { return fmt::format("#{:06x}ff", rgb & 0xffffff); }

// Rotating by eight bits moves alpha from the front to the end: 0x80ff0000 becomes "#ff000080".
std::string HtmlColorExtensions::toHtmlColor(std::uint32_t argb) { return fmt::format("#{:08x}", std::rotl(argb, 8)); }

}  // namespace qm
