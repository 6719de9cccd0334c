// Texture repeat from the object's size.
#include "environment/FixedTiling.h"

#include "platform/render.h"

namespace sea {

void FixedTiling::onStart() {
  auto* renderer = getComponent<Renderer>();
  MaterialPtr material = renderer ? renderer->sharedMaterial() : nullptr;
  // Without a renderer or a material nothing is written.
  if (!material) return;
  const Vec3 size = transform().localScale();
  // At the default tileScale of 0.1, a local scale of 20 by 5 gives 2 by 0.5 repeats.
  material->setMainTextureScale({size.x * tileScale, size.y * tileScale});
}

void FixedTiling::describe(TypeInfo<FixedTiling>& t) { t.field("tileScale", &FixedTiling::tileScale); }

SEA_REGISTER(FixedTiling);

}  // namespace sea
