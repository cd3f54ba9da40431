// The moves that all of the map's fly-ins are made of.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "data/tables.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"

namespace qm {

inline constexpr float kBurstTime = 1.2f;
inline constexpr std::string_view kChestBurst =
    "FXPre/UI/fx_ui_xianshibaoxiang_boomlizi/fx_ui_xianshibaoxiang_boomlizi";

// An effect on the middle of parent, destroyed after that time.
Ref<SceneObject> Burst(std::string_view path, const Ref<SceneObject>& parent, float seconds = kBurstTime);

struct ScaleStep {
  float scale;
  float seconds;
};

// Scales the target through the steps, one after another.
void Pulse(ObjectArg target, std::span<const ScaleStep> steps);

struct Pose {
  Vec2 offset;  // in world units, from where the flight starts
  float scale;
  float rotation;
};

// The first move of a prize: out of the button at from, into that pose. Returns the tween of its scale.
Tween Pop(ObjectArg prize, Vec2 from, const Pose& pose, float seconds);

// The last move: ever faster into end, while it shrinks over shrinkTime and turns over half of that. Returns the tween
// of its position.
Tween Dive(ObjectArg prize, Vec2 end, float seconds, float scale, float rotation, float shrinkTime);

}  // namespace qm
