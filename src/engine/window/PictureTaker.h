// Pictures of the current frame for runs without a window of their own
// (the driver's `screenshot FILE`): on first use it opens a hidden window
// with an OpenGL context — on the display if there is one, else through
// SDL's offscreen driver on Mesa — and keeps it for later pictures.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace sea {

class Engine;
class Window;
class FrameRenderer;

class PictureTaker {
 public:
  PictureTaker();
  ~PictureTaker();

  // Draws the engine's current frame at width × height and writes it as a
  // PNG; false with the reason (no GL, no font, cannot write) otherwise.
  bool take(Engine& engine, const std::filesystem::path& file, std::string& why, int width = 1280, int height = 720);

 private:
  bool open(std::string& why);
  std::unique_ptr<Window> window_;
  std::unique_ptr<FrameRenderer> renderer_;
  std::string failure_;  // why opening failed, so later pictures fail the same way at once
};

}  // namespace sea
