// How one item slot looks on screen, in the hotbar of the HUD and in the
// inventory window alike: the slot object's image is its tile (tinted to say
// whether it is in hand, taken up or under the keyboard), its children
// "Icon" (a RawImage), "Name" and "Count" (texts) show the item.
#pragma once

#include "kits/survival/ItemHolder.h"

namespace sea {

// The item shown by `holder` (none: an empty slot) on `slot`, tinted `tile`.
void showSlot(SceneObject& slot, const ItemHolder& holder, Color tile);

}  // namespace sea
