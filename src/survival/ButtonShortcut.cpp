// A key that presses an on-screen button (see ButtonShortcut.h).
#include "survival/ButtonShortcut.h"

#include "platform/input.h"
#include "platform/ui.h"

namespace sea {

void ButtonShortcut::onEnable() { shownAt_ = Time::frameCount(); }

void ButtonShortcut::onFrame() {
  if (m_Button.empty() || Time::frameCount() == shownAt_ || !Input::buttonDown(m_Button)) return;
  if (auto* button = getComponent<Button>()) button->press();
}

void ButtonShortcut::describe(TypeInfo<ButtonShortcut>& t) { t.field("m_Button", &ButtonShortcut::m_Button); }

SEA_REGISTER(ButtonShortcut);

}  // namespace sea
