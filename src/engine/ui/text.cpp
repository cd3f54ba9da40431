/*
 * Holds the text and its style, and draws the glyphs that LayOutText has placed. The layout is
 * cached with the rectangle it was made for; changing the text or font size clears that rectangle,
 * and Draw lays out again when it differs. Colours from the setters are applied while drawing and
 * need no new layout.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/draw/painter.h"

namespace qm {

void Text::Configure(const Props& props) {
  Renderer::Configure(props);
  props.Read("text", text_);
  props.Read("size", style_.size);
  if (style_.size < 1 || style_.size > 1000) props.Fail("size", "must be from 1 to 1000");
  props.Read("lineSpacing", style_.lineSpacing);
  props.ReadEnum("align", style_.align, {"center", "left", "right"});
  props.ReadEnum("valign", style_.valign, {"middle", "top", "bottom"});
  props.Read("wrap", style_.wrap);
  props.Read("shrink", style_.shrink);
  props.Read("outline", outline_);
  props.Read("outlineColor", outlineColor_);
  props.Read("shadow", shadow_);
  props.Read("shadowColor", shadowColor_);
}

void Text::SetText(std::string_view text) {
  // Makes it cheap to set the same text every frame, as InputField does.
  if (text == text_) return;
  text_ = text;
  laidOutIn_.reset();
}

void Text::SetFontSize(float pixels) {
  style_.size = pixels;
  laidOutIn_.reset();
}

// The empty box means no wrapping and no shrinking.
float Text::PreferredWidth() const { return LayOutText(text_, style_, {}).extent.x; }

float Text::PreferredHeight() const {
  TextStyle style = style_;
  // Shrinking would fit the text to the present height and hide how much it needs.
  style.shrink = false;
  return LayOutText(text_, style, Object().LocalRect()).extent.y;
}

void Text::Draw(Painter& painter) const {
  if (const Rect box = Object().LocalRect(); laidOutIn_ != box) {
    layout_ = LayOutText(text_, style_, box);
    laidOutIn_ = box;
  }
  const auto size = static_cast<short>(std::lround(layout_.fontSize));
  // The outline shrinks with the text: 3 at size 40, shrunk to 20.5, is about 1.5 and is rounded
  // up to 2.
  const auto outline = static_cast<short>(std::ceil(outline_ * layout_.fontSize / style_.size));
  const auto drawBehind = [&](Vec2 offset, Color color) {
    for (const TextLayout::Character& character : layout_.characters) {
      painter.DrawGlyph({character.code, size, outline}, character.pen + offset, layout_.fontSize, color);
    }
  };
  // Shadow and outline are drawn for the whole text first, so no character's outline covers its
  // neighbour.
  if (shadow_ != Vec2()) drawBehind(shadow_, shadowColor_);
  if (outline > 0) drawBehind({}, outlineColor_);
  for (const TextLayout::Character& character : layout_.characters) {
    const Color color = character.color.value_or(GetColor().WithAlpha(1));
    painter.DrawGlyph({character.code, size}, character.pen, layout_.fontSize, color);
  }
}

}  // namespace qm
