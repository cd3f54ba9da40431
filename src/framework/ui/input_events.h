// What the input layer dispatches. An interface event has a key such as "PlayWindow0.BtnOk.1.Click": the window, the
// control, a parameter of the listener's choosing, and the kind of input.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "data/tables/named_enum.h"
#include "engine/core/math.h"

namespace qm {

QM_NAMED_ENUM(InputUIEventType, Click, Scroll, PressDown, PressUp, LongPress, BeginDrag, Drag, EndDrag)

class IInputEventBase {
 public:
  virtual ~IInputEventBase() = default;

  std::string EventKey() const { return GetEventKey(); }
  virtual void Reset() { time = 0; }

  // To JSON and back. Text that is not such an event throws.
  std::string Serialize() const;
  void Analysis(std::string_view data);

  float time = 0;

 protected:
  virtual std::string GetEventKey() const;  // the name of its class
  virtual void Write(nlohmann::ordered_json& fields) const;
  virtual void Read(const nlohmann::ordered_json& fields);
};

// Base of the events that do not come from a control.
class IInputOperationEventBase : public IInputEventBase {};

struct InputUISource {
  std::string name;  // the window's event key
  std::string compName;
  std::string pram;

  std::string Key(InputUIEventType kind) const;
};

class InputUIEventBase : public IInputEventBase {
 public:
  InputUISource source;
  InputUIEventType type = InputUIEventType::Click;
  Vec2 position{};  // of a scroll or a drag
  Vec2 delta{};     // of a drag

 protected:
  void Write(nlohmann::ordered_json& fields) const override;
  void Read(const nlohmann::ordered_json& fields) override;
};

template <InputUIEventType Kind>
class InputUIEventOf : public InputUIEventBase {
 public:
  InputUIEventOf() { type = Kind; }

  static std::string GetEventKey(const InputUISource& control) { return control.Key(Kind); }

 private:
  std::string GetEventKey() const override { return source.Key(Kind); }
};

class InputUIOnClickEvent : public InputUIEventOf<InputUIEventType::Click> {};
// The three stages of a press share one key; type tells them apart.
class InputUILongPressEvent : public InputUIEventOf<InputUIEventType::LongPress> {};
class InputUIOnScrollEvent : public InputUIEventOf<InputUIEventType::Scroll> {};
class InputUIOnBeginDragEvent : public InputUIEventOf<InputUIEventType::BeginDrag> {};
class InputUIOnDragEvent : public InputUIEventOf<InputUIEventType::Drag> {};
class InputUIOnEndDragEvent : public InputUIEventOf<InputUIEventType::EndDrag> {};

}  // namespace qm
