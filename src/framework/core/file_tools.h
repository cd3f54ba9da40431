// Plain files, folders and their paths.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/resource_manager.h"

namespace qm {

struct Bitmap;

class ResourceIOTool {
 public:
  static void ResourceLoadAsync(std::string path, LoadCallBack callback);

  // Both give "" when there is nothing to read.
  static std::string ReadStringByFile(const std::string& path);
  static std::string ReadStringByResource(std::string_view path);
  // Makes the folder when it is missing. Throws std::system_error, and keeps the old file, when it cannot write.
  static void WriteStringByFile(const std::string& path, std::string_view content);
  // These two log a failure instead.
  static void CreateFile(const std::string& path, std::string_view bytes);
  static void DeleteFile(const std::string& path);

  static Bitmap ReadTextureByFile(const std::string& path);  // empty when there is no such picture
  static void WriteTexture2DByFile(const std::string& path, const Bitmap& picture);  // a PNG; throws when it cannot
};

class FileTool {
 public:
  static void CreatFilePath(const std::string& filepath);  // the folder that the file lies in
  static void CreatPath(const std::string& path);
  static void DeleteDirectory(const std::string& path);  // all that it holds; the folder stays
  static std::string RemoveExpandName(std::string_view name);
  static std::string GetFileNameByPath(std::string_view path);
};

class PathTool {
 public:
  static std::string GetPath(ResLoadLocation loadType);  // ends with "/"
  static std::string GetAbsolutePath(ResLoadLocation loadType, std::string_view relativelyPath);
  static std::string GetRelativelyPath(std::string_view path, std::string_view fileName, std::string_view expandName);
};

}  // namespace qm
