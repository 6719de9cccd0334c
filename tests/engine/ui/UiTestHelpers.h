// Helpers for the UI tests: placing an object with a layout in one call,
// printing rectangles in failure messages, loading the menu fixture.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/scenes.h"
#include "platform/ui.h"
#include "support/SceneLookup.h"

namespace sea {

inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}

struct Placement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
};

// A new object under `parent` laid out as `p`.
inline SceneObject& placed(const char* name, SceneObject& parent, const Placement& p) {
  SceneObject& obj = createObject(name, &parent);
  auto& layout = obj.addComponent<RectLayout>();
  layout.anchorMin = p.anchorMin;
  layout.anchorMax = p.anchorMax;
  layout.pivot = p.pivot;
  layout.anchoredPosition = p.anchoredPosition;
  layout.sizeDelta = p.sizeDelta;
  return obj;
}

// A root canvas of constant pixel size.
inline SceneObject& pixelCanvas(const char* name, float scaleFactor = 1, int sortOrder = 0) {
  SceneObject& obj = createObject(name);
  auto& canvas = obj.addComponent<Canvas>();
  canvas.scaleFactor = scaleFactor;
  canvas.sortOrder = sortOrder;
  return obj;
}

inline Rect rectAt(const char* path) {
  return ui::screenRect(testing::findOrFail(path)).value();
}

}  // namespace sea
