/*
 * Shakes objects in two separate ways. A CameraShaker registers under a tag, keeps a list of shake
 * instances and each frame writes the sum of their noise samples to its object's local position
 * and rotation. Callers share ownership of an instance, so they can fade it in or out while it
 * runs. CameraTool::shake needs no shaker: a timer jitters the object around its world position
 * and then puts it back.
 */
#include "framework/core/camera_shaker.h"

#include <cmath>
#include <map>

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "framework/core/timer.h"

namespace qm {

namespace {

struct Preset {
  float magnitude, roughness, fadeInTime, fadeOutTime;
  ShakeInfluence influence;
};

// In the order of CameraShakePresets.
constexpr Preset kPresets[] = {
    {2, 5, 0.1f, 0.6f, {{0.12f, 0.12f}, 1}}, {4.5f, 11, 0, 1.2f, {{0.22f, 0.22f}, 1}},
    {0.8f, 4, 1.5f, 8, {{0.3f, 0.2f}, 3}},   {8, 0.2f, 4, 8, {{0, 0}, 3}},
    {1, 0.3f, 4, 8, {{0.02f, 0.02f}, 0.6f}}, {0.5f, 24, 1.5f, 1.5f, {{0, 0.12f}, 2}},
    {1.2f, 2.5f, 1, 1, {{0, 0.05f}, 1}},
};

using Shakers = std::map<std::string, Ref<CameraShaker>, std::less<>>;

}  // namespace

// With a fade-in the level climbs from 0 while sustain_ holds; without one it starts at 1 and
// falls from the first update. The random tick_ makes shakes with equal settings move differently.
CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                                         ShakeInfluence axes)
    : Magnitude(magnitude),
      Roughness(roughness),
      PositionInfluence(axes.position),
      RotationInfluence(axes.rotation),
      fadeInDuration_(fadeInTime),
      fadeOutDuration_(fadeOutTime),
      sustain_(fadeInTime > 0),
      level_(sustain_ ? 0 : 1),
      tick_(Random::Looks().Range(-100, 100)) {}

// Each call moves the shake on by a whole frame's time, so the number of calls in a frame sets its
// speed.
CameraShakeInstance::Sample CameraShakeInstance::UpdateShake() {
  const Vec2 shift{PerlinNoise(tick_, 0) - 0.5f, PerlinNoise(0, tick_) - 0.5f};
  const float turn = PerlinNoise(tick_, tick_) - 0.5f;
  const float seconds = Time::Delta();
  if (sustain_ && fadeInDuration_ > 0) {
    if (level_ < 1) {
      level_ += seconds / fadeInDuration_;
    } else if (fadeOutDuration_ > 0) {
      // The fade-out begins in the call after the level reaches 1. Without a fade-out time
      // sustain_ stays set and the shake goes on.
      sustain_ = false;
    }
  }
  // A fade-out time of 0 ends the shake in this call.
  if (!sustain_) level_ = fadeOutDuration_ > 0 ? std::max(level_ - seconds / fadeOutDuration_, 0.f) : 0;
  // While fading out, the shake also slows down: at level 0.5 it moves through the noise at half
  // speed.
  tick_ += seconds * Roughness * ScaleRoughness * (sustain_ ? 1 : level_);
  const float strength = Magnitude * ScaleMagnitude * level_;
  return {shift * strength, turn * strength};
}

void CameraShakeInstance::StartFadeOut(float fadeOutTime) {
  if (fadeOutTime == 0) level_ = 0;
  fadeInDuration_ = 0;
  fadeOutDuration_ = fadeOutTime;
  // The fade-out starts from the present level, so a shake caught at 0.5 needs only half of the
  // given time.
  sustain_ = false;
}

void CameraShakeInstance::StartFadeIn(float fadeInTime) {
  if (fadeInTime == 0) level_ = 1;
  fadeInDuration_ = fadeInTime;
  // Clearing the fade-out time is what keeps UpdateShake from ending the shake by itself.
  fadeOutDuration_ = 0;
  sustain_ = true;
}

CameraShakeState CameraShakeInstance::CurrentState() const {
  if (IsFadingIn()) return CameraShakeState::FadingIn;
  if (IsFadingOut()) return CameraShakeState::FadingOut;
  return IsShaking() ? CameraShakeState::Sustained : CameraShakeState::Inactive;
}

CameraShaker::Instance CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
  return ShakeOnce(magnitude, roughness, fadeInTime, fadeOutTime, defaultInfluence_);
}

CameraShaker::Instance CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                                               ShakeInfluence influence) {
  return Shake({magnitude, roughness, fadeInTime, fadeOutTime, influence});
}

CameraShaker::Instance CameraShaker::StartShake(float magnitude, float roughness, float fadeInTime) {
  return StartShake(magnitude, roughness, fadeInTime, defaultInfluence_);
}

