// The driver's window: events, frames and pictures at the driver's pace.
#include "app/DriverWindow.h"

#include "app/WindowNotes.h"
#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/render/gl/FrameRenderer.h"
#include "engine/window/Window.h"
#include "engine/window/WindowLoop.h"

namespace sea {

DriverWindow::DriverWindow(Engine& engine) : engine_(engine) {
  WindowOptions o;
  o.size = {1280, 720, false};
  o.vsync = false;  // the driver's frames are virtual: no waiting for the screen
  window_ = std::make_unique<Window>(o);
  WindowNotes notes{pauseNote(), controlsNote(), readSceneControls(engine_.config().contentDir, engine_.log())};
  loop_ = std::make_unique<WindowLoop>(engine_, *window_, std::move(notes));
  // One round of events and drawing here puts a picture in the window before the first frame()
  // call. No engine time passes.
  loop_->pumpEvents();
  loop_->present();
  window_->swap();
}

// The loop was built on *window_, so it goes first. The destructor is defined here because the
// header only forward-declares both types, and unique_ptr needs them complete to delete them.
DriverWindow::~DriverWindow() {
  loop_.reset();
  window_.reset();
}

void DriverWindow::frame(double seconds) {
  // pumpEvents() stands on the left of && so that it runs even after a close. Once open_ is false
  // it stays false.
  open_ = loop_->pumpEvents() && open_;
  // A pause stops only the engine's time; events are still read, which lets the pause end, and the
  // picture is still drawn.
  if (!loop_->paused()) engine_.frame(seconds);
  loop_->present();
  window_->swap();
}

bool DriverWindow::cursorLocked() const { return loop_->cursorLocked(); }

bool DriverWindow::cursorVisible() const { return loop_->cursorVisible(); }

Vec2 DriverWindow::size() const { return {float(window_->drawableWidth()), float(window_->drawableHeight())}; }

bool DriverWindow::screenshot(const std::filesystem::path& file, std::string& why) const {
  return writePng(file, window_->drawableWidth(), window_->drawableHeight(), loop_->readPixels(), why);
}

}  // namespace sea
