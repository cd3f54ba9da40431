// Camera shake. A shaker sums its running shakes into its object's local position and rotation every frame, so that
// object rests at its parent's origin: place the camera by moving the parent.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

enum class CameraShakeState { FadingIn, FadingOut, Sustained, Inactive };

// A shift of the view, and a turn of it in degrees.
struct ShakeInfluence {
  Vec2 position{0.15f, 0.15f};
  float rotation = 1;
};

class CameraShakeInstance {
 public:
  struct Sample {
    Vec2 shift{};
    float turn = 0;
  };

  // Without a fade-in it starts at full strength; with one and no fade-out it lasts until StartFadeOut.
  CameraShakeInstance(float magnitude, float roughness, float fadeInTime, float fadeOutTime, ShakeInfluence axes = {});

  Sample UpdateShake();
  void StartFadeOut(float fadeOutTime);
  void StartFadeIn(float fadeInTime);

  float NormalizedFadeTime() const { return level_; }
  bool IsShaking() const { return level_ > 0 || sustain_; }
  bool IsFadingOut() const { return !sustain_ && level_ > 0; }
  bool IsFadingIn() const { return level_ < 1 && sustain_ && fadeInDuration_ > 0; }
  CameraShakeState CurrentState() const;

  float Magnitude;
  float Roughness;
  Vec2 PositionInfluence;
  float RotationInfluence;
  float ScaleMagnitude = 1;
  float ScaleRoughness = 1;
  bool DeleteOnInactive = true;

 private:
  float fadeInDuration_;
  float fadeOutDuration_;
  bool sustain_;
  float level_;
  float tick_;  // where it is in the noise
};

enum class CameraShakePresets { Bump, Explosion, Earthquake, BadTrip, HandheldCamera, Vibration, RoughDriving };

// Template fields: "cameraTag" (default: the object's name), "DefaultPosInfluence", "DefaultRotInfluence".
class CameraShaker : public Component {
 public:
  using Instance = std::shared_ptr<CameraShakeInstance>;

  Instance ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
  Instance ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime, ShakeInfluence influence);
  Instance StartShake(float magnitude, float roughness, float fadeInTime);
  Instance StartShake(float magnitude, float roughness, float fadeInTime, ShakeInfluence influence);
  Instance Shake(const CameraShakeInstance& shake);
  Instance Shake(CameraShakePresets preset);
  std::vector<Instance> ShakeInstances() const { return instances_; }

 private:
  void Configure(const Props& props) override;
  void Awake() override;
  void Update() override;

  std::string cameraTag_;
  ShakeInfluence defaultInfluence_;
  std::vector<Instance> instances_;
};

// A shaker is registered for as long as it lives.
class CameraShakerManager {
 public:
  static Ref<CameraShaker> GetCameraShaker(std::string_view tag);  // an unknown tag is an error
  static void AddCameraShaker(const std::string& tag, CameraShaker& shaker);
  static void RemoveCameraShaker(const std::string& tag);
};

// A plainer shake, for any object: it jitters less and less, and is then put back.
class CameraTool {
 public:
  static void shake(ObjectArg target, float intensity, float time);
};

}  // namespace qm
