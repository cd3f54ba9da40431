/*
 * Drives the input layer from both ends: by dispatching events straight through the proxies, and
 * by tapping, holding and dragging in a booted framework. Listeners write what they hear to the
 * shared Journal, so an expectation checks which of them ran and in what order. Dispatchers are
 * found by the name of an event type, and listeners within them by a key made of window, object,
 * parameter and kind, such as "Play0.BtnOk.1.Click". Removing a listener takes the same handle
 * that was added, which is why some tests keep theirs in a variable.
 */
#include "framework/framework_game.h"
#include "framework/ui/ui_input.h"

namespace qm {

// Carries no data and serves two tests: as an event of the wrong type for the click dispatcher,
// and as one that a creator sends by itself.
class ShakeEvent : public IInputOperationEventBase {};

namespace {

constexpr Vec2 kMiddle{360, 640};

// Notes the kind by its enum name, so this one listener serves for clicks, presses and drags
// alike.
void NoteKind(const InputUIEventBase& event) { Journal::Note(EnumName(event.type)); }

// The catch-all is registered first and still heard after the key's own listener, and the signal
// for every event comes last. A listener that throws stops none of them: its error surfaces
// through CatchError once the others have run.
TEST(InputLayer, CallsAKeysListenersInOrderAndThenTheCatchAlls) {
  FrameworkGame game;
  const InputUISource ok{"Play0", "BtnOk", "1"};
  const std::string key = "Play0.BtnOk.1.Click";
  const InputManager::AnyHandle broken = [](const IInputEventBase&) { throw std::runtime_error("broken"); };
  InputManager::OnEveryEventDispatch().Connect([](const std::string& heard, auto&) { Journal::Note(heard); });
  InputManager::AddListener<InputUIOnClickEvent>([](const IInputEventBase&) { Journal::Note("any click"); });
  InputManager::AddListener("InputUIOnClickEvent", key, broken);
  InputManager::AddListener<InputUIOnClickEvent>(key, NoteKind);

  EXPECT_EQ(game.CatchError([&] { InputUIEventProxy::DispatchOnClickEvent(ok); }), "broken");
  EXPECT_THAT(Journal::Take(), ElementsAre("Click", "any click", key));
  InputManager::RemoveListener("InputUIOnClickEvent", key, broken);
  InputUIEventProxy::DispatchOnClickEvent(ok);
  // Nothing listens for scrolling, so only the signal for every event notes it. The click after it
  // is dropped, because the proxies are inactive by then.
  InputUIEventProxy::DispatchScrollEvent(ok, {});
  IInputProxyBase::IsActive() = false;
  InputUIEventProxy::DispatchOnClickEvent(ok);
  game.Step();
  EXPECT_THAT(Journal::Take(), ElementsAre("Click", "any click", key, "Play0.BtnOk.1.Scroll"));

  // Four misuses, each with its own exception: removing a handle that is already gone, dispatching
  // an event of another type, loading a dispatcher twice, and asking for one by a name that has
  // none.
  EXPECT_THROW(InputManager::RemoveListener("InputUIOnClickEvent", key, broken), std::out_of_range);
  EXPECT_THROW(InputManager::Dispatch("InputUIOnClickEvent", ShakeEvent()), std::bad_cast);
  EXPECT_THROW(InputManager::LoadDispatcher("InputUIOnClickEvent"), std::logic_error);
  EXPECT_THROW(InputManager::GetDispatcher("Timer"), std::invalid_argument);
}

TEST(InputLayer, RemovingOneClickListenerLeavesTheOtherOnItsButton) {
  FrameworkGame game;
  const Ref<UIWindowBase> window = UIManager::OpenUIWindow("First");
  const UIBase::ClickHandle removed = [](const IInputEventBase&) { Journal::Note("removed"); };
  window->AddOnClickListener("BtnBuy", removed);
  window->AddOnClickListener("BtnBuy", NoteKind);
  window->RemoveOnClickListener("BtnBuy", removed);
  // Drops the lines written by opening the window, so that only the tap is checked. "buy" comes
  // first because the window bound it in Awake, before the test added its listeners.
  Journal::Take();
  game.Tap("BtnBuy");
  EXPECT_THAT(Journal::Take(), ElementsAre("buy", "Click"));
  EXPECT_THROW(window->RemoveOnClickListener("BtnBuy", removed), std::out_of_range);
}

TEST(InputLayer, HearsPressesAndDrags) {
  using namespace InputUIEventProxy;
  FrameworkGame game;
  const Ref<SceneObject> pad = SceneObject::Create("Pad", UIManager::OpenUIWindow("First")->Object());
  pad->SetSize({400, 400});
  pad->Add<HitArea>();
  const Ref<DragAcceptor> drags = pad->Add<DragAcceptor>();
  const Registration listeners[] = {GetLongPressListener(pad->Add<LongPressAcceptor>(), {}, NoteKind),
                                    GetOnBeginDragListener(drags, {}, NoteKind), GetOnDragListener(drags, {}, NoteKind),
                                    GetOnEndDragListener(drags, {}, NoteKind)};
  // Getting a listener only prepares it. It hears nothing until AddListener, and the array keeps
  // the registrations so that one can be removed later.
  for (const Registration& listener : listeners) listener->AddListener();
  Journal::Take();

  // A short tap gives a press and a release only. Holding for three seconds puts one LongPress
  // between the two.
  game.Tap(kMiddle);
  game.GetGame().PressPointer(kMiddle);
  game.Wait(3);
  game.GetGame().ReleasePointer(kMiddle);
  game.Step();
  EXPECT_THAT(Journal::Take(), ElementsAre("PressDown", "PressUp", "PressDown", "LongPress", "PressUp"));

  // Without this the drag's own press and release would be noted among the drag events.
  listeners[0]->RemoveListener();
  game.Drag(kMiddle, kMiddle + Vec2(100, 0), 1);
  EXPECT_THAT(Journal::Take(), ElementsAre("BeginDrag", "Drag", "EndDrag"));
}

TEST(InputLayer, PollsItsCreatorsOnceAFrame) {
  struct Shaker : IInputOperationEventCreater {
    void EventTriggerLogic() override {
      InputOperationEventProxy::DispatchInputOperationEvent(ShakeEvent(), "ShakeEvent");
    }
  };
  FrameworkGame game;
  InputManager::Init();
  InputManager::AddListener<ShakeEvent>([](const ShakeEvent& event) { Journal::Note(event.EventKey()); });
  InputOperationEventProxy::LoadEventCreater<Shaker>();
  // Two frames give two events. The third frame, after the creator is unloaded, adds none.
  game.Step(2);
  InputOperationEventProxy::UnLoadEventCreater<Shaker>();
  game.Step();
  EXPECT_THAT(Journal::Take(), ElementsAre("ShakeEvent", "ShakeEvent"));
}

TEST(InputLayer, AnEventSurvivesItsText) {
  InputUILongPressEvent sent, read;
  sent.source = {"Play0", "Pad", "甲"};
  // The type differs from the event's class on purpose: the key still ends in LongPress, so it
  // follows the class, while the type travels as a field of its own.
  sent.type = InputUIEventType::PressUp;
  // Both numbers are exact in binary, so the values read back can be compared with plain equality.
  sent.delta = {1.5f, -2};
  read.Analysis(sent.Serialize());
  EXPECT_EQ(read.EventKey(), "Play0.Pad.甲.LongPress");
  EXPECT_EQ(read.type, sent.type);
  EXPECT_EQ(read.delta, sent.delta);
  EXPECT_THROW(read.Analysis("{"), std::invalid_argument);
}

}  // namespace
}  // namespace qm
