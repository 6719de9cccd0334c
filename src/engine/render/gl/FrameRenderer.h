// Drawing one whole frame of the current engine with OpenGL: the world
// (SceneRenderer), then the UI, the host's overlay and the window's note
// (UiRenderer). Needs a current OpenGL 3.3 context; nothing headless uses
// it. This header names no GL type, so the executable's window loop can
// hold one without GL headers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/ScreenNote.h"

namespace sea {

class Engine;
class SceneRenderer;
class UiRenderer;

// Milliseconds the CPU spent on the parts of the last drawn frame.
struct FrameDrawTimes {
  double world = 0;
  double ui = 0;
};

class FrameRenderer {
 public:
  // Throws std::runtime_error when there is no Chinese font (naming what was
  // tried) or a shader does not build.
  FrameRenderer();
  ~FrameRenderer();

  // Draws into the framebuffer bound now (the window's), `width` × `height`
  // pixels; `corner` is a line shown small in the top left corner, if any.
  void draw(Engine& engine, int width, int height, const PointerState& pointer = {}, const ScreenNote* note = nullptr,
            const std::string* corner = nullptr);
  // Draws into an off-screen buffer of that size and waits for the GPU to finish.
  void drawOffscreen(Engine& engine, int width, int height, const PointerState& pointer = {},
                     const ScreenNote* note = nullptr);
  // Draws off-screen as above and reads the picture back: RGBA, top row first.
  std::vector<uint8_t> drawToImage(Engine& engine, int width, int height, const PointerState& pointer = {},
                                   const ScreenNote* note = nullptr);
  // Reads the framebuffer bound now: RGBA, top row first.
  static std::vector<uint8_t> readPixels(int width, int height);
  // Blocks until the GPU has finished what it was given.
  static void finish();
  const FrameDrawTimes& times() const { return times_; }
  // Draw calls of the last frame drawn: the world's and the UI's.
  int drawCalls() const;

 private:
  struct Offscreen;
  // The world at the render scale (engine/render/RenderService.h), into
  // `framebuffer` of width × height.
  void drawScene(Engine& engine, int width, int height, unsigned framebuffer);

  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<Offscreen> offscreen_;
  std::unique_ptr<Offscreen> sceneTarget_;  // the world drawn smaller than the screen
  FrameDrawTimes times_;
};

// True when `file` can go where it is named: its folder is there (a picture
// makes no folder for itself); false with the reason.
bool pictureFolderThere(const std::filesystem::path& file, std::string& why);
// Writes an RGBA image (top row first) as a PNG; false with the reason on failure.
bool writePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& why);

}  // namespace sea
