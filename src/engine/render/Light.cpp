// Lights and the list of those that shine.
#include "engine/render/RenderService.h"
#include "platform/camera.h"

namespace sea {

// Lights add themselves to the render service's list when enabled and leave it when disabled; the
// query walks that list, keeps those active and enabled at the moment and returns plain pointers
// that do not own them.
std::vector<Light*> Light::allLights() {
  std::vector<Light*> out;
  for (Light* l : renderService().lights())
    if (l->isActiveAndEnabled()) out.push_back(l);
  return out;
}

void Light::onEnable() { renderService().add(*this); }
void Light::onDisable() { renderService().remove(*this); }

void Light::inspect(Value& out) const {
  out.set("intensity", intensity);
  out.set("range", range);
}

void Light::describe(TypeInfo<Light>& t) {
  t.field("type", &Light::type);
  t.field("color", &Light::color);
  t.field("intensity", &Light::intensity);
  t.field("range", &Light::range);
  t.field("spotAngle", &Light::spotAngle);
  t.field("shadows", &Light::shadows);
}

SEA_REGISTER(Light);

}  // namespace sea
