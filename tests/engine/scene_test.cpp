/*
 * Drives a game frame by frame and checks what runs, in which order, and what is left once
 * objects, routines, tweens or scenes end. Actor's routines and messages write into a diary that
 * the test owns; a test steps the game and compares the diary, where an extra word tells of
 * something that ran past its end. The template tests instead feed JSON to Instantiate and look at
 * the objects built from it or at the text of the error.
 */
#include <fmt/core.h>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/engine_fixture.h"
#include "engine/motion/tween.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Diary = std::vector<std::string>;

class Actor : public Component, public Published<Actor> {
 public:
  explicit Actor(Diary& diary) : diary_(diary) {}

  // Notes "a", does the deed, and notes "b" and, a frame later, "c".
  Routine Do(std::function<void()> deed) {
    diary_.emplace_back("a");
    deed();
    diary_.emplace_back("b");
    // A routine that is ended within its deed still runs on to here, where it suspends, and is not
    // resumed: its diary reads "a", "b" and no "c".
    co_await NextFrame();
    diary_.emplace_back("c");
  }

  Routine Story(const bool* go) {
    co_await Seconds(0.5f);
    diary_.emplace_back("waited");
    // The flag is read anew when the condition is tried, so what go points to must outlive the
    // routine.
    co_await Until([&] { return *go; });
    co_await Do([] {});
    co_await EndOfFrame();
    diary_.emplace_back("end");
  }

  Routine Stumble() {
    // The exception passes out of Do through this co_await and ends the awaiting routine too.
    co_await Do([] { throw std::runtime_error("stumbled"); });
    diary_.emplace_back("never");
  }

 private:
  void Awake() override { Publish(this); }
  bool OnMessage(std::string_view method, const std::string& text) override {
    diary_.push_back(std::string(method) + text);
    return true;
  }

  Diary& diary_;
};

class SceneTest : public testing::Test {
 protected:
  Ref<Actor> MakeActor() { return SceneObject::Create("Actor")->Add<Actor>(diary); }

  // Declared before the game so that it is destroyed after it: actors hold a reference to it.
  Diary diary;
  Driver game{SampleOptions(), {}};
};

// Half a second is 30 frames at 60 a second: 29 steps write nothing, and the 30th writes "waited".
TEST_F(SceneTest, RoutineWaitsInTurn) {
  bool go = false;
  const Ref<Actor> actor = MakeActor();
  const RoutineHandle story = actor->StartRoutine(actor->Story(&go));
  game.Step(29);
  EXPECT_THAT(diary, IsEmpty());
  game.Step();
  EXPECT_THAT(diary, ElementsAre("waited"));
  game.Step(10);
  go = true;
  game.Step();
  EXPECT_THAT(diary, ElementsAre("waited", "a", "b"));
  // One frame on, Do writes "c" and returns, and Story gets past EndOfFrame within the same step.
  game.Step();
  EXPECT_THAT(diary, ElementsAre("waited", "a", "b", "c", "end"));
  EXPECT_FALSE(story.Running());
}

TEST_F(SceneTest, RoutineMayEndItself) {
  const std::function<void(Actor&)> endings[] = {
      [](Actor& actor) { actor.Object().Destroy(); },
      [](Actor& actor) { actor.Object().EndLife(); },
      [](Actor& actor) { actor.StopAllRoutines(); },
      [](Actor&) { Scenes::Load("Sample"); },
      [](Actor& actor) {
        // Switching the object on again at once must not revive the routine that switching it off
        // stopped.
        actor.Object().SetActive(false);
        actor.Object().SetActive(true);
      },
  };
  for (const auto& ending : endings) {
    diary.clear();
    const Ref<Actor> actor = MakeActor();
    // Started from a timer, so that the routine ends itself amid a frame's work and not in a call
    // from the test.
    After(actor, 0, [&] { actor->StartRoutine(actor->Do([&] { ending(*actor); })); });
    game.Step(3);
    EXPECT_THAT(diary, ElementsAre("a", "b"));
  }
}

// In one frame a routine destroys its own object while a tween's callback kills the tweens of both and switches
// the scene: nothing that either left behind may run.
TEST_F(SceneTest, RoutineAndTweenCallbackEndTogetherInASceneSwitch) {
  const Ref<Actor> actor = MakeActor();
  const Ref<SceneObject> other = SceneObject::Create("Other");
  const auto never = [&] { diary.emplace_back("never"); };
  ScaleTo(other, 2, 0.5f).OnComplete(never);
  MoveTo(actor, {1, 1}, 0.5f).OnComplete(never);
  After(actor, 0.2f, [&] { actor->StartRoutine(actor->Do([&] { actor->Object().Destroy(); })); });
  Sequence(other)
      .AppendInterval(0.2f)
      .AppendCallback([&] {
        EXPECT_THAT(diary, ElementsAre("a", "b")) << "the routine has run in this frame";
        // This sequence is itself a tween of other, so it is killed from within its own callback,
        // and the callback after this one must not follow.
        KillTweens(other);
        KillTweens(actor);
        Scenes::Load("Sample");
        // One object was destroyed earlier in this frame and the other goes with its scene, so
        // neither of these new timers may fire.
        After(actor, 0, never);
        After(other, 0, never);
      })
      .AppendCallback(never);
  game.Wait(1);
  EXPECT_FALSE(actor);
  EXPECT_FALSE(other);
  EXPECT_THAT(diary, ElementsAre("a", "b"));
}

