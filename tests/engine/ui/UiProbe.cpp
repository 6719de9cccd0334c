// The UI tests' scripts.
#include "UiProbe.h"

#include "platform/gui.h"

namespace sea {

namespace {
// Registers the two test scripts and draws the immediate-mode items, turning each Vec4 field into
// a rectangle of x, y, width and height.
Rect rectOf(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
}  // namespace

void UiProbe::describe(TypeInfo<UiProbe>& t) {
  t.op("note", &UiProbe::note);
  t.op("level", &UiProbe::level);
  t.op("count", &UiProbe::count);
  t.op("ping", &UiProbe::ping);
}

void GuiProbe::onFrame() {
  if (drawInFrame) Gui::label(rectOf(where), "from onFrame");
}

void GuiProbe::onGui() {
  Gui::label(rectOf(where), text);
  // A width of 0 stops the test before Gui::button runs, so no button is drawn.
  if (buttonAt.z > 0 && Gui::button(rectOf(buttonAt), "press")) ++clicks;
}

void GuiProbe::describe(TypeInfo<GuiProbe>& t) {
  t.field("text", &GuiProbe::text);
  t.field("where", &GuiProbe::where);
  t.field("buttonAt", &GuiProbe::buttonAt);
  t.field("drawInFrame", &GuiProbe::drawInFrame);
}

SEA_REGISTER(UiProbe);
SEA_REGISTER(GuiProbe);

}  // namespace sea
