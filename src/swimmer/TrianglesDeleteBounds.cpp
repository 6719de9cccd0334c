// Marker boxes for hiding body triangles.
#include "swimmer/TrianglesDeleteBounds.h"

namespace sea {

void TrianglesDeleteBounds::measure() { bounds = Bounds(transform().position(), transform().localScale()); }

void TrianglesDeleteBounds::describe(TypeInfo<TrianglesDeleteBounds>& t) {
  t.field("drawBounds", &TrianglesDeleteBounds::drawBounds);
}

SEA_REGISTER(TrianglesDeleteBounds);

}  // namespace sea
