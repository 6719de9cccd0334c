// RawImage and UiMarks: a camera's picture in a rect and the marks a script
// lays over it.
#include "platform/ui.h"

namespace sea {

void RawImage::describe(TypeInfo<RawImage>& t) {
  t.field("texture", &RawImage::texture);
  t.field("uvRect", &RawImage::uvRect);
  t.field("color", &RawImage::color);
  t.field("inset", &RawImage::inset);
}

// The marks come from scripts every frame; a scene file gives none.
void UiMarks::describe(TypeInfo<UiMarks>&) {}

SEA_REGISTER(RawImage);
SEA_REGISTER(UiMarks);

}  // namespace sea
