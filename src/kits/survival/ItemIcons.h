// Item icons: one picture of every item of the item database, in a grid on
// a texture that a camera films (the icon studio: each item's model in its
// cell, in the order of content/items.json, row by row from the top left).
// `ItemIconAtlas` names the texture and the grid; `showItemIcon` lays an
// item's cell on the RawImage of an icon object, or clears it.
#pragma once

#include "kits/survival/Items.h"

namespace sea {

class ItemIconAtlas : public Script {
 public:
  std::string m_Texture = "itemIcons";  // the studio camera's target texture
  int m_Columns = 7;
  int m_Rows = 4;

  // The part of the texture that shows the item (x, y, width, height, y up);
  // nothing (zero size) for an item beyond the grid.
  Vec4 CellOf(int itemIndex) const;
  static void describe(TypeInfo<ItemIconAtlas>& t);
};

// Shows `item`'s icon on the RawImage of `icon` (none: shows nothing). The
// atlas is the scene's first; without one, or without a RawImage, nothing changes.
void showItemIcon(SceneObject& icon, const ItemData* item);

}  // namespace sea
