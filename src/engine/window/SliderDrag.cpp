// Finding and moving the slider under the pointer.
#include "engine/window/SliderDrag.h"

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "platform/scene.h"

namespace sea {

namespace {

// The top-most active slider whose rectangle holds the point (last drawn wins).
Slider* sliderAt(Vec2 point) {
  Slider* found = nullptr;
  for (SceneObject* o : Engine::current().world().allObjects(false)) {
    Slider* s = o->getComponent<Slider>();
    if (!s || !s->isActiveAndEnabled()) continue;
    if (auto r = ui::screenRect(*o); r && r->contains(point)) found = s;
  }
  return found;
}

void setFrom(Slider& s, Vec2 point) {
  auto r = ui::screenRect(s.object());
  if (!r || r->width <= 0) return;
  float t = clamp01((point.x - r->x) / r->width);
  s.setValue(s.minValue() + (s.maxValue() - s.minValue()) * t);
}

}  // namespace

void SliderDrag::begin(Vec2 point) {
  Slider* s = sliderAt(point);
  held_ = s;
  if (s) setFrom(*s, point);
}

void SliderDrag::move(Vec2 point) {
  if (Slider* s = held_.get(); s && s->isActiveAndEnabled()) setFrom(*s, point);
}

}  // namespace sea
