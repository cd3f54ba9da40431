/*
 * Tests the framework's basic services one by one in a small running game: singletons, timers,
 * events, the object pool, the log, memory, files, camera shakes and texts. Callbacks write words
 * into the Journal, and taking them out shows both what ran and in which order. Taking also
 * empties it, so each check covers only what happened since the one before. Time moves only when a
 * test steps or waits, at 60 frames a second.
 */
#include "data/tables.h"
#include "engine/core/time.h"
#include "engine/draw/bitmap.h"
#include "framework/core/application_manager.h"
#include "framework/core/camera_shaker.h"
#include "framework/core/file_tools.h"
#include "framework/core/global_event.h"
#include "framework/core/log.h"
#include "framework/core/memory_manager.h"
#include "framework/core/timer.h"
#include "framework/framework_game.h"
#include "framework/language/language_manager.h"

namespace qm {
namespace {

// Counts how often Init runs; the 10 added by hand show whether a later call still reaches the
// same object.
struct Counter : Singleton<Counter> {
  void Init() override { ++inits; }
  int inits = 0;
};

TEST(Singleton, IsMadeOnceForEachGame) {
  FrameworkGame game;
  Counter::Instance()->inits += 10;
  EXPECT_EQ(Counter::Instance()->inits, 11);
  // Making one directly is refused, as Instance() has already made it.
  EXPECT_THROW(Counter(), SingletonException);
  game.Restart();
  EXPECT_EQ(Counter::Instance()->inits, 1);
}

TEST(Timer, CallsInOrderAsOftenAsAsked) {
  FrameworkGame game;
  Timer::CallBackOfIntervalTimer(Owner::None(), 0.1f, Journal::Noting("twice"), 2);
  // Declared ahead of the callback that captures it and filled in afterwards. The callback runs
  // six frames later, when the handle is set.
  TimerHandle doomed;
  Timer::DelayCallBack(Owner::None(), 0.1f, [&] {
    Timer::DestroyTimer(doomed);
    // A timer without delay that is added inside a callback still runs in the same frame, behind
    // those already due. The doomed one is due in that frame too, but is removed before its turn.
    Timer::DelayCallBack(Owner::None(), 0, Journal::Noting("added"));
  });
  doomed = Timer::DelayCallBack(Owner::None(), 0.1f, Journal::Noting("doomed"));
  Timer::DelayCallBack(Owner::None(), 0.1f, Journal::Noting("once"));
  // 0.1 seconds are six frames, so nothing may be called after five.
  game.Step(5);
  EXPECT_THAT(Journal::Take(), IsEmpty());
  game.Step();
  EXPECT_THAT(Journal::Take(), ElementsAre("twice", "once", "added"));
  // A second has room for many more calls, yet only the one left of the two may come.
  game.Wait(1);
  EXPECT_THAT(Journal::Take(), ElementsAre("twice"));
}

TEST(Timer, OnlyAnUnscaledOneRunsWhileTheGameStandsStill) {
  FrameworkGame game;
  Time::SetScale(0);
  Timer::DelayCallBack(Owner::None(), 0.1f, Journal::Noting("scaled"));
  Timer::DelayCallBack(Owner::None(), 0.1f, Journal::Noting("unscaled"), /*isIgnoreTimeScale=*/true);
  game.Step(30);
  EXPECT_THAT(Journal::Take(), ElementsAre("unscaled"));
  // With the flag set, timers still waiting are called before they go, which is how the scaled one
  // gets its turn although time stands still.
  Timer::DestroyAllTimer(/*isCallBack=*/true);
  EXPECT_THAT(Journal::Take(), ElementsAre("scaled"));
}

TEST(Timer, ACallbackThatThrowsCountsAsCalled) {
  FrameworkGame game;
  Timer::DelayCallBack(Owner::None(), 0, [] { throw std::runtime_error("broken"); });
  Timer::DelayCallBack(Owner::None(), 0, Journal::Noting("behind"));
  // The error comes out of the step, but the timer behind the broken one is still called.
  EXPECT_THAT(game.CatchError([&] { game.Step(); }), HasSubstr("broken"));
  EXPECT_THAT(Journal::Take(), ElementsAre("behind"));
  game.Step(5);  // a second call would fail the run
}

TEST(GlobalEvent, KeepsKeysKindsAndOwnersApart) {
  FrameworkGame game;
  const Ref<SceneObject> owner = SceneObject::Create("Owner");
  const EventKey key = GameEventEnum::LanguageChange;
  // Both enumerations have a member of this name, and the key must tell them apart.
  GlobalEvent::AddEvent(LanguageEventEnum::LanguageChange, owner, Journal::Noting("other enumeration"));
  const EventHandle once = GlobalEvent::AddEvent(key, owner, Journal::Noting("once"), /*isUseOnce=*/true);
  // Registered twice but used once: the first call uses up the handle, so "once" appears a single
  // time.
  GlobalEvent::AddEvent(key, once, /*isUseOnce=*/true);
  const EventHandle always = GlobalEvent::AddEvent(
      key, owner, [](const EventArgs& args) { Journal::Note(std::to_string(std::any_cast<int>(args.at(0)))); });
  // A lasting handle may be registered twice and is then called twice. RemoveEvent takes away one
  // of the two, so the first dispatch notes "1" twice and the second notes "2" once.
  GlobalEvent::AddEvent(key, always);

  GlobalEvent::DispatchEvent(key, {1});
  GlobalEvent::RemoveEvent(key, always);
  GlobalEvent::DispatchEvent(key, {2});
  owner->Destroy();
  game.Step();
  GlobalEvent::DispatchEvent(key, {3});
  // The lasting events come before the one-time event, although that was added first. The 3 is
  // absent because the owner is gone.
  EXPECT_THAT(Journal::Take(), ElementsAre("1", "1", "once", "2"));
}

TEST(Pool, ReusesAnObjectWithoutWhatWasAimedAtItsLastLife) {
  FrameworkGame game;
  const Ref<ProbePiece> piece = GameObjectManager::GetPoolObject<ProbePiece>("Test/Piece");
  Timer::DelayCallBack(piece, 0.1f, Journal::Noting("stale timer"));
  // The delayed return is overtaken by the immediate one. It must be forgotten, or it would take
  // the piece away 0.2 seconds into its next life.
  GameObjectManager::DestroyPoolObject(piece, 0.2f);
  GameObjectManager::DestroyPoolObject(piece);
  EXPECT_FALSE(piece->Object().ActiveSelf());
  // Returning an object that is already in the pool is an error of the caller.
  EXPECT_THROW(GameObjectManager::DestroyPoolObject(piece), std::logic_error);

  EXPECT_EQ(GameObjectManager::GetPoolObject<ProbePiece>("Test/Piece"), piece);
  game.Wait(1);
  EXPECT_TRUE(piece->Object().ActiveInHierarchy());
  // No stale timer and no second recycle: what was aimed at the first life did not reach the
  // second.
  EXPECT_THAT(Journal::Take(), ElementsAre("create", "fetch", "recycle", "fetch"));
}

TEST(Pool, TakesAnyTemplateAsAnEffectAndHandsItOutAsNew) {
  FrameworkGame game;
  EXPECT_THROW(GameObjectManager::GetPoolObject("Test/Spark"), ResourceError);
  const Ref<SceneObject> spark = GameObjectManager::GetPoolEffect("Test/Spark");
  // Spoils the scale and the position, so that the values checked at the end can only come from
  // being reset on the way out of the pool.
  spark->SetScale(0);
  spark->SetLocalPosition({7, 7});
  GameObjectManager::DestroyPoolObject(spark, 0.1f);
  game.Wait(0.2f);
  EXPECT_EQ(GameObjectManager::GetPoolEffect("Test/Spark"), spark);
  EXPECT_EQ(spark->Scale(), Vec2(2));
  EXPECT_EQ(spark->LocalPosition(), Vec2(1, 2));
}

TEST(Log, IsWrittenOnlyWhenDeveloping) {
  {
    // The block ends this game before the next one starts.
    FrameworkGame release;
    Debug::Warning("unheard");
    EXPECT_THAT(LogOutPutThread::GetLogFileNameList(), IsEmpty());
  }
  FrameworkGame game({.platform = PlatformKind::WindowsEditor});
  Debug::Warning("careful");
  game.CatchError([] { Debug::Error("broken"); });
  const std::vector<std::string> logs = LogOutPutThread::GetLogFileNameList();
  // The time in the name has no leading zeros, so month and day run together as 57.
  ASSERT_THAT(logs, ElementsAre("Quillmere_Android_desktop_202657#12_0_0"));
  EXPECT_THAT(LogOutPutThread::LoadLogContent(logs[0]),
              HasSubstr("\tcareful\n" + std::string(117, '-') + "\n2026/5/7 12:00:00\tbroken\n\n"));
  // Slashes of both kinds and colons become underscores, so the name stays a single file name;
  // dots are kept.
  EXPECT_THAT(LogOutPutThread::NameForThisRun("../a\\b"), HasSubstr("_.._a_b_"));
}

// The file can only open once the game knows its mode, after its managers are made and its first scene has started.
TEST(Log, BeginsAtTheStartOfTheRun) {
  FrameworkGame game({.platform = PlatformKind::WindowsEditor});
  const std::vector<std::string> logs = LogOutPutThread::GetLogFileNameList();
  // Stops here if the list is empty, as the next line reads its first entry.
  ASSERT_EQ(logs.size(), 1u);
  const std::string log = LogOutPutThread::LoadLogContent(logs[0]);
  EXPECT_THAT(log, testing::StartsWith("2026/5/7 12:00:00\tCreate manager class complete.\n0.TransitionManager,\n"));
  EXPECT_THAT(log, HasSubstr("\tMainScene::Start(): 直接跳转场景\n"));
}

TEST(MemoryManager, FreesOnceForEachCrossing) {
  FrameworkGame game;
  MemoryManager::OnCleanCaches().Connect(Journal::Noting("freed"));
  // Only the steps from 100 up to 180 free the caches. Going on to 190 does not, as the limit was
  // already passed, and dropping to 100 arms it again.
  for (const float megabytes : {100, 180, 190, 100, 180}) MemoryManager::MonitorMemorySize({.reserved = megabytes});
  EXPECT_THAT(Journal::Take(), ElementsAre("freed", "freed"));
}

TEST(MemoryManager, PreloadsOneAtATimeUnlessEverythingIsPackaged) {
  FrameworkGame game;
  const auto report = [](const LoadState& state) {
    Journal::Note(state.isDone ? "done" : fmt::format("{:.1f}", state.progress));
  };
  MemoryManager::LoadRes({"Test/Piece"}, report);
  // With everything packaged there is nothing to load, so the report comes within the call and
  // without progress.
  EXPECT_THAT(Journal::Take(), ElementsAre("done"));

  ResourceManager::GameLoadType() = ResLoadLocation::Streaming;
  MemoryManager::LoadRes({"Test/Piece", "Test/Spark"}, report);
  game.Step(2);
  // One of two resources is half the work; "done" is a report of its own after 1.0.
  EXPECT_THAT(Journal::Take(), ElementsAre("0.5"));
  game.Step(10);
  EXPECT_THAT(Journal::Take(), ElementsAre("1.0", "done"));
}

TEST(Lifecycle, TheFixedStepFollowsGameTime) {
  FrameworkGame game;
  ApplicationManager::Callbacks().onFixedUpdate.Connect(Journal::Noting("step"));
  game.Wait(1);
  Time::SetScale(0);
  game.Wait(1);
  // One second of game time gives 50 steps of 0.02 seconds, and the second spent at scale 0 adds
  // none.
  EXPECT_EQ(Journal::Take().size(), 50u);
}

TEST(Files, APictureComesBackAsItWasWritten) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/new/picture.png";
  // A missing file gives an empty picture and no error. Writing then has to create the folder
  // "new" as well.
  EXPECT_EQ(ResourceIOTool::ReadTextureByFile(path).width, 0);
  Bitmap picture(3, 2);
  // The last pixel with four different values shows up swapped channels as well as mixed-up rows
  // and columns.
  picture.At(2, 1) = {.b = 10, .g = 20, .r = 30, .a = 40};
  ResourceIOTool::WriteTexture2DByFile(path, picture);
  const Bitmap read = ResourceIOTool::ReadTextureByFile(path);
  ASSERT_EQ(read.pixels.size(), 6u);
  const auto [b, g, r, a] = read.At(2, 1);
  EXPECT_THAT((std::array{b, g, r, a}), ElementsAre(10, 20, 30, 40));
}

TEST(CameraTool, PutsEveryShakenObjectBack) {
  FrameworkGame game;
  const Ref<SceneObject> brief = SceneObject::Create("Brief");
  const Ref<SceneObject> lasting = SceneObject::Create("Lasting");
  CameraTool::shake(brief, 1, 0.1f);
  CameraTool::shake(lasting, 1, 0.5f);
  // 20 frames are a third of a second: the first shake is over and the second is not. Ending one
  // must neither stop the other nor leave its own object displaced.
  game.Step(20);
  EXPECT_EQ(brief->WorldPosition(), Vec2(0));
  EXPECT_NE(lasting->WorldPosition(), Vec2(0));
  game.Wait(1);
  EXPECT_EQ(lasting->WorldPosition(), Vec2(0));
}

TEST(CameraShaker, FadesInHalfTheStatedTimeAndComesToRest) {
  FrameworkGame game;
  const Ref<SceneObject> camera = SceneObject::Create("Main Camera");
  camera->Add<CameraShaker>();
  const Ref<CameraShaker> shaker = CameraShakerManager::GetCameraShaker("Main Camera");
  // The stated fade-out is 1 second, but the shake is still going at 0.4 and gone at 0.55.
  shaker->ShakeOnce(2, 10, 0, 1);
  game.Wait(0.4f);
  EXPECT_NE(camera->LocalPosition(), Vec2(0));
  game.Wait(0.15f);
  EXPECT_THAT(shaker->ShakeInstances(), IsEmpty());
  EXPECT_EQ(camera->LocalPosition(), Vec2(0));
  EXPECT_EQ(camera->Rotation(), 0);
}

TEST(Language, FillsPlaceholdersAndFallsBack) {
  const TemporaryFolder texts;
  texts.Write("LangData_ChineseSimplified_default.txt", "key\tvalue\nhello\t{0}, {1}, {0}\n");
  FrameworkGame game({.resourceFolders = {texts.Path()}});
  // There are no texts for this language, so those in simplified Chinese are used. The placeholder
  // {0} occurs twice and is filled both times.
  LanguageManager::SetLanguage("Klingon");
  EXPECT_EQ(LanguageManager::GetContentByKey("default/hello", {"a", "b"}), "a, b, a");
  EXPECT_FALSE(LanguageManager::HaveKey("default/absent"));
  // A key needs its table in front, as in "default/hello". Without it an error is reported and a
  // fixed text returned.
  game.CatchError([] { EXPECT_EQ(LanguageManager::GetContentByKey("hello"), "Error : format is error！"); });

  const Ref<UIWindowBase> window = UIManager::OpenUIWindow("First");
  EXPECT_EQ(window->GetText("BtnBuy/Label")->GetText(), LanguageManager::GetTextByKey(LanguageENKey::Play_btn));
}

}  // namespace
}  // namespace qm
