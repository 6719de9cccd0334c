// A marker box for TrianglesDelete: centred on its object, as large as the
// object's local scale. Body triangles whose centre lies inside are removed.
#pragma once

#include "platform/bounds.h"
#include "platform/script.h"

namespace sea {

class TrianglesDeleteBounds : public Script {
 public:
  Bounds bounds;
  bool drawBounds = false;  // a white wire cube in a scene editor; the game draws nothing

  // Measures the box at creation too, so a deletion before the first frame finds it in place.
  void onCreate() override { measure(); }
  void onFrame() override { measure(); }
  void measure();
  static void describe(TypeInfo<TrianglesDeleteBounds>& t);
};

}  // namespace sea
