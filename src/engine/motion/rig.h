// A parsed cut-out rig: bones, and animations that key them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/renderer.h"
#include "engine/motion/ease.h"

namespace qm {

struct BonePose {
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
  Color color;
  float alpha = 1;
  Sprite picture = nullptr;
};

struct Bone {
  std::string name;
  int parent = -1;
  BonePose rest;
  std::optional<Vec2> pivot;  // none: the picture's
  std::optional<Blend> blend;
  int z = 0;
};

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  Ease ease = Ease::InOutSine;  // of the way to this key
};

struct BoneKeys {
  std::vector<Keyframe<Vec2>> position;
  std::vector<Keyframe<float>> rotation;
  std::vector<Keyframe<Vec2>> scale;
  std::vector<Keyframe<Color>> color;
  std::vector<Keyframe<float>> alpha;
  std::vector<Keyframe<Sprite>> picture;

  BonePose Pose(const BonePose& rest, float time) const;
};

struct RigAnimation {
  std::string name;
  float duration = 0;
  std::vector<Keyframe<std::string>> events;
  std::vector<BoneKeys> bones;  // one for each bone of the rig
};

struct Rig {
  // It lives as long as the game. Throws ResourceError.
  static const Rig& Load(std::string_view path);

  const RigAnimation* Find(std::string_view animation) const;

  std::string path;
  std::vector<Bone> bones;  // parents before their children
  std::vector<int> drawingOrder;
  std::vector<RigAnimation> animations;
};

}  // namespace qm
