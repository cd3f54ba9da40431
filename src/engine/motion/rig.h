// A parsed cut-out rig: bones, and animations that key them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/renderer.h"
#include "engine/motion/ease.h"
#include "engine/scene/templates.h"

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
  // Each picture that a bone shows, at rest or in an animation, once.
  std::vector<Sprite> Pictures() const;

  std::string path;
  std::vector<Bone> bones;  // parents before their children
  std::vector<int> drawingOrder;
  std::vector<RigAnimation> animations;
};

// The pictures that a template's objects show as it is made, those of their rigs among them, once each: what to expect
// (Resources::ExpectPictures) before it is made. Switched-off objects are left out. None for a template that is not
// there; throws ResourceError where it or one of its rigs is malformed.
std::vector<Sprite> PicturesOf(std::string_view templatePath);

}  // namespace qm
