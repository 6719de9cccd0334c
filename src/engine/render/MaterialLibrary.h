// The shared materials of one engine, read once from content/materials.json:
//
//   { "hullPaint": { "shader": "Standard",
//                    "colors":   { "_Color": [1, 1, 1, 1] },
//                    "floats":   { "_Glossiness": 0.3 },
//                    "vectors":  { "_Wave": [1, 0, 0, 0] },
//                    "textures": { "_MainTex": "textures/hull.png",
//                                  "_BumpMap": { "texture": "noise:8", "offset": [0, 0], "scale": [2, 2] } } } }
//
// A broken file is refused as a whole: every look-up then fails with the
// file, the JSON pointer and the reason.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/material.h"

namespace sea {

class TextureLibrary;

class MaterialLibrary {
 public:
  explicit MaterialLibrary(TextureLibrary& textures) : textures_(textures) {}

  // The shared material, or nullptr with the reason.
  MaterialPtr find(std::string_view name, std::string& why);

 private:
  void load();
  bool readMaterial(const std::string& name, const Value& v, std::string& where, std::string& why);

  TextureLibrary& textures_;
  bool loaded_ = false;
  std::string fileError_;
  std::map<std::string, MaterialPtr, std::less<>> shared_;
};

}  // namespace sea
