// The look's prompt (see InteractionPrompt.h).
#include "kits/survival/InteractionPrompt.h"

#include "kits/survival/World.h"

namespace sea {

// Rebuilds the prompt each frame from the player's current raycast result and keeps no state of
// its own, so a look that leaves the object clears the text on the next update.
void InteractionPrompt::onCreate() {
  if (!m_Text) m_Text = getComponent<Text>();
}

void InteractionPrompt::onFrame() {
  if (!m_Text) return;
  // Without a player an empty result stands in; the const reference keeps the temporary alive
  // until the function ends.
  const MaybeRaycast& look = m_Player ? m_Player->RaycastData.Get() : MaybeRaycast();
  const Interactable* thing = look && look->IsInteractive ? look->InteractableObject.get() : nullptr;
  const bool says = thing && !thing->m_InteractionText.empty();
  m_Text->text = says ? m_Key + thing->m_InteractionText : std::string();
}

void InteractionPrompt::describe(TypeInfo<InteractionPrompt>& t) {
  t.field("m_Player", &InteractionPrompt::m_Player);
  t.field("m_Text", &InteractionPrompt::m_Text);
  t.field("m_Key", &InteractionPrompt::m_Key);
}

SEA_REGISTER(InteractionPrompt);

}  // namespace sea
