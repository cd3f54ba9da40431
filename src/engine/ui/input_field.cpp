/*
 * Keeps the typed value and shows it in a child label with a blinking caret. Focus is one static
 * reference shared by all fields, so a field that takes it takes it from the previous one. Update
 * edits the value while focused, then refreshes the label.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace qm {

void InputField::Configure(const Props& props) {
  label_ = Child<Text>(props.Get<std::string>("text", "Text"));
  if (std::string name; props.Read("placeholder", name)) placeholder_ = Child(name);
  props.Read("limit", limit_);
}

void InputField::SetText(std::string text) {
  value_ = std::move(text);
  Show();
}

bool InputField::Focused() const { return Static<Ref<InputField>>().Get() == this; }

void InputField::OnPointerDown(const PointerEvent& /*event*/) { Static<Ref<InputField>>() = this; }

void InputField::OnEnable() { Static<Ref<InputField>>() = this; }

void InputField::Update() {
  if (Focused()) {
    // Removes the whole last UTF-8 character, not a byte. Enter is handled after the typed text,
    // so onSubmit gets what arrived in the same frame.
    if (Input::KeyDown(Key::Backspace) && !value_.empty())
      value_.resize(value_.size() - SplitCharacters(value_).back().size());
    for (const std::string& character : SplitCharacters(Input::TypedText())) {
      // The limit counts characters and holds for typing; SetText does not apply it.
      if (std::ssize(SplitCharacters(value_)) < limit_) value_ += character;
    }
    if (Input::KeyDown(Key::Enter)) onSubmit(value_);
  }
  Show();
}

// The caret blinks by turning clear, so that the text beside it stands still.
void InputField::Show() {
  const bool caretLit = Focused() && std::fmod(Time::UnscaledNow(), 1) < 0.5;
  label_->SetText(value_ + (caretLit ? "|" : "<color=#00000000>|</color>"));
  if (placeholder_) placeholder_->SetActive(value_.empty());
}

}  // namespace qm
