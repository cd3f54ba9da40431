/*
 * Starts the basic services and passes the engine's frame and pause events on to the signals in
 * Callbacks. Init has to run first, because it creates the component that receives those events.
 */
#include "framework/core/application_manager.h"

#include "engine/core/environment.h"
#include "engine/core/time.h"
#include "engine/run/application.h"
#include "framework/core/log.h"
#include "framework/core/memory_manager.h"
#include "framework/core/singleton.h"
#include "framework/core/timer.h"

namespace qm {

namespace {

struct State {
  AppMode mode = AppMode::Release;
  std::string sceneName{ApplicationManager::MainScene};
  int galleryPosition = 0;
};

bool HostWantsDeveloping() {
  // Without a host to ask, Android counts as Release.
  if (Env().platform == PlatformKind::Android) return Env().host && Env().host->Ask("IsCDKey");
  return Env().platform == PlatformKind::WindowsEditor;
}

}  // namespace

void ApplicationManager::Init() {
  CreatePersistent<ApplicationManager>("[ApplicationManager]");
  // The mode must be set before AppLaunch, which hands it to the log.
  Static<State>().mode = HostWantsDeveloping() ? AppMode::Developing : AppMode::Release;
  AppLaunch();
}

void ApplicationManager::AppLaunch() {
  MemoryManager::Init();
  Timer::Init();
  Log::Init(IsDeveloping());
  Application::KeepScreenAwake();
}

AppMode ApplicationManager::appMode() { return Static<State>().mode; }
std::string& ApplicationManager::SceneName() { return Static<State>().sceneName; }
int& ApplicationManager::iNowMapID() { return Static<State>().galleryPosition; }
ApplicationManager::Lifecycle& ApplicationManager::Callbacks() { return Static<Lifecycle>(); }

void ApplicationManager::Update() {
  // A slow frame catches up with several steps and a quick one may run none. With the next step
  // due at 0.04 s, a frame at 0.07 s runs those for 0.04 and 0.06 and leaves 0.08.
  for (; Time::Reached(nextFixedStep_); nextFixedStep_ += kFixedStep) Callbacks().onFixedUpdate();
  Callbacks().onUpdate();
}

void ApplicationManager::LateUpdate() {
  Callbacks().onLateUpdate();
  if (Env().platform == PlatformKind::WindowsEditor) Callbacks().onDrawGizmos();
  Callbacks().onGUI();
}

void ApplicationManager::OnApplicationPause(bool paused) {
  if (!paused) Application::SetTargetFrameRate(kTargetFrameRate);
  Callbacks().onPause(paused);
}

}  // namespace qm
