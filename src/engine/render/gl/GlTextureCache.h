// Textures on the GPU: one GL texture per engine texture, uploaded again
// when its version changes, with mipmaps, wrapping and mip bias as the
// texture says; unused ones are dropped at the end of each frame. A 1×1
// white texture stands in where a material has none.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <map>

#include "platform/material.h"

namespace sea {

class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  GLuint get(const Texture* texture);
  GLuint white() const { return white_; }
  void endFrame();

 private:
  struct Entry {
    GLuint id = 0;
    uint64_t version = 0;
    bool used = false;
  };
  std::map<const Texture*, Entry> textures_;
  GLuint white_ = 0;
};

}  // namespace sea
