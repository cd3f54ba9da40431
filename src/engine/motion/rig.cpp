/*
 * Loads rigs from JSON, poses their bones at a given time and lists the pictures that rigs and
 * templates may show. Reading turns the tree of bones into one flat list, and an animation's
 * tracks line up with it by index, so the bones have to be read before the animations. Rig::Load
 * keeps each rig it has read, and PicturesOf goes through it for the rigs that a template names.
 */
#include "engine/motion/rig.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/core/statics.h"
#include "engine/scene/template_node.h"

namespace qm {
namespace {

using Json = nlohmann::ordered_json;

// Needs keys in order of time, which ReadKeys sees to. Before the first key its value holds, and
// after the last key the last one's; of keys at the same time the later one counts.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time, T fallback) {
  if (keys.empty()) return fallback;
  const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
  if (to == keys.begin()) return to->value;
  const Keyframe<T>& from = *(to - 1);
  // Sprites cannot be blended, so a picture holds until the next key. Other values use the ease of
  // the key being approached: from 0 at time 0 to 10 at time 2, linear gives 2.5 at 0.5.
  if constexpr (!std::is_same_v<T, Sprite>) {
    if (to != keys.end())
      return Lerp(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));
  }
  return from.value;
}

template <class T>
void ReadKeys(const Props& props, std::string_view name, std::vector<Keyframe<T>>& keys) {
  const Json* list = props.Raw(name);
  if (!list) return;
  for (const Json& item : *list) {
    if (!item.is_array() || item.size() < 2 || item.size() > 3)
      props.Fail(name, "must be a list of [time, value] keys");
    Keyframe<T>& key =
        keys.emplace_back(Keyframe<T>{props.Convert<float>(name, item[0]), props.Convert<T>(name, item[1])});
    if (item.size() < 3) continue;
    const std::optional<Ease> ease = ParseEase(props.Convert<std::string>(name, item[2]));
    if (!ease) props.Fail(name, fmt::format("has the unknown ease {}", item[2].dump()));
    key.ease = *ease;
  }
  // Stable, so that two keys at one time keep their order in the file and make a jump between
  // their values.
  std::ranges::stable_sort(keys, {}, &Keyframe<T>::time);
}

// Adds each bone before its children, so a parent's index is below theirs: a root with an arm, its
// hand and then a leg become 0 to 3, with the parents -1, 0, 1 and 0.
void ReadBones(const Json* list, int parent, const std::string& place, Rig& rig) {
  if (!list) return;
  for (const Json& json : *list) {
    // The name is read ahead through a Props of its own, as the place shown in errors contains it.
    Bone bone{Props(json, place).Get<std::string>("name", ""), parent};
    const std::string bonePlace = fmt::format("{} > {}", place, bone.name);
    const Props props(json, bonePlace);
    // Read again so that this Props, too, counts the name as read when RejectUnread looks for
    // leftovers.
    props.Read("name", bone.name);
    props.Read("pos", bone.rest.position);
    props.Read("rotation", bone.rest.rotation);
    props.Read("scale", bone.rest.scale);
    props.Read("color", bone.rest.color);
    props.Read("alpha", bone.rest.alpha);
    props.Read("picture", bone.rest.picture);
    props.Read("z", bone.z);
    // Set only if given, which keeps a missing pivot apart from one of zero.
    if (Vec2 pivot; props.Read("pivot", pivot)) bone.pivot = pivot;
    if (Blend blend; props.ReadEnum("blend", blend, {"normal", "add"})) bone.blend = blend;
    rig.bones.push_back(std::move(bone));
    // The bone was moved into the list and the list may grow, so the parent is passed as an index
    // and not as a reference.
    ReadBones(props.Raw("children"), static_cast<int>(rig.bones.size()) - 1, bonePlace, rig);
    props.RejectUnread();
  }
}

// A track that is not given stays empty, and Pose then falls back on the rest pose.
BoneKeys ReadBoneKeys(const Json& json, const std::string& place) {
  const Props props(json, place);
  BoneKeys keys;
  ReadKeys(props, "pos", keys.position);
  ReadKeys(props, "rotation", keys.rotation);
  ReadKeys(props, "scale", keys.scale);
  ReadKeys(props, "color", keys.color);
  ReadKeys(props, "alpha", keys.alpha);
  ReadKeys(props, "picture", keys.picture);
  props.RejectUnread();
  return keys;
}

RigAnimation ReadAnimation(const std::string& name, const Json& json, const Rig& rig) {
  const std::string place = fmt::format("{}: animation {}", rig.path, name);
  const Props props(json, place);
  // One entry for each bone of the rig, so that the same index serves both lists and bones without
  // keys keep their rest pose.
  RigAnimation animation{name, props.Require<float>("duration"), {}, std::vector<BoneKeys>(rig.bones.size())};
  if (animation.duration < 0) props.Fail("duration", "cannot be negative");
  ReadKeys(props, "events", animation.events);
  if (const Json* bones = props.Raw("bones")) {
    for (const auto& [boneName, keys] : bones->items()) {
      const auto bone = std::ranges::find(rig.bones, boneName, &Bone::name);
      if (bone == rig.bones.end()) props.Fail(boneName, "is not a bone of the rig");
      animation.bones[bone - rig.bones.begin()] = ReadBoneKeys(keys, fmt::format("{} > {}", place, boneName));
    }
  }
  props.RejectUnread();
  return animation;
}

