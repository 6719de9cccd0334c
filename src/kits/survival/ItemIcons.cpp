// Item icons out of the icon studio's texture (see ItemIcons.h).
#include "kits/survival/ItemIcons.h"

#include "kits/survival/ScriptableSingleton.h"
#include "platform/ui.h"

namespace sea {

// Finds an item's position in the database by its id and lays the matching grid cell of the atlas
// texture on an icon's RawImage. A missing item, database or id gives position -1, for which
// CellOf returns a zero-sized rectangle.
Vec4 ItemIconAtlas::CellOf(int itemIndex) const {
  if (m_Columns < 1 || m_Rows < 1 || itemIndex < 0 || itemIndex >= m_Columns * m_Rows) return {};
  const float w = 1.0f / float(m_Columns), h = 1.0f / float(m_Rows);
  const int column = itemIndex % m_Columns, row = itemIndex / m_Columns;
  // Rows count from the top; texture coordinates run up.
  return {float(column) * w, 1 - float(row + 1) * h, w, h};
}

void ItemIconAtlas::describe(TypeInfo<ItemIconAtlas>& t) {
  t.field("m_Texture", &ItemIconAtlas::m_Texture);
  t.field("m_Columns", &ItemIconAtlas::m_Columns);
  t.field("m_Rows", &ItemIconAtlas::m_Rows);
}

void showItemIcon(SceneObject& icon, const ItemData* item) {
  auto* picture = icon.getComponent<RawImage>();
  const auto* atlas = findFirst<ItemIconAtlas>(true);
  if (!picture || !atlas) return;
  const ItemDatabase* db = ScriptableSingleton<ItemDatabase>::Instance();
  const int index = item && db ? db->IndexOf(item->Id) : -1;
  picture->texture = index >= 0 ? atlas->m_Texture : std::string();
  picture->uvRect = atlas->CellOf(index);
}

SEA_REGISTER(ItemIconAtlas);

}  // namespace sea
