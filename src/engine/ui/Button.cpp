// Button: its fields, presses and what the driver sees of it.
#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "engine/ui/Bindings.h"
#include "platform/ui.h"

namespace sea {

// A press plays the click sound if there is one, then runs the bound operations, then calls the
// listeners, each under the world's guard. A button that is not interactable, or not active and
// enabled, returns false before any of this happens.
bool Button::press() {
  if (!interactable || !isActiveAndEnabled()) return false;
  if (clickSound) AudioSource::playClip(clickSound);
  runBindings(*this, "click", onClick);
  World& world = Engine::current().world();
  for (auto& listener : listeners_.snapshot()) world.guard(*this, "click listener", [&] { listener(); });
  return true;
}

void Button::inspect(Value& out) const { out.set("interactable", interactable); }

void Button::describe(TypeInfo<Button>& t) {
  t.field("interactable", &Button::interactable);
  t.field("onClick", &Button::onClick);
  t.field("disabledColor", &Button::disabledColor);
  t.field("clickSound", &Button::clickSound);
  t.op("press", &Button::press);
}

SEA_REGISTER(Button);

}  // namespace sea
