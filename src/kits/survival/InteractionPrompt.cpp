// The look's prompt (see InteractionPrompt.h).
#include "kits/survival/InteractionPrompt.h"

#include "kits/survival/World.h"

namespace sea {

void InteractionPrompt::onCreate() {
  if (!m_Text) m_Text = getComponent<Text>();
}

void InteractionPrompt::onFrame() {
  if (!m_Text) return;
  std::string said;
  const MaybeRaycast& look = m_Player ? m_Player->RaycastData.Get() : MaybeRaycast();
  const Interactable* thing = look && look->IsInteractive ? look->InteractableObject.get() : nullptr;
  if (thing && !thing->m_InteractionText.empty()) {
    said = m_Format;
    if (auto at = said.find("{0}"); at != std::string::npos) said.replace(at, 3, thing->m_InteractionText);
  }
  m_Text->text = said;
}

void InteractionPrompt::describe(TypeInfo<InteractionPrompt>& t) {
  t.field("m_Player", &InteractionPrompt::m_Player);
  t.field("m_Text", &InteractionPrompt::m_Text);
  t.field("m_Format", &InteractionPrompt::m_Format);
}

SEA_REGISTER(InteractionPrompt);

}  // namespace sea
