// Text: its fields and what the driver sees of it.
#include "platform/ui.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiService.h"

namespace sea {

// "shown": the text as drawn, where the player's language shows it otherwise.
void Text::inspect(Value& out) const {
  out.set("text", text);
  if (Engine* engine = Engine::currentOrNull()) {
    std::string shown = engine->ui().texts().shown(text);
    if (shown != text) out.set("shown", shown);
  }
}

void Text::describe(TypeInfo<Text>& t) {
  t.field("text", &Text::text);
  t.field("fontSize", &Text::fontSize);
  t.field("color", &Text::color);
  t.field("alignment", &Text::alignment);
  t.field("raycastTarget", &Text::raycastTarget);
}

SEA_REGISTER(Text);

}  // namespace sea