CameraShaker::Instance CameraShaker::StartShake(float magnitude, float roughness, float fadeInTime,
                                                ShakeInfluence influence) {
  Instance shake = ShakeOnce(magnitude, roughness, fadeInTime, 0, influence);
  // This matters most for a fade-in time of 0. The constructor alone would leave sustain_ off, and
  // with no fade-out time the first update would end the shake.
  shake->StartFadeIn(fadeInTime);
  return shake;
}

CameraShaker::Instance CameraShaker::Shake(const CameraShakeInstance& shake) {
  // The argument is copied, so later changes must go through the returned pointer.
  return instances_.emplace_back(std::make_shared<CameraShakeInstance>(shake));
}

CameraShaker::Instance CameraShaker::Shake(CameraShakePresets preset) {
  // The enumerator is the row number, so the enum and the table must change together. Earthquake
  // is 2 and takes the third row, with magnitude 0.8.
  const Preset& shake = kPresets[static_cast<int>(preset)];
  return ShakeOnce(shake.magnitude, shake.roughness, shake.fadeInTime, shake.fadeOutTime, shake.influence);
}

void CameraShaker::Configure(const Props& props) {
  props.Read("cameraTag", cameraTag_);
  props.Read("DefaultPosInfluence", defaultInfluence_.position);
  props.Read("DefaultRotInfluence", defaultInfluence_.rotation);
}

void CameraShaker::Awake() {
  CameraShakerManager::AddCameraShaker(cameraTag_.empty() ? Object().Name() : cameraTag_, *this);
}

void CameraShaker::Update() {
  // A finished shake with DeleteOnInactive off stays in the list and is skipped below, so its
  // holder can start it again with StartFadeIn.
  std::erase_if(instances_, [](const Instance& shake) { return !shake->IsShaking() && shake->DeleteOnInactive; });
  Vec2 shift{};
  float turn = 0;
  for (const Instance& shake : instances_) {
    if (!shake->IsShaking()) continue;
    // Two steps a frame, so every fade takes half its stated time. The board's shakes are tuned to that.
    shift += shake->UpdateShake().shift * shake->PositionInfluence;
    turn += shake->UpdateShake().turn * shake->RotationInfluence;
  }
  // This is written without running shakes too, which returns the object to rest after the last
  // one.
  Object().SetLocalPosition(shift);
  Object().SetRotation(turn);
}

Ref<CameraShaker> CameraShakerManager::GetCameraShaker(std::string_view tag) {
  // An unknown tag leaves an empty entry behind. It doesn't block a later registration, because
  // AddCameraShaker looks at the reference and not at the key.
  Ref<CameraShaker> shaker = Static<Shakers>()[std::string(tag)];
  if (!shaker) Debug::Error("未找到GetCameraShake tag：{}", tag);
  return shaker;
}

void CameraShakerManager::AddCameraShaker(const std::string& tag, CameraShaker& shaker) {
  Ref<CameraShaker>& registered = Static<Shakers>()[tag];
  // The first shaker keeps the tag, and the second can't be found under it.
  if (registered) return Debug::Error("有重复的CameraShake tag ：{} gameObject :{}", tag, shaker.Object().Name());
  registered = shaker;
}

void CameraShakerManager::RemoveCameraShaker(const std::string& tag) { Static<Shakers>().erase(tag); }

void CameraTool::shake(ObjectArg target, float intensity, float time) {
  constexpr float kTick = 0.01f;
  constexpr float kDecayShare = 0.2f;
  // Both values are divisors below.
  if (intensity <= 0 || time <= 0) return;

  const float decay = kTick / intensity / time * kDecayShare;
  // The count depends on both values: 0.5 and 0.5 give 25 + 1 = 26 jitters. The decay is then
  // 0.008 each, so the reach shrinks from 0.5 to about 0.29.
  const int jitters = static_cast<int>(intensity * time / kTick) + 1;
  // Each position is set from home, not added to the last, so movement from elsewhere during the
  // shake is overwritten.
  const auto jitter = [object = Ref<SceneObject>(*target), home = target->WorldPosition(), left = jitters, intensity,
                       decay]() mutable {
    if (left-- == 0) return object->SetWorldPosition(home);
    // The square root spreads the points evenly over the disc; without it they would crowd around
    // the centre.
    const float reach = std::sqrt(Random::Looks().Value()) * intensity;
    object->SetWorldPosition(home + Direction(Random::Looks().Range(0.f, 360.f)) * reach);
    intensity -= decay;
  };
  // The extra call finds left at 0 and puts the object back.
  Timer::CallBackOfIntervalTimer(*target, kTick, jitter, jitters + 1);
}

}  // namespace qm
