/*
 * Reads, writes and deletes plain files, loads resources in the background, and builds the folder
 * paths that these work on. PathTool turns a location into a folder ending in a slash, so a
 * relative path can simply be appended, and FileTool cuts paths up and makes or empties folders.
 * Background loads run as routines on one shared persistent component, created on demand, and
 * report through a callback frame by frame.
 */
#include "framework/core/file_tools.h"

#include <filesystem>

#include "engine/core/environment.h"
#include "engine/core/files.h"
#include "engine/draw/bitmap.h"
#include "framework/core/singleton.h"

namespace qm {

namespace fs = std::filesystem;

namespace {

// Runs the background loads, which outlast a scene.
class ResourceIO : public Component {};

// Both parameters are taken by value, so they live in the coroutine's frame across each wait. The
// callback gets one unfinished state per frame and then kCompleteState; a request that is done at
// once gives only the latter.
Routine Load(std::string path, LoadCallBack callback) {
  const ResourceRequest request(std::move(path));
  while (!request.IsDone()) {
    callback({false, request.Progress()});
    co_await NextFrame();
  }
  callback(kCompleteState);
}

}  // namespace

void ResourceIOTool::ResourceLoadAsync(std::string path, LoadCallBack callback) {
  Ref<ResourceIO>& runner = Static<Ref<ResourceIO>>();
  if (!runner) runner = CreatePersistent<ResourceIO>("ResourceIO");
  runner->StartRoutine(Load(std::move(path), std::move(callback)));
}

std::string ResourceIOTool::ReadStringByFile(const std::string& path) {
  if (std::optional<std::string> text = ReadFile(path)) return std::move(*text);
  // An existing but empty file has already returned its empty text without a log line. The error
  // code keeps exists from throwing, and a path that cannot be examined is reported as missing.
  std::error_code error;
  if (fs::exists(path, error)) {
    Debug::Log("Load text fail ! message:{} cannot be read", path);
  } else {
    Debug::Log("path dont exists ! : {}", path);
  }
  return "";
}

std::string ResourceIOTool::ReadStringByResource(std::string_view path) {
  // Resources are looked up without their extension, so "a/b.txt" is sought as "a/b".
  return Resources::FindText(FileTool::RemoveExpandName(path)).value_or("");
}

void ResourceIOTool::WriteStringByFile(const std::string& path, std::string_view content) {
  ReplaceFile(path, content);
}

void ResourceIOTool::CreateFile(const std::string& path, std::string_view bytes) {
  try {
    ReplaceFile(path, bytes);
  } catch (const std::system_error& error) {
    Debug::Error("File Create Fail! \n{}", error.what());
  }
}

void ResourceIOTool::DeleteFile(const std::string& path) {
  std::error_code error;
  if (fs::remove(path, error)) return;
  // remove gives false both for a failure and for a missing file; only a failure sets the error
  // code.
  if (error) return Debug::Error("File:[{}] {}", path, error.message());
  Debug::Log("File:[{}] dont exists", path);
}

Bitmap ResourceIOTool::ReadTextureByFile(const std::string& path) { return Bitmap::Load(path); }

void ResourceIOTool::WriteTexture2DByFile(const std::string& path, const Bitmap& picture) {
  FileTool::CreatFilePath(path);
  picture.Save(path);
}

void FileTool::CreatFilePath(const std::string& filepath) { CreatPath(fs::path(filepath).parent_path()); }

void FileTool::CreatPath(const std::string& path) {
  // The parent of a bare "a.txt" is empty, and then there is no folder to make.
  if (!path.empty()) fs::create_directories(path);
}

void FileTool::DeleteDirectory(const std::string& path) {
  for (const fs::directory_entry& entry : fs::directory_iterator(path)) fs::remove_all(entry.path());
}

// Only the last extension goes: "a/b.tar.gz" becomes "a/b.tar".
std::string FileTool::RemoveExpandName(std::string_view name) { return fs::path(name).replace_extension(); }

// Without a slash rfind gives npos, which plus 1 wraps to 0, so the whole name is returned.
std::string FileTool::GetFileNameByPath(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::string PathTool::GetPath(ResLoadLocation loadType) {
  switch (loadType) {
    case ResLoadLocation::Resource:
    case ResLoadLocation::Streaming:
      return Env().resourceFolders.at(0) + "/";
    case ResLoadLocation::Persistent:
      return Env().dataFolder + "/";
    case ResLoadLocation::Catch:
      return Env().dataFolder + "/Cache/";
  }
  Debug::Error("Type Error !{}", static_cast<int>(loadType));
  return "";
}

std::string PathTool::GetAbsolutePath(ResLoadLocation loadType, std::string_view relativelyPath) {
  return GetPath(loadType).append(relativelyPath);
}

std::string PathTool::GetRelativelyPath(std::string_view path, std::string_view fileName, std::string_view expandName) {
  return fmt::format("{}/{}.{}", path, fileName, expandName);
}

}  // namespace qm
