// The textures of one engine by name: PNG files below the content folder
// (read with stb_image) and generated ones, each made once and shared.
// A file that cannot be read is logged once and stands in as magenta.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/material.h"

namespace sea {

class Log;

class TextureLibrary {
 public:
  TextureLibrary(std::filesystem::path contentDir, Log& log) : contentDir_(std::move(contentDir)), log_(log) {}

  // The texture, or nullptr with the reason for a name of no known form.
  TexturePtr find(std::string_view name, std::string& why);

 private:
  TexturePtr readPng(const std::string& name);

  std::filesystem::path contentDir_;
  Log& log_;
  std::map<std::string, TexturePtr, std::less<>> made_;
};

}  // namespace sea
