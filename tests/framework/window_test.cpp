#include <sys/stat.h>

#include <filesystem>

#include "data/records/record_manager.h"
#include "engine/draw/camera.h"
#include "engine/scene/scenes.h"
#include "framework/flow/game_entry.h"
#include "framework/flow/transition_manager.h"
#include "framework/framework_game.h"
#include "framework/ui/button_animation.h"
#include "framework/ui/game_top_tip.h"
#include "framework/ui/toggle.h"
#include "framework/ui/ui_input.h"
#include "support/file_access.h"
#include "support/toasts.h"

namespace qm {
namespace {

using Status = UIWindowBase::WindowStatus;

// Pointer presses are given in screen coordinates, while objects know their position in the world.
Vec2 PointOf(ObjectArg object) { return Camera::WorldToScreen(object->WorldPosition()); }

TEST(Windows, StackPauseResumeAndAreReused) {
  FrameworkGame game;
  const Ref<UIWindowBase> first = UIManager::OpenUIWindow("First");
  // Opening a window that is already on top returns nothing and leaves its callback uncalled, so
  // "refused" must not appear in the journal.
  EXPECT_FALSE(UIManager::OpenUIWindow("First", [](UIWindowBase&) { Journal::Note("refused"); }));
  UIManager::OpenUIAsync("Second", [](UIWindowBase&) { Journal::Note("callback"); });
  // The asynchronous window is not counted yet: it opens during the steps below, and its callback
  // runs after OnShow.
  EXPECT_EQ(UIManager::GetNormalUICount(), 1);
  game.Step(2);
  const Ref<UIWindowBase> second = UIManager::GetLastUI();
  EXPECT_EQ(first->Status(), Status::Pause);
  EXPECT_FALSE(first->Object().ActiveSelf());
  EXPECT_THAT(Journal::Take(), ElementsAre("First open", "First show", "Second open", "Second show", "callback"));

  game.Tap("BtnClose");
  // The covered window is resumed with OnShow alone. OnOpen is not called again, because it was
  // paused and not closed.
  EXPECT_THAT(Journal::Take(), ElementsAre("Second close", "First show"));
  EXPECT_EQ(first->Status(), Status::Open);
  // The closed window comes back as the same object, and the single "buy" below shows that its
  // buttons were not bound a second time.
  EXPECT_EQ(UIManager::OpenUIWindow("Second"), second);
  Journal::Take();
  game.Tap("BtnBuy");
  EXPECT_THAT(Journal::Take(), ElementsAre("buy"));

  // Closed here through UIManager and not by its button: First stays paused beneath, so no window
  // is showing.
  UIManager::CloseUIWindow(*second, /*isPlayAnim=*/false);
  EXPECT_FALSE(UIManager::IsHasUIShowing()) << "nothing is resumed";
  EXPECT_THROW(UIManager::CloseUIWindow(*second), std::logic_error);
}

TEST(Windows, EachLayerHasItsOwnStack) {
  FrameworkGame game;
  const Ref<UIWindowBase> alert = UIManager::OpenUIWindow("Alert");
  const Ref<UIWindowBase> steady = UIManager::OpenUIWindow("Steady");
  UIManager::OpenUIWindow("UIMaskWindow");
  const Ref<UIWindowBase> again = UIManager::OpenUIWindow("Steady");
  // The number in the key tells windows of one name apart: the first Steady is 0 and this one is
  // 1.
  EXPECT_EQ(again->UIEventKey(), "Steady1");
  EXPECT_TRUE(steady->Object().ActiveSelf());
  // The alert was opened before the others but stays last in the list, as its PopUp layer lies
  // above theirs. That is also why the tap on BtnClose reaches the alert, though other open
  // windows have a button of that name.
  EXPECT_EQ(UIManager::OpenWindows().back(), alert);
  game.Tap("BtnClose");
  EXPECT_FALSE(alert->IsOpen());
  // Closes the second Steady, which leaves the mask above the first one. The first is still
  // active, but its button cannot be reached.
  UIManager::CloseLastUI();
  EXPECT_FALSE(game.CanTap("BtnBuy")) << "the mask is on top";
  UIManager::CloseAllUI();
  EXPECT_EQ(UIManager::GetNormalUICount(), 0);
}

// Three things must come to nothing once the closing has begun: a click already on its way, a new
// tap, and a second request to close. The journal therefore holds one "asked to close" and no
// "buy".
TEST(Windows, OneThatIsClosingTakesNeitherClicksNorTheBackKey) {
  FrameworkGame game;
  const Ref<SlowWindow> window = UIManager::OpenUIWindow<SlowWindow>();
  // Long enough for the extra second of EnterAnim and for the base animation after it.
  game.Wait(1.5f);
  Journal::Take();
  const Vec2 buy = PointOf(window->Child("BtnBuy"));
  game.GetGame().PressPointer(buy);
  game.GetGame().ReleasePointer(buy);
  game.Step(2);  // clicked, and still springing back
  UIManager::CloseLastUI();
  game.Step(10);
  game.Tap(buy);
  UIManager::CloseLastUI();
  // The window is still counted while its exit lasts, and leaves when the delayed callback of
  // ExitAnim runs.
  EXPECT_EQ(UIManager::GetNormalUICount(), 1);
  game.Wait(1);
  EXPECT_THAT(Journal::Take(), ElementsAre("asked to close", "SlowWindow close"));
}

TEST(Windows, OneThatWasCoveredOnItsWayInComesBack) {
  FrameworkGame game;
  const Ref<SlowWindow> window = UIManager::OpenUIWindow<SlowWindow>();
  // First covers the slow window while that is still waiting in EnterAnim, so its entrance is cut
  // into by a pause. Closing First must make it active again.
  UIManager::OpenUIWindow("First");
  game.Wait(1.5f);
  game.Tap("BtnClose");
  EXPECT_TRUE(window->Object().ActiveSelf());
}

TEST(Windows, SlideTheirChildrenAndDropTheirListenersOnClosing) {
  FrameworkGame game;
  const Ref<UIWindowBase> window = UIManager::OpenUIWindow("First");
  window->AddEventListener(GameEventEnum::GoldChange, Journal::Noting("gold"));
  window->AddOnClickListener(
      "BtnBuy", [](const InputUIOnClickEvent& event) { Journal::Note(event.EventKey()); }, "1");
  // The window turns itself inactive once the slide is over, so Show has to come before it can
  // slide in again.
  window->MoveOutByRigth("Root", 0.2f);
  game.Wait(0.5f);
  EXPECT_FALSE(window->Object().ActiveSelf());
  window->Show();
  window->MoveInByLeft("Root", 0.2f);
  // Read before any frame has passed: the slide puts its child at the starting point at once, and
  // only the way to 0 takes time.
  EXPECT_EQ(window->Child("Root")->AnchoredPosition(), Vec2(-1000, 0));
  game.Wait(0.6f);
  EXPECT_EQ(window->Child("Root")->AnchoredPosition(), Vec2(0));

  // Clears the journal, sets off both the game event and the button, and returns what was heard,
  // so the same poke can be compared before and after closing.
  const auto poke = [&] {
    Journal::Take();
    GlobalEvent::DispatchEvent(GameEventEnum::GoldChange);
    game.Tap("BtnBuy");
    return Journal::Take();
  };
  EXPECT_THAT(poke(), ElementsAre("gold", "buy", "First0.BtnBuy.1.Click"));
  window->OnClickClose();
  UIManager::OpenUIWindow("First");
  // The reused window keeps only what Awake bound. The gold listener and the added click listener
  // went when it closed.
  EXPECT_THAT(poke(), ElementsAre("buy"));
}

TEST(Windows, FindTheirItems) {
  FrameworkGame game;
  const Ref<UIWindowBase> window = UIManager::OpenUIWindow("First");
  window->CreateItem("Test/Cell", "Body");
  const Ref<UIBase> item = window->CreateItem("Test/Cell", "Body");
  // Items of one name are numbered from 0, so the second Cell is Cell1 in a key and Cell[1] in a
  // path. The key of something inside an item, here ".Btn", leads to the item that holds it.
  EXPECT_EQ(UIManager::GetUIBaseByEventKey("First0_Cell1.Btn"), item);
  EXPECT_EQ(window->GetItem("Cell[1].Dot"), item->GetUIBase("Dot"));
  window->CleanItem();
  EXPECT_THROW(window->GetItem("Cell"), std::out_of_range);
}

TEST(Windows, NameWhatIsMissing) {
  FrameworkGame game;
  // Matches on std::exception, so these checks depend on the wording of the message and not on the
  // type thrown.
  const auto throws = [](const char* text) { return testing::ThrowsMessage<std::exception>(HasSubstr(text)); };
  // Created but not opened: its children can be looked up, while closing it fails because it is in
  // no stack.
  const Ref<UIWindowBase> window = UIManager::CreateUIWindow("First");
  EXPECT_THAT([&] { window->GetImage("Nothing"); }, throws("First dont find ->Nothing<-"));
  EXPECT_THAT([&] { window->GetToggle("BtnBuy"); }, throws("GetToggle ->BtnBuy<- is Null !"));
  EXPECT_THAT([&] { UIManager::CloseUIWindow(*window); }, throws("dont find UI name: ->First<-"));
  EXPECT_THAT([] { UIManager::GetCamera("Rear"); }, throws("Dont Find UILayerData by Rear"));
}

TEST(Toggle, FlipsOnEachClick) {
  FrameworkGame game;
  const Ref<UIWindowBase> window = UIManager::OpenUIWindow("Alert");
  Instantiate("Test/Switch", window->Object());
  window->GetToggle("Switch")->onValueChanged.Connect([](bool on) { Journal::Note(on ? "on" : "off"); });
  Journal::Take();
  game.Tap("Switch");
  game.Tap("Switch");
  // The switch starts on in its file, so the first tap turns it off.
  EXPECT_THAT(Journal::Take(), ElementsAre("off", "on"));
}

TEST(Button, ShrinksAndClicksAfterItsSpringBack) {
  FrameworkGame game;
  const Ref<SceneObject> button = UIManager::OpenUIWindow("First")->Child("BtnBuy");
  Journal::Take();
  game.GetGame().PressPointer(PointOf(button));
  game.Wait(0.2f);
  // A pulse that arrives while the button is held must not disturb the shrinking: the scale still
  // settles at 0.9.
  GlobalEvent::DispatchEvent(GameEventEnum::ButtonScale, {1});
  game.Wait(0.2f);
  EXPECT_FLOAT_EQ(button->Scale().x, 0.9f);
  game.GetGame().ReleasePointer(PointOf(button));
  // Two frames after the release the button is still springing back, and the click is not
  // delivered before that is over.
  game.Step(2);
  EXPECT_THAT(Journal::Take(), IsEmpty());
  game.Wait(0.5f);
  EXPECT_THAT(Journal::Take(), ElementsAre("buy"));

  button->Get<ButtonAnimation>()->ChangeStates(BtnState::Disabled);
  game.Tap(PointOf(button));
  EXPECT_THAT(Journal::Take(), IsEmpty());
}

TEST(Button, LetsGoWhenItIsTakenAwayWhileHeld) {
  const std::function<void(SceneObject&)> removals[] = {[](SceneObject& button) { button.SetActive(false); },
                                                        [](SceneObject& button) { button.Destroy(); },
                                                        [](SceneObject& button) { button.SetInteractable(false); }};
  for (const auto& remove : removals) {
    FrameworkGame game;
    const Ref<UIWindowBase> window = UIManager::OpenUIWindow("First");
    // The point is taken beforehand, because one of the removals destroys the button and the
    // release still has to land where it was.
    const Vec2 point = PointOf(window->Child("BtnBuy"));
    game.GetGame().PressPointer(point);
    game.Step(3);
    remove(*window->Child("BtnBuy"));
    game.Step();
    game.GetGame().ReleasePointer(point);
    game.Step(3);
    game.Tap("BtnClose");
    // The journal was not cleared, so opening is part of the list. No "buy" may appear, and the
    // close button must work, which shows that the pointer is no longer held by the removed
    // button.
    EXPECT_THAT(Journal::Take(), ElementsAre("First open", "First show", "First close"));
  }
}

TEST(Button, InAReusedWindowStillPulsesInTheNextScene) {
  FrameworkGame game;
  UIManager::OpenUIWindow("First");
  GameEntry::ChangeScene("LevelScene");
  game.Wait(1);
  const Ref<UIWindowBase> window = UIManager::OpenUIWindow("First");
  GlobalEvent::DispatchEvent(GameEventEnum::ButtonScale, {1});
  game.Wait(ButtonAnimation::scaleTime1);
  // The pulse is measured at the end of its first stretch. It would stay at 1 if the button had
  // lost its hold on the ButtonScale event along with the old scene.
  EXPECT_NEAR(window->Child("BtnBuy")->Scale().x, 1.04f, 0.005f);
  EXPECT_EQ(window->Child("BtnClose")->Scale().x, 1);
}

TEST(Toast, ASecondTipGetsItsFullTime) {
  FrameworkGame game;
  const Ref<GameTopTip> toast = Instantiate("UI/GameTopTip")->Get<GameTopTip>();
  toast->Tip("one");
  // The second tip starts at 1.5 s. The checks at 3.0 s and 3.6 s place its end between 1.5 s and
  // 2.1 s after it began. The first tip's end would fall before 3.0 s, so the first check fails if
  // that end takes the second tip down.
  game.Wait(1.5f);
  toast->Tip("two");
  game.Wait(1.5f);
  EXPECT_TRUE(toast->IsFlying());
  game.Wait(0.6f);
  EXPECT_FALSE(toast->IsFlying());
}

// Moves on to that scene through the router, and returns once its cover has lifted.
void ChangeSceneTo(FrameworkGame& game, const std::string& scene) {
  GameEntry::ChangeScene(scene);
  // The scene is there before its cover has gone, so one wait does not replace the other.
  game.WaitForScene(scene);
  game.WaitUntil("the cover lifts", [] { return !TransitionManager::Instance()->IsTransition(); });
}

// A message of several lines that a change of scene cuts short goes on in the next scene, and only then does each
// scene say again, in one line, what still holds.
TEST(RecordToast, TellsTheRestOfAMessageInTheNextScene) {
  FrameworkGame game;
  const std::string file = game.DataFolder() + "/Record/UserData.json";
  // A folder in the place of the record file makes reading it fail. The cache must be emptied as
  // well, or the record would be served from memory without touching the disk.
  std::filesystem::remove(file);
  std::filesystem::create_directories(file);
  RecordManager::CleanCache();
  const std::string error = game.CatchError([&] {
    RecordManager::GetIntRecord("UserData", "UserLevel", 0);
    ChangeSceneTo(game, "LevelScene");
    // Listening is kept short here so that the scene changes after the first of three lines. The
    // other two are then expected in GameScene, and the one-line summary in the scene after that.
    EXPECT_THAT(Toasts(game, 1), ElementsAre("存档 UserData.json 无法读取"));
    ChangeSceneTo(game, "GameScene");
    EXPECT_THAT(Toasts(game, 6), ElementsAre("原因：文件的位置上是一个文件夹", "本次进度不会保存"));
    ChangeSceneTo(game, "LevelScene");
    EXPECT_THAT(Toasts(game, 3), ElementsAre("存档无法读取，本次进度不会保存"));
  });
  EXPECT_THAT(error, HasSubstr("UserData.json cannot be read"));
}

// Saves that work again while the cover of a scene change is down are told in the scene that it uncovers.
TEST(RecordToast, TellsInTheNextSceneThatSavesWorkAgain) {
  FrameworkGame game;
  const std::string folder = game.DataFolder() + "/Record";
  // A save that works comes first, so that the Record folder exists when its permissions are
  // changed.
  RecordManager::SaveRecord("UserData", "UserLevel", 1);
  const ModesCount modes;
  game.CatchError([&] {
    // Without write permission on the folder, no file can be created or replaced in it.
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    RecordManager::SaveRecord("UserData", "UserLevel", 2);
    ChangeSceneTo(game, "LevelScene");
    EXPECT_THAT(Toasts(game, 6), ElementsAre("存档失败，进度暂未保存", "原因：没有访问权限"));
  });
  // Does not go through ChangeSceneTo, which would return only after the cover had lifted: the
  // save that works again has to happen before that.
  GameEntry::ChangeScene("GameScene");
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
  RecordManager::SaveRecord("UserData", "UserLevel", 3);
  game.WaitForScene("GameScene");
  EXPECT_THAT(Toasts(game, 3), ElementsAre("存档已恢复，进度已保存"));
}

}  // namespace
}  // namespace qm
