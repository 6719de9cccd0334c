// Driver commands about the window a person plays in: `window` (the
// pointer's lock and visibility and the size, of the real window with
// --window, else of the headless stand-in) and the virtual gamepad of
// --window sessions (`pad attach`, `pad axis NAME VALUE`, `pad button NAME
// 0|1`, `pad detach`), which SDL's controller layer reads as a real pad.
#include <memory>

#include "app/DriverArgs.h"
#include "app/DriverCommand.h"
#include "app/DriverWindow.h"
#include "engine/core/Engine.h"
#include "engine/input/InputService.h"
#include "engine/window/VirtualPad.h"
#include "platform/camera.h"

namespace sea {

namespace {

Value window(DriverSession& s, const CommandArgs&) {
  bool locked = s.engine.input().cursorLocked(), visible = s.engine.input().cursorVisible();
  Vec2 size = Camera::screenSize();
  if (s.window) {
    locked = s.window->cursorLocked();
    visible = s.window->cursorVisible();
    size = s.window->size();
  }
  return Value::Object{{"cursorLocked", locked},
                       {"cursorVisible", visible},
                       {"size", Value::List{int64_t(size.x), int64_t(size.y)}}};
}

VirtualPad& padOf(DriverSession& s) {
  if (!s.pad) throw CommandError("no pad attached (pad attach)");
  return *s.pad;
}

Value padAttach(DriverSession& s, const CommandArgs&) {
  if (!s.window) throw CommandError("a pad needs the window: start the driver with --window");
  if (s.pad) throw CommandError("a pad is attached already");
  try {
    s.pad = std::make_shared<VirtualPad>();
  } catch (const std::exception& e) {
    throw CommandError(e.what());
  }
  return {};
}

Value padDetach(DriverSession& s, const CommandArgs&) {
  padOf(s);
  s.pad.reset();
  return {};
}

Value padAxis(DriverSession& s, const CommandArgs& a) {
  std::string why;
  if (!padOf(s).setAxis(a[0], float(numberArg(a[1], "VALUE")), why)) throw CommandError(why);
  return {};
}

Value padButton(DriverSession& s, const CommandArgs& a) {
  if (a[1] != "0" && a[1] != "1") throw CommandError("a pad button is 1 (held) or 0 (let go)");
  std::string why;
  if (!padOf(s).setButton(a[0], a[1] == "1", why)) throw CommandError(why);
  return {};
}

}  // namespace

void addWindowCommands(CommandTable& t) {
  t["window"] = {"window", 0, 0, window};
  t["pad attach"] = {"pad attach", 0, 0, padAttach};
  t["pad detach"] = {"pad detach", 0, 0, padDetach};
  t["pad axis"] = {"pad axis NAME VALUE", 2, 2, padAxis};
  t["pad button"] = {"pad button NAME 0|1", 2, 2, padButton};
}

}  // namespace sea