TEST_F(SceneTest, RoutineEndsWithTheObjectItBelongsToEvenOnAnotherRunner) {
  // True from the start, so that nothing but the author's end can keep the story from being
  // written.
  const bool go = true;
  const Ref<Actor> author = MakeActor();
  MakeActor()->StartRoutine(author->Story(&go));
  author->Object().Destroy();
  game.Wait(1);
  EXPECT_THAT(diary, IsEmpty());
}

TEST_F(SceneTest, ExceptionIsCountedAndTheFrameGoesOn) {
  const Ref<Actor> actor = MakeActor();
  const std::string error = game.CatchError([&] {
    After(actor, 0, [&] { actor->StartRoutine(actor->Stumble()); });
    // A second fault in the same frame, from an empty Ref: CatchError still gives the first one's
    // text, and the timer after both runs.
    After(actor, 0, [] { Ref<Actor>()->Object(); });
    After(actor, 0, [&] { diary.emplace_back("next"); });
    game.Step();
  });
  EXPECT_EQ(error, "stumbled");
  EXPECT_THAT(diary, ElementsAre("a", "next"));
}

TEST_F(SceneTest, HandlesEndWithTheirTargets) {
  const Ref<Actor> actor = MakeActor();
  const Lease<Actor> lease = actor;
  actor->Object().DestroyAfter(0.1f);
  // Ending a life ends the Lease but not the Ref, and drops the destruction asked for above, which
  // would have come well within the second waited.
  actor->Object().EndLife();
  game.Wait(1);
  EXPECT_FALSE(lease);
  ASSERT_TRUE(actor) << "the delayed destruction belonged to the last life";

  // Destruction is put off to the step: until then the Ref holds, and after it, use throws an
  // error that names the type.
  actor->Object().Destroy();
  EXPECT_TRUE(actor);
  game.Step();
  EXPECT_THAT([&] { actor->Object(); }, ThrowsMessage<std::logic_error>(HasSubstr("Actor")));
}

TEST_F(SceneTest, OnlyPersistentObjectsSurviveASwitchAndNothingARestart) {
  // The kept story has not waited its half second by the restart; if it survived that, the last
  // wait would add "waited" to the diary.
  const bool go = false;
  const Ref<Actor> passing = MakeActor();
  const Ref<Actor> kept = MakeActor();
  kept->Object().KeepAcrossScenes();
  kept->StartRoutine(kept->Story(&go));
  ScaleTo(kept, 2, 5);
  EXPECT_THROW(Scenes::Load("Nowhere"), ResourceError);
  Scenes::Load("Sample");
  game.Step();
  // Both actors bear this name, so a single "hello!" also shows that the passing one is gone.
  Scenes::PostMessage("Actor", "hello", "!");
  game.Step();
  EXPECT_FALSE(passing);
  EXPECT_THAT(diary, ElementsAre("hello!"));

  game.Restart();
  EXPECT_FALSE(Actor::Instance());
  EXPECT_EQ(Time::Frame(), 0);
  game.Wait(1);
  EXPECT_THAT(diary, ElementsAre("hello!"));
}

// A half height of 8 puts 16 units on a screen 1280 high, 80 pixels each. The title at (360, 1160)
// is at the middle across, thus at the camera's x of 1, and (1160 - 640) / 80 = 6.5 units above
// its centre.
TEST_F(SceneTest, CanvasAndWorldShareOneSpace) {
  Scenes::Load("Sample");
  game.Step();
  Camera::Main()->SetHalfHeight(8);
  Camera::Main()->Object().SetLocalPosition({1, 0});
  const Ref<SceneObject> rig = Scenes::Find("Rig");
  const Ref<SceneObject> title = Scenes::Find("Panel/Title");
  EXPECT_LT(Distance(Camera::WorldToScreen(title->WorldPosition()), {360, 1160}), 0.01f);
  MoveTo(rig, title->WorldPosition(), 0.1f);
  game.Wait(0.2f);
  EXPECT_LT(Distance(rig->LocalPosition(), {1, 6.5f}), 0.001f);
}

