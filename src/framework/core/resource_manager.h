// The game's way to the packaged resources, each named by its path without an extension.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/resources.h"
#include "engine/scene/templates.h"

namespace qm {

enum class ResLoadLocation { Resource, Streaming, Persistent, Catch };

struct LoadState {
  bool isDone = false;
  float progress = 0;
};

inline constexpr LoadState kCompleteState{true, 1};

using LoadCallBack = std::function<void(const LoadState&)>;

class ResourceManager {
 public:
  // T is Sprite, Template or const Clip*. Null, without a message, when there is none.
  template <class T>
  static T Load(std::string_view path);
  // Throws ResourceError when there is none.
  static std::string ReadTextFile(std::string_view textName);
  // Reports once a frame until it is done; from then on Load gives the resource without delay.
  static void LoadAsync(std::string path, LoadCallBack callBack);

  static ResLoadLocation& GameLoadType();  // Resource, for as long as everything is packaged
  static ResLoadLocation GetLoadType(ResLoadLocation loadType);
  static void UnLoad(std::string_view /*name*/) {}  // the engine lets go of pictures by itself
};

template <>
Sprite ResourceManager::Load<Sprite>(std::string_view path);
template <>
Template ResourceManager::Load<Template>(std::string_view path);
template <>
const Clip* ResourceManager::Load<const Clip*>(std::string_view path);

}  // namespace qm
