// Immediate-mode labels and buttons: recorded in the UI service during the gui phase.
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UiService.h"
#include "platform/gui.h"

namespace sea {

namespace {
// The UI service, or a logic_error naming the call when no gui phase runs.
UiService& guiPhase(const char* call) {
  UiService& ui = Engine::current().ui();
  if (!ui.inGui()) throw std::logic_error(std::string(call) + " may only be called from onGui");
  return ui;
}
}  // namespace

void Gui::label(Rect where, std::string_view text) {
  guiPhase("Gui::label").addLabel({where, std::string(text), false});
}

bool Gui::button(Rect where, std::string_view text) {
  UiService& ui = guiPhase("Gui::button");
  ui.addLabel({where, std::string(text), true});
  std::optional<Vec2> click = ui.guiClick();
  return click && where.contains(*click);
}

}  // namespace sea