Rig ReadRig(std::string_view path) {
  Rig rig{std::string(path)};
  const Json json = Resources::LoadJson(rig.path + ".rig");
  const Props props(json, rig.path);
  ReadBones(props.Raw("bones"), -1, rig.path, rig);
  if (const Json* animations = props.Raw("animations")) {
    for (const auto& [name, animation] : animations->items())
      rig.animations.push_back(ReadAnimation(name, animation, rig));
  }
  props.RejectUnread();
  rig.drawingOrder.resize(rig.bones.size());
  std::iota(rig.drawingOrder.begin(), rig.drawingOrder.end(), 0);
  // Sorts indices and leaves the bones where they are, as parents and tracks refer to them by
  // position. Bones of equal z stay in file order: z values of 0, -1 and 0 are drawn as 1, 0, 2.
  std::ranges::stable_sort(rig.drawingOrder, {}, [&](int bone) { return rig.bones[bone].z; });
  return rig;
}

void AddPicture(Sprite picture, std::vector<Sprite>& pictures) {
  // Null sprites are dropped and repeats skipped, so the list keeps the order in which pictures
  // were first met.
  if (picture && std::ranges::count(pictures, picture) == 0) pictures.push_back(picture);
}

// Any text in a component's fields may name a picture, such as an image's or the list of a particle system's.
void AddPictures(const Json& value, std::vector<Sprite>& pictures) {
  if (value.is_string()) return AddPicture(Resources::FindSprite(value.get_ref<const std::string&>()), pictures);
  // Numbers, booleans and null name nothing. Lists and objects are searched to any depth, by an
  // object's values and not its keys.
  if (!value.is_structured()) return;
  for (const Json& item : value) AddPictures(item, pictures);
}

// A switched-off object, such as a window's frame for another kind of level, may never show.
void AddPictures(const TemplateNode& node, std::vector<Sprite>& pictures) {
  // Leaves out everything beneath the object as well.
  if (!node.active) return;
  for (const TemplateNode::Part& part : node.components) {
    if (!part.fields) continue;
    for (const auto& [key, value] : part.fields->items()) {
      // Text under "rig" is a rig's path and not a picture, so that rig's own pictures are added.
      // Loading it here also means that a later Rig::Load finds it ready.
      if (key != "rig" || !value.is_string()) {
        AddPictures(value, pictures);
        continue;
      }
      for (const Sprite picture : Rig::Load(value.get_ref<const std::string&>()).Pictures()) {
        AddPicture(picture, pictures);
      }
    }
  }
  for (const TemplateNode& child : node.children) AddPictures(child, pictures);
}

}  // namespace

// Position and rotation keys are added to the rest pose and scale keys multiply it, while colour,
// alpha and picture keys replace it. A rest rotation of 10 with a key of 5 gives 15, but a rest
// alpha of 0.5 with a key of 0.8 gives 0.8.
BonePose BoneKeys::Pose(const BonePose& rest, float time) const {
  return {rest.position + Sample(position, time, Vec2()),
          rest.rotation + Sample(rotation, time, 0.f),
          rest.scale * Sample(scale, time, Vec2(1)),
          Sample(color, time, rest.color),
          Sample(alpha, time, rest.alpha),
          Sample(picture, time, rest.picture)};
}

const Rig& Rig::Load(std::string_view path) {
  // With or without the ending, a path leads to the same entry.
  if (path.ends_with(".rig")) path.remove_suffix(4);
  auto& rigs = Static<std::map<std::string, Rig, std::less<>>>();
  const auto found = rigs.find(path);
  // Elements of a map stay in place as others are added, so the returned reference remains good
  // while more rigs are loaded.
  return (found != rigs.end() ? found : rigs.emplace(path, ReadRig(path)).first)->second;
}

// Null if the rig has no animation of that name. The pointer leads into the rig's own list.
const RigAnimation* Rig::Find(std::string_view animation) const {
  const auto found = std::ranges::find(animations, animation, &RigAnimation::name);
  return found == animations.end() ? nullptr : &*found;
}

// Covers the rest pose and the picture keys of all animations, so a picture shown only in passing
// is included.
std::vector<Sprite> Rig::Pictures() const {
  std::vector<Sprite> pictures;
  for (const Bone& bone : bones) AddPicture(bone.rest.picture, pictures);
  for (const RigAnimation& animation : animations) {
    for (const BoneKeys& keys : animation.bones) {
      for (const Keyframe<Sprite>& key : keys.picture) AddPicture(key.value, pictures);
    }
  }
  return pictures;
}

std::vector<Sprite> PicturesOf(std::string_view templatePath) {
  std::vector<Sprite> pictures;
  // A template that is not found gives an empty list.
  if (const Template source = FindTemplate(templatePath)) AddPictures(*source, pictures);
  return pictures;
}

}  // namespace qm