using TemplateTest = EngineTest;

// An include is merged, not replaced: null takes the Button away and with it the HitArea, the new
// text keeps the label's colour, and the plate follows the new size, 8 less each way: 592 by 92.
// The clone must match in all of it.
TEST_F(TemplateTest, IncludesOverridesAndClones) {
  Provide("Wide", R"({"include": "Sample/Row", "size": [600, 100], "Button": null,
                      "override": {"Label": {"Text": {"text": "宽"}, "children": [{"name": "Dot"}]}}})");
  const Ref<SceneObject> wide = Instantiate("Wide");
  wide->SetScale(2);
  for (const Ref<SceneObject>& object : {wide, Clone(*wide, nullptr)}) {
    EXPECT_EQ(object->Name(), "Wide");
    EXPECT_EQ(object->Scale(), Vec2(2));
    EXPECT_EQ(object->Child("Plate")->Size(), Vec2(592, 92));
    EXPECT_EQ(object->Child<Text>("Label")->GetText(), "宽");
    EXPECT_NE(object->Child<Text>("Label")->GetColor(), kWhite);
    EXPECT_TRUE(object->Find("Label/Dot"));
    EXPECT_FALSE(object->TryGet<HitArea>());
  }
  EXPECT_THAT([&] { wide->Child("Gone"); }, ThrowsMessage<ResourceError>(HasSubstr("template Wide")));
}

TEST_F(TemplateTest, FaultsNameTheResourceAndThePlaceAndLeaveNothing) {
  Provide("Loose.rig", R"({"bones": [], "animations": {"go": {"duration": 1, "bones": {"leg": {}}}}})");
  // The order matters: each entry is provided as "Bad" and its index, and the one that includes
  // "Bad7" includes itself only as long as it stands at index 7.
  const std::pair<std::string, std::string> faults[] = {
      {"{\n\"pos\": [1,", "line 2"},
      {"[]", "must be an object"},
      {R"({"children": [{"name": "Kid", "pos": "up"}]})", "> Kid: \"pos\""},
      {R"({"children": [{"name": "Kid", "Image": {"picture": "Sample/none"}}]})", "Sample/none"},
      {R"({"Text": {"colour": "#FFFFFF"}})", "\"colour\" is not known"},
      {R"({"Sprite": {}})", "not a registered component"},
      {R"({"include": "Sample/Row", "override": {"Lable": {}}})", "Lable"},
      {R"({"include": "Bad7"})", "includes itself"},
      {R"({"ParticleSystem": {"rate": 1e9}})", "impossible"},
      {std::string(100000, '['), "too deeply"},
  };
  int number = 0;
  for (const auto& [json, hint] : faults) {
    const std::string name = "Bad" + std::to_string(number++);
    Provide(name, json);
    EXPECT_THAT([&] { Instantiate(name); }, ThrowsMessage<ResourceError>(AllOf(HasSubstr(name), HasSubstr(hint))));
  }
  const std::pair<std::string, std::string> rigs[] = {
      {"Loose", "Loose: animation go: \"leg\""},
      {"Gone", "Gone.rig: there is no such resource"},
      {"Torn", "Torn.rig: parse error at line 2"},
      {"Blind", "Blind > eye: \"picture\""},
  };
  Provide("Torn.rig", "{\"bones\": [\n{");
  Provide("Blind.rig", R"({"bones": [{"name": "eye", "picture": "Sample/none"}]})");
  for (const auto& [rig, hint] : rigs) {
    Provide("Rigged" + rig, fmt::format(R"({{"Skeleton": {{"rig": "{}"}}}})", rig));
    EXPECT_THAT([&] { Instantiate("Rigged" + rig); }, ThrowsMessage<ResourceError>(HasSubstr(hint)));
  }
  // Children or components made before a fault was met must go with the template that failed.
  EXPECT_THAT(Scenes::Roots(), IsEmpty());
}

TEST_F(TemplateTest, DamagedPictureIsNamedWhenItIsFirstDrawn) {
  overlay.Write("Pictures.json", R"({"Sample/torn": {"size": [8, 8], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}})");
  overlay.Write("Sample/torn.png", "\x89PNG but no more");
  game.Restart();
  Provide("Torn",
          R"({"Canvas": {}, "children": [{"name": "Patch", "size": [8, 8], "Image": {"picture": "Sample/torn"}}]})");
  // Outside CatchError, as this must succeed: the picture's size comes from the JSON, and its torn
  // file is met only when the screenshot draws it.
  Instantiate("Torn");
  EXPECT_THAT(game.CatchError([&] { game.Screenshot(overlay.Path() + "/shot.png"); }), HasSubstr("Sample/torn"));
}

}  // namespace
}  // namespace qm
