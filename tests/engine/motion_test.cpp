/*
 * Drives tweens, sequences, paths and skeletal animation in a running engine and checks where
 * objects stand and which callbacks ran. Each test sets up motion, lets game time pass through the
 * driver, then reads positions or a diary that the callbacks write to. Waits add up, so every
 * expected value depends on all the waits before it. One test plays nothing and instead collects
 * the pictures that templates refer to.
 */
#include "engine/core/time.h"
#include "engine/engine_fixture.h"
#include "engine/motion/rig.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"

namespace qm {
namespace {

using testing::ElementsAre;

class MotionTest : public EngineTest {
 protected:
  float X() const { return thing->LocalPosition().x; }

  // Created once the base class has built the engine, as bases are constructed before members.
  Ref<SceneObject> thing = SceneObject::Create("Thing");
  std::vector<std::string> diary;
};

TEST_F(MotionTest, TweenReadsItsStartAfterTheDelayAndRunsWhileSwitchedOff) {
  LocalMoveXTo(thing, 20, 1).SetDelay(0.5f);
  game.Wait(0.25f);
  // Moved during the delay, so the tween must start from 10. When X is read, half of its second
  // has run and the default ease has covered three quarters: 10 + 0.75 * 10 = 17.5. A start read
  // at creation would give 15.
  thing->SetLocalPosition({10, 3});
  thing->SetActive(false);
  game.Wait(0.75f);
  EXPECT_NEAR(X(), 17.5f, 1e-3f);
  Time::SetScale(0);
  game.Wait(1);
  EXPECT_NEAR(X(), 17.5f, 1e-3f);
  Time::SetScale(1);
  game.Wait(0.5f);
  EXPECT_EQ(thing->LocalPosition(), Vec2(20, 3));
}

TEST_F(MotionTest, LaterTweenWinsItsAxisAndBothComplete) {
  LocalMoveTo(thing, {10, 10}, 1).OnComplete([&] { diary.emplace_back("long"); });
  // Runs from 0.2 to 0.3 s, within the longer tween, which must then leave x at -1 yet still bring
  // y to 10 and complete.
  LocalMoveXTo(thing, -1, 0.1f).SetDelay(0.2f).OnComplete([&] { diary.emplace_back("short"); });
  game.Wait(1);
  EXPECT_EQ(thing->LocalPosition(), Vec2(-1, 10));
  EXPECT_THAT(diary, ElementsAre("short", "long"));
}

TEST_F(MotionTest, SequencePlaysInOrderAndLoops) {
  // A pass lasts 0.5 + 0.25 + 0.25 = 1 s, since the joined scaling runs beside the first move.
  Sequence(thing)
      .Append(LocalMoveXTo(thing, 4, 0.5f).SetEase(Ease::Linear))
      .Join(ScaleTo(thing, 2, 0.25f))
      .AppendInterval(0.25f)
      .AppendCallback([&] { diary.emplace_back("between"); })
      .Append(LocalMoveXTo(thing, 6, 0.25f))
      .SetLoops(2)
      .OnComplete([&] { diary.emplace_back("done"); });
  game.Wait(0.25f);
  EXPECT_NEAR(X(), 2, 1e-3f);
  EXPECT_EQ(thing->Scale(), Vec2(2));
  // Now 0.25 s into the second pass, which replays the move from 0 to 4; starting from the 6 just
  // reached would give 5.
  game.Wait(1);
  EXPECT_NEAR(X(), 2, 1e-3f);
  game.Wait(0.75f);
  EXPECT_EQ(X(), 6);
  EXPECT_THAT(diary, ElementsAre("between", "between", "done"));

  // The way back counts as a loop, so x returns to 6 after two halves of a second.
  LocalMoveXTo(thing, 0, 0.5f).SetLoops(2, LoopType::Yoyo);
  game.Wait(1);
  EXPECT_EQ(X(), 6);
}

TEST_F(MotionTest, CallbackMayKillTweensAndSwitchTheScene) {
  const Ref<SceneObject> other = SceneObject::Create("Other");
  const auto never = [&] { diary.emplace_back("never"); };
  Sequence(thing)
      .AppendInterval(0.1f)
      .AppendCallback([&] {
        // Kills the sequence that is running this very callback, so the one appended after it must
        // not follow.
        KillTweens(thing);
        KillTweens(other);
        Scenes::Load("Sample");
        After(other, 0, never);
      })
      .AppendCallback(never);
  // Due at 0.1 s, just as the sequence's callback kills it, so it must not complete.
  ScaleTo(other, 2, 0.1f).OnComplete(never);
  game.Wait(1);
  EXPECT_FALSE(other);
  EXPECT_THAT(diary, ElementsAre());
}

TEST_F(MotionTest, PathsPassTheirPointsAtAnEvenSpeed) {
  // The legs measure 3 and 1, so half the time covers 2 of 4 units; equal time for each leg would
  // give 3.
  LocalMoveAlong(thing, {{0, 0}, {3, 0}, {3, 1}}, 1).SetEase(Ease::Linear);
  game.Wait(0.5f);
  EXPECT_NEAR(X(), 2, 1e-3f);
  game.Wait(0.5f);
  // Starts from where the thing stands, (3, 1), which makes (5, 3) the middle of a symmetrical
  // curve.
  LocalMoveAlong(thing, {{5, 3}, {7, 1}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
  game.Wait(0.5f);
  EXPECT_LT(Distance(thing->LocalPosition(), {5, 3}), 0.01f);
  game.Wait(0.5f);
  EXPECT_EQ(thing->LocalPosition(), Vec2(7, 1));
}

// Those of its objects and of what it includes, of lists, and of its rigs' bones, at rest and only later in an
// animation; not those of an object that is switched off.
TEST_F(MotionTest, ATemplatesPicturesAreFoundWithThoseOfItsRigs) {
  Provide("Flag.rig", R"({"bones": [{"name": "cloth", "picture": "Sample/red"}],
    "animations": {"flap": {"duration": 1, "bones": {"cloth": {"picture": [[0.5, "Sample/panel"]]}}}}})");
  Provide("Pole", R"({"Image": {"picture": "Sample/white"}})");
  Provide("Mast", R"({"include": "Pole", "children": [
    {"name": "Flag", "Skeleton": {"rig": "Flag"}},
    {"name": "Sparks", "ParticleSystem": {"picture": ["Sample/large", "Sample/white"]}},
    {"name": "Label", "Text": {"text": "Sample"}}]})");
  Provide("Furled",
          R"({"include": "Pole", "children": [{"name": "Flag", "active": false, "Skeleton": {"rig": "Flag"}}]})");
  const auto paths = [](std::string_view path) {
    std::vector<std::string> found;
    for (const Sprite picture : PicturesOf(path)) found.push_back(picture->path);
    return found;
  };
  // The white picture is used by both the included image and the particles, but is listed once.
  EXPECT_THAT(paths("Mast"),
              testing::UnorderedElementsAre("Sample/white", "Sample/red", "Sample/panel", "Sample/large"));
  EXPECT_THAT(paths("Furled"), testing::ElementsAre("Sample/white"));
  EXPECT_THAT(paths("Nowhere"), testing::IsEmpty());
}

TEST_F(MotionTest, SkeletonPlaysItsTemplatesAnimationOnlyWhileSwitchedOn) {
  LoadSample();
  const Ref<Skeleton> rig = Scenes::FindComponent<Skeleton>();
  rig->Object().SetActive(false);
  game.Wait(0.3f);
  rig->Object().SetActive(true);
  game.Wait(0.5f);
  EXPECT_EQ(rig->CurrentAnimation(), "wave");
  EXPECT_NEAR(rig->Progress(), 0.5f, 1e-3f);
}

TEST_F(MotionTest, SkeletonReportsEventsCompletionAndReplacement) {
  const Ref<Skeleton> rig = thing->Add<Skeleton>();
  rig->SetRig("Sample/waver");
  rig->onEvent.Connect([&](const std::string& event) { diary.push_back(event); });
  rig->onComplete.Connect([&](const std::string& name) { diary.push_back("complete " + name); });
  rig->onEnd.ConnectOnce(*rig, [&](const std::string& name) { diary.push_back("end " + name); });
  // Playing the next animation is what ends "rest", so its completion is reported before its end.
  rig->PlayThen("rest", [&] { rig->Play("wave", /*loop=*/true); });
  game.Wait(1.8f);
  EXPECT_THAT(diary, ElementsAre("complete rest", "end rest", "up", "down", "complete wave", "up"));
  EXPECT_THROW(rig->Play("dance"), ResourceError);

  // Ending the object's life must drop this continuation; running it fails the test.
  rig->PlayThen("rest", [] { ADD_FAILURE() << "meant for the last life"; });
  thing->EndLife();
  game.Wait(1);
}

}  // namespace
}  // namespace qm
