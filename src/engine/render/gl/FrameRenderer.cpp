// One frame: world, UI, overlays; off-screen drawing and read-back for pictures.
#include "engine/render/gl/FrameRenderer.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/render/RenderService.h"
#include "engine/render/gl/FontLocator.h"
#include "engine/render/gl/SceneRenderer.h"
#include "engine/render/gl/UiRenderer.h"

namespace sea {

// A colour and depth buffer to draw pictures into, remade when the size changes.
struct FrameRenderer::Offscreen {
  // fbo also tells whether anything is held: 0 means there are no buffers, and the other two names
  // then mean nothing.
  GLuint fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0;

  void ensure(int w, int h) {
    if (fbo && w == width && h == height) return;
    release();
    width = w;
    height = h;
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &fbo);
    // The new framebuffer stays bound on return, while a call that finds the size unchanged binds
    // nothing. Callers therefore bind what they need themselves.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw std::runtime_error("cannot make an off-screen picture buffer of " + std::to_string(w) + "×" +
                               std::to_string(h));
  }
  void release() {
    if (!fbo) return;
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
    // Zeroing the name lets ensure and the destructor both call release without deleting the
    // buffers twice.
    fbo = 0;
  }
  ~Offscreen() { release(); }
};

FrameRenderer::FrameRenderer()
    : offscreen_(std::make_unique<Offscreen>()), sceneTarget_(std::make_unique<Offscreen>()) {
  std::string why;
  FontFile font = locateCjkFont(why);
  // Checked before the scene and the UI are built, so a missing font is reported first, with the
  // places that were tried.
  if (font.path.empty()) throw std::runtime_error(why);
  scene_ = std::make_unique<SceneRenderer>();
  // The lookup handed to the UI keeps this plain pointer. It stays good because scene_ is declared
  // before ui_ and so is destroyed after it.
  SceneRenderer* scene = scene_.get();
  ui_ = std::make_unique<UiRenderer>(font, scene->textures().white(),
                                     [scene](std::string_view name) { return scene->renderTarget(name); });
}

// Defined here because the unique_ptr members need the complete types to delete them, and the
// header only declares those.
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::draw(Engine& engine, int width, int height, const PointerState& pointer, const ScreenNote* note,
                         const std::string* corner) {
  // An empty target, such as a window with no area, draws nothing and leaves the last frame's
  // times as they were.
  if (width < 1 || height < 1) return;
  using Clock = std::chrono::steady_clock;
  GLint framebuffer = 0;
  // Remembered because the world may be drawn into another framebuffer first and must still end up
  // in this one.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  auto start = Clock::now();
  // The engine is told the full size, even when the world is then drawn smaller.
  engine.render().setScreenSize({float(width), float(height)});
  drawScene(engine, width, height, GLuint(framebuffer));
  auto between = Clock::now();
  ui_->draw(engine, width, height, pointer, note, corner);
  // Comes after the UI, which can ask for the scene's render targets while it draws. Its time
  // counts as the UI's.
  scene_->endFrame();
  auto end = Clock::now();
  times_.world = std::chrono::duration<double, std::milli>(between - start).count();
  times_.ui = std::chrono::duration<double, std::milli>(end - between).count();
}

void FrameRenderer::drawScene(Engine& engine, int width, int height, GLuint framebuffer) {
  float scale = engine.render().renderScale();
  // At scale 0.75, 1280 × 720 becomes 960 × 540. The lower bound of 1 keeps a tiny target from
  // rounding down to an empty buffer.
  int sceneWidth = std::max(1, int(float(width) * scale)), sceneHeight = std::max(1, int(float(height) * scale));
  // Sizes are compared, not the scale, so a 1 × 1 target at scale 0.5 is also drawn directly.
  if (sceneWidth == width && sceneHeight == height) {
    scene_->draw(engine, width, height, framebuffer);
    return;
  }
  // Drawn smaller, then stretched over the whole target with filtering.
  sceneTarget_->ensure(sceneWidth, sceneHeight);
  scene_->draw(engine, sceneWidth, sceneHeight, sceneTarget_->fbo);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget_->fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Only colour is copied: OpenGL does not allow linear filtering when depth is part of a blit.
  glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  // The UI is drawn next, at full size, so the target and the viewport must be back in place.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
}

void FrameRenderer::drawOffscreen(Engine& engine, int width, int height, const PointerState& pointer,
                                  const ScreenNote* note) {
  GLint previous = 0;
  // Read before ensure, which may bind a framebuffer of its own.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  offscreen_->ensure(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, offscreen_->fbo);
  draw(engine, width, height, pointer, note);
  glFinish();
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

std::vector<uint8_t> FrameRenderer::drawToImage(Engine& engine, int width, int height, const PointerState& pointer,
                                                const ScreenNote* note) {
  drawOffscreen(engine, width, height, pointer, note);
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  // drawOffscreen has already put the caller's framebuffer back, so the picture's is bound again,
  // for reading only.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, offscreen_->fbo);
  std::vector<uint8_t> pixels = readPixels(width, height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
  return pixels;
}

std::vector<uint8_t> FrameRenderer::readPixels(int width, int height) {
  std::vector<uint8_t> bottomUp(size_t(width) * size_t(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> out(bottomUp.size());
  size_t row = size_t(width) * 4;
  // OpenGL gives the bottom row first. With a height of 3, output rows 0, 1 and 2 come from rows
  // 2, 1 and 0.
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.begin() + ptrdiff_t(size_t(height - 1 - y) * row), row, out.begin() + ptrdiff_t(size_t(y) * row));
  // Pictures are opaque whatever the UI's blending left in alpha.
  for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
  return out;
}

void FrameRenderer::finish() { glFinish(); }

int FrameRenderer::drawCalls() const { return scene_->stats().drawCalls + ui_->drawCalls(); }

bool pictureFolderThere(const std::filesystem::path& file, std::string& why) {
  std::error_code ec;
  // A bare file name has no parent and goes into the current folder, so it passes. With ec, a
  // folder that cannot be examined counts as not there instead of throwing.
  if (!file.has_parent_path() || std::filesystem::is_directory(file.parent_path(), ec)) return true;
  why = "cannot write " + file.string() + ": there is no folder " + file.parent_path().string();
  return false;
}

bool writePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& why) {
  // The PNG writer gets only a pointer and trusts the dimensions, so a short buffer would be read
  // past its end. A 2 × 2 picture needs exactly 16 bytes.
  if (rgba.size() != size_t(width) * size_t(height) * 4) {
    why = "the picture has the wrong number of pixels";
    return false;
  }
  // Asked first because the writer reports only that it failed, while this can name the folder
  // that is not there.
  if (!pictureFolderThere(file, why)) return false;
  if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
    why = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace sea
