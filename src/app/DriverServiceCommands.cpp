// Driver commands for the engine's services: the preference store, the
// host, held input and the log.
#include <limits>

#include "app/DriverArgs.h"
#include "app/DriverCommand.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/host/Host.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/InputService.h"
#include "engine/prefs/PrefStore.h"
#include "engine/window/Window.h"
#include "engine/window/WindowLoop.h"

namespace sea {

namespace {

// The 0 is a fallback, so an absent key and a stored 0 give the same answer. `prefs has` tells
// them apart.
Value prefsGet(DriverSession& s, const CommandArgs& a) {
  return Value::Object{{"value", s.engine.prefs().getInt(a[0], 0)}};
}

Value prefsGetstr(DriverSession& s, const CommandArgs& a) {
  return Value::Object{{"value", s.engine.prefs().getString(a[0], "")}};
}

Value prefsHas(DriverSession& s, const CommandArgs& a) {
  return Value::Object{{"value", s.engine.prefs().hasKey(a[0])}};
}

Value prefsSet(DriverSession& s, const CommandArgs& a) {
  int64_t n = wholeNumberArg(a[1], "INT");
  // The range is checked on the 64-bit number before the cast to int. 2147483647 passes, while
  // 2147483648 is refused instead of being stored as some other number.
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
    throw CommandError("INT must fit in 32 bits, got " + a[1]);
  s.engine.prefs().setInt(a[0], int(n));
  return {};
}

Value prefsSetstr(DriverSession& s, const CommandArgs& a) {
  s.engine.prefs().setString(a[0], a[1]);
  return {};
}

Value prefsDump(DriverSession& s, const CommandArgs&) {
  Value::Object all;
  // Entries keep the order list() gives them. Integers are answered as numbers and the rest as
  // text, so a stored 5 and a stored "5" stay distinct.
  for (const auto& e : s.engine.prefs().list())
    all.emplace_back(e.key, e.isInt ? Value(e.intValue) : Value(e.text));
  return Value::Object{{"prefs", all}};
}

Value hostCalls(DriverSession& s, const CommandArgs&) {
  Value::List calls;
  for (const HostCall& c : s.engine.host().calls()) {
    // The arguments are copied one by one into a Value::List, so the answer does not refer back to
    // the host's own record.
    Value::List args(c.args.begin(), c.args.end());
    calls.push_back(Value::Object{{"method", c.method}, {"args", args}});
  }
  return Value::Object{{"calls", calls}};
}

Value hostClear(DriverSession& s, const CommandArgs&) {
  s.engine.host().clearCalls();
  return {};
}

Value hostSend(DriverSession&, const CommandArgs& a) {
  std::string why;
  // ARG is optional, so the size is tested before a[1] is read; with OP alone there is no a[1]. A
  // message that is not accepted comes back as false, with the reason in `why`.
  if (!sendHostMessage(a[0], a.size() > 1 ? a[1] : "", why)) throw CommandError(why);
  return {};
}

// What the host shows over the game; refused for hosts that show nothing.
const HostScreen& hostScreen(DriverSession& s) {
  const HostScreen* screen = s.engine.host().screen();
  // A null screen() marks a host that draws nothing over the game. Throwing here lets `host
  // overlay` and `host close` use the reference without a check of their own.
  if (!screen)
    throw CommandError(std::string("the ") + hostName(s.engine.config().host.kind) +
                       " host shows nothing over the game (the desktop host does)");
  return *screen;
}

Value hostOverlay(DriverSession& s, const CommandArgs&) {
  const HostScreen& screen = hostScreen(s);
  const HostOverlay& o = screen.overlay;
  // This stays a default Value when no overlay is up, so the "overlay" key is present in the
  // answer either way.
  Value overlay;
  if (o.kind != OverlayKind::None) {
    Value::Object fields{{"kind", overlayKindName(o.kind)}, {"title", o.title}, {"text", o.text}};
    // The time left and the code are added only for a rewarded video; readers must not expect
    // these keys for other kinds.
    if (o.kind == OverlayKind::RewardedVideo) {
      fields.emplace_back("remaining", float(o.remaining));
      fields.emplace_back("code", o.code);
    }
    fields.emplace_back("closable", o.closable);
    fields.emplace_back("close", o.closeLabel);
    overlay = fields;
  }
  // The banner is independent of the overlay: either, both or neither may be showing.
  return Value::Object{{"overlay", overlay}, {"banner", screen.bannerShown ? Value(screen.bannerText) : Value()}};
}

Value hostClose(DriverSession& s, const CommandArgs&) {
  // The kind is copied before closeOverlay() runs, because both the refusal and the answer name
  // the overlay that was up, whatever the screen holds afterwards.
  OverlayKind kind = hostScreen(s).overlay.kind;
  if (kind == OverlayKind::None) throw CommandError("the host shows no overlay");
  if (!s.engine.host().closeOverlay()) throw CommandError(std::string("the ") + overlayKindName(kind) + " cannot be closed");
  return Value::Object{{"closed", overlayKindName(kind)}};
}

// Holds an axis or button: a number, or true / false for a button.
Value input(DriverSession& s, const CommandArgs& a) {
  // Only the exact lower-case words are mapped, true to 1 and false to 0. Other text, "True"
  // included, goes to floatArg as a number.
  float value = a[1] == "true" ? 1.0f : a[1] == "false" ? 0.0f : floatArg(a[1], "VALUE");
  s.engine.input().set(a[0], value);
  return {};
}

// The pointer's state the game asked for, and the window: its drawing size
// (the headless stand-in's 1280×720) and, in a real window, where it lies on
// the desktop.
Value windowState(DriverSession& s, const CommandArgs&) {
  Value out = Value::Object{{"cursorLocked", s.engine.input().cursorLocked()},
                            {"cursorVisible", s.engine.input().cursorVisible()}};
  // Without a window the answer has no "position" key. The cursor values come from the input
  // service in both cases.
  if (!s.window) {
    out.set("size", Value::List{1280, 720});
    return out;
  }
  const Window& w = s.window->window();
  out.set("size", Value::List{w.drawableWidth(), w.drawableHeight()});
  std::array<int, 2> at = w.position();
  out.set("position", Value::List{at[0], at[1]});
  return out;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so compilers that
  // check enum switches can point out a level added later.
  return "info";
}

Value logLines(DriverSession& s, const CommandArgs&) {
  Value::List lines;
  for (const LogLine& l : s.engine.log().take())
    lines.push_back(Value::Object{{"level", levelName(l.level)}, {"text", l.text}});
  return Value::Object{{"lines", lines}};
}

}  // namespace

// Each entry gives the usage text, the least and most arguments, and the handler. Handlers index
// their arguments without checking sizes, so these counts must match what they read. The key may
// be two words, as in "prefs get"; a[0] is then KEY, not "get".
void addServiceCommands(CommandTable& t) {
  t["prefs get"] = {"prefs get KEY", 1, 1, prefsGet};
  t["prefs getstr"] = {"prefs getstr KEY", 1, 1, prefsGetstr};
  t["prefs has"] = {"prefs has KEY", 1, 1, prefsHas};
  t["prefs set"] = {"prefs set KEY INT", 2, 2, prefsSet};
  t["prefs setstr"] = {"prefs setstr KEY TEXT", 2, 2, prefsSetstr};
  t["prefs dump"] = {"prefs dump", 0, 0, prefsDump};
  t["host calls"] = {"host calls", 0, 0, hostCalls};
  t["host clear"] = {"host clear", 0, 0, hostClear};
  t["host send"] = {"host send OP [ARG]", 1, 2, hostSend};
  t["host overlay"] = {"host overlay", 0, 0, hostOverlay};
  t["host close"] = {"host close", 0, 0, hostClose};
  t["input"] = {"input NAME VALUE", 2, 2, input};
  t["log"] = {"log", 0, 0, logLines};
  t["window"] = {"window", 0, 0, windowState};
}

}  // namespace sea
