// The app mode, the scene names, and the lifecycle callbacks that services without an object of their own hang on.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

enum class AppMode { Developing, Release };

class ApplicationManager : public Component, public Published<ApplicationManager> {
 public:
  static constexpr std::string_view MainScene = "MainScene";
  static constexpr std::string_view GameScene = "GameScene";
  static constexpr std::string_view LevelScene = "LevelScene";
  static constexpr std::string_view LoadingScene = "LoadingScene";
  static constexpr std::string_view LoadLevelScene = "LoadLevelScene";

  using ApplicationVoidCallback = Signal<>;
  using ApplicationBoolCallback = Signal<bool>;

  struct Lifecycle {
    ApplicationVoidCallback onQuit;
    ApplicationBoolCallback onPause;
    ApplicationBoolCallback onFocus;
    // In the order of a frame.
    ApplicationVoidCallback onFixedUpdate;  // fifty times in a second of game time, whatever the frame rate
    ApplicationVoidCallback onUpdate;
    ApplicationVoidCallback onLateUpdate;
    ApplicationVoidCallback onDrawGizmos;  // in the editor only
    ApplicationVoidCallback onGUI;
  };

  // Asks the native side for the app mode, then starts the memory manager, the timers and the log.
  static void Init();

  static AppMode appMode();
  static bool IsDeveloping() { return appMode() == AppMode::Developing; }
  static std::string& SceneName();  // the router's last target; scenes loaded directly leave it alone
  static int& iNowMapID();          // the picture gallery's position
  static Lifecycle& Callbacks();

 private:
  static constexpr double kFixedStep = 0.02;

  static void AppLaunch();

  void Awake() override { Publish(this); }
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override { Callbacks().onFocus(focused); }
  void OnApplicationQuit() override { Callbacks().onQuit(); }

  double nextFixedStep_ = kFixedStep;
};

inline constexpr int kTargetFrameRate = 60;

}  // namespace qm
