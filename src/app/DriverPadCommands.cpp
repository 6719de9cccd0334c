// Driver commands of the virtual gamepad of --window sessions (`pad
// attach`, `pad axis NAME VALUE`, `pad button NAME 0|1`, `pad detach`),
// which SDL's controller layer reads as a real pad, and the window as a
// person's pad plugged in.
#include <memory>

#include "app/DriverArgs.h"
#include "app/DriverCommand.h"
#include "engine/window/VirtualPad.h"

namespace sea {

namespace {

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

void addPadCommands(CommandTable& t) {
  t["pad attach"] = {"pad attach", 0, 0, padAttach};
  t["pad detach"] = {"pad detach", 0, 0, padDetach};
  t["pad axis"] = {"pad axis NAME VALUE", 2, 2, padAxis};
  t["pad button"] = {"pad button NAME 0|1", 2, 2, padButton};
}

}  // namespace sea
