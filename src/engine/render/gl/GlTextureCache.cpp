// Uploading textures.
#include "engine/render/gl/GlTextureCache.h"

namespace sea {

// Hands out GL textures for engine textures, uploading on first use or a new version, with a white
// pixel for those that have no picture. get marks an entry used, and endFrame deletes the unmarked
// ones and clears the marks. An upload binds to the active texture unit, so callers choose the
// unit before get.
GlTextureCache::GlTextureCache() {
  const uint8_t pixel[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  // The default minifying filter needs mipmaps, which this texture lacks.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
  for (auto& [t, e] : textures_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::get(const Texture* texture) {
  // Returns before the map is touched, so no entry is made.
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return white_;
  Entry& e = textures_[texture];
  if (e.id == 0 || e.version != texture->version()) {
    // A changed texture keeps its GL name and only gets new contents.
    if (e.id == 0) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    // Rows come bottom-up, as GL wants them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // Wrapping and bias are read only during an upload.
    GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, texture->mipMapBias);
    e.version = texture->version();
  }
  e.used = true;
  return e.id;
}

void GlTextureCache::endFrame() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (!it->second.used) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace sea
