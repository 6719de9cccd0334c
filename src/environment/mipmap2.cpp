// The surface textures' mip-map bias.
#include "environment/mipmap2.h"

#include "platform/render.h"

namespace sea {

// Walks the shared materials once at start and writes the bias to the textures themselves, so
// other materials using the same textures are affected too. A texture met twice just gets the same
// value again.
void mipmap2::onStart() {
  auto* renderer = getComponent<Renderer>();
  if (!renderer) return;
  for (const MaterialPtr& material : renderer->sharedMaterials) {
    if (!material) continue;
    TexturePtr main = material->mainTexture(), bump = material->getTexture("_BumpMap");
    if (!main || !bump) continue;
    main->mipMapBias = mipmap;
    bump->mipMapBias = mipmap;
    material->setTexture("_BumpMap", bump);
  }
}

void mipmap2::describe(TypeInfo<mipmap2>& t) { t.field("mipmap", &mipmap2::mipmap); }

SEA_REGISTER(mipmap2);

}  // namespace sea
