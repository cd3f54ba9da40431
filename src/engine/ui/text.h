// UTF-8 text in its object's rectangle, with <color=#RRGGBB> spans, Chinese line breaking, an outline and a shadow.
// It is laid out when it changes, not each frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/renderer.h"
#include "engine/ui/text_layout.h"

namespace qm {

class Text : public Renderer {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void SetNumber(long long number) { SetText(std::to_string(number)); }
  float FontSize() const { return style_.size; }
  void SetFontSize(float pixels);
  void SetOutlineColor(Color color) { outlineColor_ = color; }
  void SetShadowColor(Color color) { shadowColor_ = color; }

  // The width of its longest line without wrapping, and its height when wrapped to the rectangle.
  float PreferredWidth() const;
  float PreferredHeight() const;

 private:
  void Configure(const Props& props) override;
  void Draw(Painter& painter) const override;

  std::string text_;
  TextStyle style_;
  float outline_ = 0;
  Color outlineColor_ = kBlack;
  Vec2 shadow_{};
  Color shadowColor_{0, 0, 0, 0.35f};

  mutable TextLayout layout_;
  mutable std::optional<Rect> laidOutIn_;
};

}  // namespace qm
