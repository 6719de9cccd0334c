// Taking pictures through a hidden window.
#include "engine/window/PictureTaker.h"

#include "engine/render/gl/FrameRenderer.h"
#include "engine/window/Window.h"

namespace sea {

// Draws the engine's frame through a window opened on first use and writes it as a PNG. open makes
// the window before the renderer, which needs its GL context, and later pictures reuse both.
PictureTaker::PictureTaker() = default;
PictureTaker::~PictureTaker() {
  renderer_.reset();  // GL objects go while their context is still there
  window_.reset();
}

bool PictureTaker::open(std::string& why) {
  if (renderer_) return true;
  if (!failure_.empty()) {
    why = failure_;
    return false;
  }
  try {
    window_ = std::make_unique<Window>(WindowOptions::forPictures());
    renderer_ = std::make_unique<FrameRenderer>();
    return true;
  } catch (const std::exception& e) {
    // The window may already stand when the renderer's constructor throws; both are dropped, so a
    // set renderer_ means that opening succeeded.
    renderer_.reset();
    window_.reset();
    failure_ = why = e.what();
    return false;
  }
}

bool PictureTaker::take(Engine& engine, const std::filesystem::path& file, std::string& why, int width, int height) {
  if (!pictureFolderThere(file, why) || !open(why)) return false;
  try {
    std::vector<uint8_t> pixels = renderer_->drawToImage(engine, width, height);
    return writePng(file, width, height, pixels, why);
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
}

}  // namespace sea
