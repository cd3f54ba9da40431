/*
 * Forwards each kind of request to the engine's loaders: the Load specialisations pick one by
 * type, text is returned whole, and asynchronous loading is handed to ResourceIOTool. One shared
 * location setting decides what GetLoadType answers.
 */
#include "framework/core/resource_manager.h"

#include "engine/core/statics.h"
#include "framework/core/file_tools.h"

namespace qm {

template <>
Sprite ResourceManager::Load<Sprite>(std::string_view path) {
  return Resources::LoadSprite(path);
}

template <>
Template ResourceManager::Load<Template>(std::string_view path) {
  return FindTemplate(path);
}

template <>
const Clip* ResourceManager::Load<const Clip*>(std::string_view path) {
  return Resources::LoadClip(path);
}

std::string ResourceManager::ReadTextFile(std::string_view textName) {
  std::optional<std::string> text = Resources::FindText(textName);
  if (!text) throw ResourceError("ReadTextFile not find " + std::string(textName));
  return std::move(*text);
}

void ResourceManager::LoadAsync(std::string path, LoadCallBack callBack) {
  ResourceIOTool::ResourceLoadAsync(std::move(path), std::move(callBack));
}

ResLoadLocation& ResourceManager::GameLoadType() {
  struct State {
    ResLoadLocation location = ResLoadLocation::Resource;
  };
  return Static<State>().location;
}

// While the shared setting is Resource it overrides the caller: asking for Streaming gives
// Resource. With another setting the argument comes back unchanged.
ResLoadLocation ResourceManager::GetLoadType(ResLoadLocation loadType) {
  return GameLoadType() == ResLoadLocation::Resource ? ResLoadLocation::Resource : loadType;
}

}  // namespace qm
