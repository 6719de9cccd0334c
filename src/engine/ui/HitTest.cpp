// Which button a point on the screen reaches, and clicking there.
#include "engine/ui/HitTest.h"

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "engine/input/InputService.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiService.h"
#include "platform/camera.h"
#include "platform/ui.h"

namespace sea {

namespace {

// True when a click on `obj` stops there (or at a button above it).
bool takesClicks(const SceneObject& obj) {
  for (const auto& c : obj.components()) {
    if (!c->enabled()) continue;
    if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->raycastTarget) return true;
    if (auto* text = dynamic_cast<const Text*>(c.get()); text && text->raycastTarget) return true;
    if (dynamic_cast<const Button*>(c.get())) return true;
  }
  return false;
}

// Walks `obj`'s active subtree in drawing order; `top` ends as the last
// object drawn there that takes clicks at `point`.
void findTop(SceneObject& obj, const Rect& units, float scale, Vec2 point, SceneObject*& top) {
  if (takesClicks(obj) && toScreen(units, scale).contains(point)) top = &obj;
  for (size_t i = 0; i < obj.childCount(); ++i) {
    SceneObject& child = *obj.child(i);
    if (child.activeInHierarchy())
      findTop(child, placeInParent(child, units), scale, point, top);
  }
}

}  // namespace

SceneObject* topClickTaker(Vec2 screenPoint) {
  SceneObject* top = nullptr;
  for (Canvas* canvas : drawnCanvases(Engine::current().world())) {
    CanvasFrame frame = frameOf(*canvas);
    findTop(canvas->object(), frame.units, frame.scale, screenPoint, top);
  }
  return top;
}

Button* buttonTakingClicksOn(SceneObject& taker) {
  for (SceneObject* o = &taker; o; o = o->parent())
    for (Button* b : o->getComponents<Button>())
      if (b->enabled()) return b;
  return nullptr;
}

Button* ui::hitTest(Vec2 screenPoint) {
  SceneObject* top = topClickTaker(screenPoint);
  Button* button = top ? buttonTakingClicksOn(*top) : nullptr;
  return button && button->interactable ? button : nullptr;
}

bool ui::clickAt(Vec2 screenPoint) {
  // A locked pointer points at nothing on the screen.
  if (Engine::current().input().cursorLocked()) return false;
  Engine::current().ui().queueGuiClick(screenPoint, Camera::screenSize());
  Button* button = hitTest(screenPoint);
  return button && button->press();
}

}  // namespace sea
