// Text: its fields and what the driver sees of it.
#include "platform/ui.h"

namespace sea {

void Text::inspect(Value& out) const { out.set("text", text); }

void Text::describe(TypeInfo<Text>& t) {
  t.field("text", &Text::text);
  t.field("fontSize", &Text::fontSize);
  t.field("color", &Text::color);
  t.field("alignment", &Text::alignment);
  t.field("raycastTarget", &Text::raycastTarget);
}

SEA_REGISTER(Text);

}  // namespace sea
