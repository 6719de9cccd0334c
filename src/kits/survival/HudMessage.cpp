// The HUD's message line (see HudMessage.h).
#include "kits/survival/HudMessage.h"

namespace sea {

// Writes a text on the first active message line and lets it expire: Say restarts the line's
// timer, and each frame adds unscaled time until m_Duration is reached and the text is cleared. An
// empty text marks an idle line.
void HudMessage::Show(const std::string& text) {
  log("HUD: " + text);
  for (HudMessage* line : findAll<HudMessage>())
    if (line->isActiveAndEnabled()) {
      line->Say(text);
      return;
    }
}

void HudMessage::Say(const std::string& text) {
  if (!m_Text) return;
  m_Text->text = text;
  // A replacement text gets the full duration, even if the old one was about to expire.
  shownFor_ = 0;
}

void HudMessage::onCreate() {
  if (!m_Text) m_Text = getComponent<Text>();
}

void HudMessage::onFrame() {
  if (!m_Text || m_Text->text.empty()) return;
  shownFor_ += Time::unscaledDeltaTime();
  if (shownFor_ >= m_Duration) m_Text->text.clear();
}

void HudMessage::describe(TypeInfo<HudMessage>& t) {
  t.field("m_Text", &HudMessage::m_Text);
  t.field("m_Duration", &HudMessage::m_Duration);
  t.op("Say", &HudMessage::Say);
}

SEA_REGISTER(HudMessage);

}  // namespace sea
