// Steering from the on-screen wheel, arrows and tilt.
#include "engine/window/OnScreenControls.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "engine/render/RenderService.h"
#include "engine/window/SdlInput.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sea {

// Turns the pointer's place into the Horizontal axis while the left button is held. The first
// enabled wheel or arrow image under the pointer, in the order of allObjects, sets the axis and
// ends the poll. Failing that, a shown "Tilt" object lets the pointer steer from the screen's
// middle, unless ui::hitTest finds a button there.
void OnScreenControls::poll(RawInput& into) {
  if (!mouse_.leftHeld() || !mouse_.pointer()) return;
  Vec2 p = *mouse_.pointer();
  Engine& engine = Engine::current();
  bool tiltShown = false;
  for (SceneObject* o : engine.world().allObjects(false)) {
    if (o->name() == "Tilt" && ui::screenRect(*o)) tiltShown = true;
    Image* image = o->getComponent<Image>();
    if (!image || !image->enabled()) continue;
    const std::string& sprite = image->sprite;
    if (sprite != "steeringWheel" && sprite != "arrowLeft" && sprite != "arrowRight") continue;
    std::optional<Rect> r = ui::screenRect(*o);
    if (!r || !r->contains(p)) continue;
    // On a wheel 200 wide starting at x = 100, a pointer at 250 gives 150 / 200 * 2 - 1 = 0.5.
    float steer = sprite == "arrowLeft" ? -1 : sprite == "arrowRight" ? 1 : (p.x - r->x) / r->width * 2 - 1;
    into.holdNamed("Horizontal", std::clamp(steer, -1.0f, 1.0f));
    return;
  }
  if (tiltShown && !ui::hitTest(p)) {
    float half = engine.render().screenSize().x * 0.5f;
    into.holdNamed("Horizontal", std::clamp((p.x - half) / half, -1.0f, 1.0f));
  }
}

}  // namespace sea
