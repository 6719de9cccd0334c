// The scrolling water texture.
#include "environment/WaterScroller.h"

#include "platform/render.h"

namespace sea {

// Derives the offset from total game time rather than summing frames: at 10 s and speed 0.1 it is
// (0.1, 1). The depth flag is OR-ed in every frame, which keeps the camera's other modes.
void WaterScroller::onFrame() {
  auto* renderer = getComponent<Renderer>();
  if (!renderer || !renderer->sharedMaterial()) return;
  Material& material = renderer->material();
  if (material.isShaderSupported())
    if (Camera* camera = Camera::main()) camera->depthTextureMode |= DepthTextureMode::Depth;
  const float t = Time::time();
  material.setTextureOffset("_MainTex", {t * scrollSpeed / 10, t * scrollSpeed});
}

void WaterScroller::describe(TypeInfo<WaterScroller>& t) { t.field("scrollSpeed", &WaterScroller::scrollSpeed); }

SEA_REGISTER(WaterScroller);

}  // namespace sea
