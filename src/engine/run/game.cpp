/*
 * Sets up the process-wide state that a game lives in, feeds it input and runs its frames in a
 * fixed order. The game object has no fields of its own: the environment, the component registry,
 * the queued input and the requests to the program are statics, filled afresh on construction and
 * cleared on destruction. Pointer, wheel and keyboard input is only queued, and waits for the
 * router's turn in the next Step. Pausing, focus and quitting go straight to the scene tree
 * instead.
 */
#include "engine/run/game.h"

#include <csignal>

#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/scene_walk.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween_state.h"
#include "engine/run/application.h"
#include "engine/scene/scene_tree.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/input_router.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

using PointerKind = InputRouter::PointerChange::Kind;

void QueuePointer(PointerKind kind, Vec2 position) { Static<InputRouter>().queuedPointer.push_back({kind, position}); }

// The objects go first, so that whatever runs while they are destroyed still finds the statics in
// place.
void TearDown() {
  SceneTree::Get().DestroyAll();
  detail::ClearStatics();
}

}  // namespace

ComponentRegistry::ComponentRegistry() {
  Add<Camera, Canvas, SpriteRenderer, SpriteMask, LineRenderer, Skeleton, ParticleSystem, AudioSource>();
  Add<Image, Text, HitArea, Button, ScrollRect, Layout, RecyclingList, InputField, EventSystem>();
}

Application::Requests& Application::Requested() { return Static<Requests>(); }

std::string_view Application::Version() { return GAME_VERSION; }

Game::Game(Environment environment, const GameSetup& setup) {
  // A write past a limit on the size of a file fails, as on a full disk, rather than ending the game with a signal.
  std::signal(SIGXFSZ, SIG_IGN);
  // Whatever was put in a static before this, such as a frame rate requested through Application,
  // does not carry over into the game.
  detail::ClearStatics();
  Static<Environment>() = std::move(environment);
  Debug::Hold();  // made now, so that it is among the last to go and no other thread makes it
  Static<ComponentRegistry>() = setup.components;
  try {
    for (const auto& initialise : setup.beforeFirstScene) Guarded(initialise);
    // Called outside Guarded, unlike the initialisers around it, so its exception reaches the
    // caller by way of the catch below.
    if (!setup.firstScene.empty()) SceneTree::Get().LoadScene(setup.firstScene);
    for (const auto& initialise : setup.afterFirstScene) Guarded(initialise);
  } catch (...) {
    // A constructor that throws gets no destructor call, so a failed start has to clear up after
    // itself here.
    TearDown();
    throw;
  }
}

Game::~Game() { TearDown(); }

void Game::MovePointer(Vec2 position) { QueuePointer(PointerKind::Move, position); }
void Game::PressPointer(Vec2 position) { QueuePointer(PointerKind::Press, position); }
void Game::ReleasePointer(Vec2 position) { QueuePointer(PointerKind::Release, position); }
void Game::TurnWheel(float notches) { Static<InputRouter>().queuedWheel += notches; }
void Game::PressKey(Key key) { Static<InputRouter>().queuedKeyboard.keys.push_back(key); }
void Game::Type(const std::string& text) { Static<InputRouter>().queuedKeyboard.text += text; }

void Game::SetPaused(bool paused) { SceneTree::Get().TellPaused(paused); }
void Game::SetFocused(bool focused) { SceneTree::Get().TellFocused(focused); }
void Game::Quit() { SceneTree::Get().TellQuit(); }

// The clock moves first, so that the whole frame reads one time. Tweens come after Update and the
// routines, so where both write a value the tween's is the one drawn, unless LateUpdate changes it
// again. Destruction and the scene switch wait until the frame's hooks are done.
void Game::Step(float seconds) {
  SceneTree& tree = SceneTree::Get();
  Time::Advance(seconds);
  Guarded([] { Static<InputRouter>().Step(); });
  if (Env().host) Guarded([] { Env().host->Update(); });
  tree.DeliverMessages();
  tree.Start();
  tree.Update();
  Routines::Step();
  detail::StepTweens();
  tree.Start();  // of what this frame has made, so that nothing is drawn before it has started
  tree.Animate();
  tree.LateUpdate();
  Routines::EndFrame();
  tree.DestroyDoomed();
  tree.SwitchScene();
}

void Game::Draw(DrawList& list) const { SceneWalk::Draw(list); }

}  // namespace qm
