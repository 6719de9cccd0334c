// Driver commands that move the game along or report where it stands:
// load, step, run, time, scene, screenshot, quit.
#include <algorithm>
#include <cmath>

#include "app/DriverAnswer.h"
#include "app/DriverArgs.h"
#include "app/DriverCommand.h"
#include "engine/core/time/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/scene/World.h"
#include "engine/render/gl/FrameRenderer.h"
#include "engine/window/PictureTaker.h"
#include "engine/window/Window.h"
#include "engine/window/WindowLoop.h"

namespace sea {

namespace {

// Runs up to `count` frames (in the window: each with the window's events,
// drawn and shown). A quit the game asked for ends the game after the frame
// in progress, or after the next one when it was asked between frames (by
// `call` or `click`); that ends the session too, as closing the window does.
Value runFrames(DriverSession& s, int64_t count) {
  int64_t ran = 0;
  bool closed = false;
  while (ran < count && !closed) {
    if (s.window)
      closed = !s.window->step(s.engine.config().frameTime);
    else
      s.engine.frame();
    ++ran;
    if (s.engine.quitRequested()) break;
  }
  Value out = Value::Object{{"frames", ran},
                            {"frame", s.engine.clock().frameCount()},
                            {"time", s.engine.clock().time()}};
  if (s.engine.quitRequested() || closed) {
    out.set("quit", true);
    s.ended = true;
  }
  return out;
}

Value load(DriverSession& s, const CommandArgs& a) {
  std::string error;
  if (!s.engine.scenes().loadNow(a[0], &error)) throw CommandError(error);
  SceneInfo info = s.engine.scenes().active();
  return Value::Object{{"scene", info.name}, {"buildIndex", info.buildIndex}};
}

Value step(DriverSession& s, const CommandArgs& a) {
  int64_t n = wholeNumberArg(a[0], "N");
  if (n < 0 || n > kMostFramesACommand)
    throw CommandError("N must be from 0 to " + std::to_string(kMostFramesACommand) + ", got " + a[0]);
  return runFrames(s, n);
}

Value run(DriverSession& s, const CommandArgs& a) {
  double seconds = numberArg(a[0], "SECONDS");
  if (seconds < 0) throw CommandError("SECONDS must not be negative");
  // The slack keeps 1 s at 1/60 s per frame at 60 frames despite rounding.
  double frames = std::max(std::ceil(seconds / s.engine.config().frameTime - 1e-9), 0.0);
  if (!(frames <= double(kMostFramesACommand)))
    throw CommandError("SECONDS makes more than " + std::to_string(kMostFramesACommand) + " frames, got " + a[0]);
  return runFrames(s, int64_t(frames));
}

Value time(DriverSession& s, const CommandArgs&) {
  const Clock& c = s.engine.clock();
  return Value::Object{{"timeScale", c.timeScale()},
                       {"time", c.time()},
                       {"unscaledTime", c.unscaledTime()},
                       {"frame", c.frameCount()}};
}

Value scene(DriverSession& s, const CommandArgs&) {
  SceneInfo info = s.engine.scenes().active();
  return Value::Object{
      {"name", info.name}, {"buildIndex", info.buildIndex}, {"roots", pathList(s.engine.world().roots())}};
}

// The picture the window shows now.
Value windowShot(DriverSession& s, const CommandArgs& a) {
  if (a.size() > 1) throw CommandError("in the window the picture is the window's size; no WIDTH HEIGHT");
  const Window& w = s.window->window();
  s.window->present();
  std::string why;
  if (!writePng(a[0], w.drawableWidth(), w.drawableHeight(), s.window->readPixels(), why))
    throw CommandError("no screenshot: " + why);
  return Value::Object{{"file", a[0]}};
}

Value screenshot(DriverSession& s, const CommandArgs& a) {
  if (s.window) return windowShot(s, a);
  if (a.size() == 2) throw CommandError("usage: screenshot FILE [WIDTH HEIGHT]");
  int width = 1280, height = 720;
  if (a.size() == 3) {
    int64_t w = wholeNumberArg(a[1], "WIDTH"), h = wholeNumberArg(a[2], "HEIGHT");
    if (w < 16 || h < 16 || w > 7680 || h > 4320) throw CommandError("WIDTH and HEIGHT go from 16×16 to 7680×4320");
    width = int(w);
    height = int(h);
  }
  if (!s.pictures) s.pictures = std::make_shared<PictureTaker>();
  std::string why;
  if (!s.pictures->take(s.engine, a[0], why, width, height)) throw CommandError("no screenshot: " + why);
  return Value::Object{{"file", a[0]}};
}

Value quit(DriverSession& s, const CommandArgs&) {
  s.ended = true;
  return {};
}

}  // namespace

void addFlowCommands(CommandTable& t) {
  t["load"] = {"load NAME", 1, 1, load};
  t["step"] = {"step N", 1, 1, step};
  t["run"] = {"run SECONDS", 1, 1, run};
  t["time"] = {"time", 0, 0, time};
  t["scene"] = {"scene", 0, 0, scene};
  t["screenshot"] = {"screenshot FILE [WIDTH HEIGHT]", 1, 3, screenshot};
  t["quit"] = {"quit", 0, 0, quit};
}

}  // namespace sea
