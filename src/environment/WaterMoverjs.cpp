// The sideways-sliding water texture.
#include "environment/WaterMoverjs.h"

#include "platform/render.h"

namespace sea {

// Adds up frame times into `offset`, so a change of speed alters the pace without a jump. At speed
// 50, a frame of 0.02 s adds 50 * 0.02 / 10 = 0.1.
void WaterMoverjs::onFrame() {
  offset += Time::deltaTime() * scrollSpeed / 10;
  if (auto* renderer = getComponent<Renderer>(); renderer && renderer->sharedMaterial())
    renderer->material().setTextureOffset("_MainTex", {offset, 180});
}

void WaterMoverjs::describe(TypeInfo<WaterMoverjs>& t) {
  t.field("scrollSpeed", &WaterMoverjs::scrollSpeed);
  t.field("offset", &WaterMoverjs::offset);
}

SEA_REGISTER(WaterMoverjs);

}  // namespace sea
