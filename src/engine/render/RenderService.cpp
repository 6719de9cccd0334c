// The render service of an engine and the look-ups scripts reach it by.
#include "engine/render/RenderService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/scenes.h"

namespace sea {

// Builds one engine's mesh, texture and material libraries and forwards the static look-ups by
// name to whichever engine is current. Members are built in the order they are declared, so
// textures_ must stay above materials_, which is handed a reference to it. Scene settings can be
// reset on their own; the lists of live components, the screen size and the libraries are left as
// they are.
RenderService::RenderService(Engine& engine)
    : meshes_(engine.config().contentDir, engine.log()),
      textures_(engine.config().contentDir, engine.log()),
      materials_(textures_) {}

void RenderService::resetSceneSettings() {
  look_ = RenderLook{};
  sun_ = nullptr;
}

void RenderService::recordTrails() {
  for (TrailRenderer* t : trails_) t->record();
}

void RenderService::setRenderScale(float scale) {
  // std::clamp would let NaN through, so a non-finite scale becomes 1.
  renderScale_ = std::isfinite(scale) ? std::clamp(scale, 0.5f, 1.0f) : 1.0f;
}

void RenderService::setScreenSize(Vec2 pixels) {
  // A size under one pixel on either axis leaves the previous size in place.
  if (pixels.x >= 1 && pixels.y >= 1) screenSize_ = pixels;
}

RenderService& renderService() { return Engine::current().render(); }

MeshPtr Meshes::find(std::string_view name, std::string& why) { return renderService().meshes().find(name, why); }

std::vector<std::string> Meshes::names() { return renderService().meshes().names(); }

bool Meshes::add(std::string_view name, Maker maker) { return MeshLibrary::add(name, maker); }

TexturePtr Textures::find(std::string_view name, std::string& why) {
  return renderService().textures().find(name, why);
}

MaterialPtr Materials::find(std::string_view name, std::string& why) {
  return renderService().materials().find(name, why);
}

}  // namespace sea
