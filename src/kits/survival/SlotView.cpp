// Showing an item slot (see SlotView.h).
#include "kits/survival/SlotView.h"

#include "kits/survival/ItemIcons.h"
#include "platform/ui.h"

namespace sea {

namespace {
// Fills a slot object from its holder: the tile colour, then the icon, name and count children.
// Parts the slot lacks are skipped, and an empty holder clears the texts, so a reused slot keeps
// no words from its previous item.
void setText(SceneObject& slot, std::string_view child, const std::string& words) {
  if (SceneObject* o = slot.findChild(child))
    if (auto* text = o->getComponent<Text>()) text->text = words;
}
}  // namespace

void showSlot(SceneObject& slot, const ItemHolder& holder, Color tile) {
  if (auto* image = slot.getComponent<Image>()) image->color = tile;
  const ItemInstance* item = holder.HasItem() ? holder.CurrentItem().get() : nullptr;
  if (SceneObject* icon = slot.findChild("Icon")) showItemIcon(*icon, item ? &item->Data() : nullptr);
  setText(slot, "Name", item ? item->Data().DisplayName : std::string());
  const int count = item ? item->CurrentInStack() : 0;
  // A single item shows no number; a stack of 5 shows ×5.
  setText(slot, "Count", count > 1 ? "×" + std::to_string(count) : std::string());
}

}  // namespace sea
