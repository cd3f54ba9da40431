// Plays a cut-out rig (docs/content.md), one named animation at a time, on scaled time and only while switched on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/draw/renderer.h"

namespace qm {

struct Rig;
struct RigAnimation;

class Skeleton : public Renderer {
 public:
  // Changes the rig and stands at rest. Throws ResourceError when it is missing or malformed.
  void SetRig(std::string_view path);

  // Starts an animation from its beginning. One that the rig lacks throws ResourceError.
  void Play(std::string_view animation, bool loop = false);
  // Plays it once and then calls then, unless another animation has replaced it or the object has been parked.
  void PlayThen(std::string_view animation, std::function<void()> then);
  // Ends the animation; the rig goes back to its rest pose over mixSeconds.
  void Stop(float mixSeconds = 0);

  bool Has(std::string_view animation) const;
  float Duration(std::string_view animation) const;
  // Empty at rest. A finished animation stays current, holding its last pose.
  const std::string& CurrentAnimation() const;
  // How many times it has played through, with the fraction.
  float Progress() const;
  void SetTimeScale(float scale) { timeScale_ = scale; }

  Signal<const std::string&> onEvent;     // with the event's name
  Signal<const std::string&> onComplete;  // with the animation's name: it has played through (each time, in a loop)
  Signal<const std::string&> onEnd;       // with the animation's name: it has been replaced or stopped

 private:
  void Configure(const Props& props) override;
  void OnEnable() override;
  void Animate() override;
  void Draw(Painter& painter) const override;

  const RigAnimation& Animation(std::string_view name) const;
  void Begin(const RigAnimation* animation, bool loop);

  const Rig* rig_ = nullptr;
  const RigAnimation* current_ = nullptr;
  float time_ = 0;
  float timeScale_ = 1;
  bool loop_ = false;
  bool finished_ = false;
  int rounds_ = 0;
  size_t nextEvent_ = 0;
  int playCount_ = 0;  // tells whether a callback has started something else
  std::function<void()> then_;
  Lease<SceneObject> playedFor_;

  const RigAnimation* opening_ = nullptr;  // played whenever the object is switched on
  bool openingLoops_ = false;
  bool openingIsCurrent_ = false;

  // The pose that Stop is leaving.
  const RigAnimation* leaving_ = nullptr;
  float mixLeft_ = 0;
  float mixSeconds_ = 0;
};

}  // namespace qm
