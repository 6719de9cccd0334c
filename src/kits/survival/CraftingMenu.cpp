// The crafting window's category selection.
#include "kits/survival/CraftingMenu.h"

#include "platform/scenes.h"
#include "platform/ui_layout.h"

namespace sea {

// Collects the categories and listens to them before onStart uses the list. A category switched
// off at this moment is left out and stays unheard when switched on later.
void CraftingMenu::onCreate() {
  m_Categories.clear();
  // Active children: switched on themselves and all the way up to the window
  // (the window's own flag may still be settling while it is being created).
  auto switchedOn = [this](const SceneObject* o) {
    // Climbs from the category to the menu and stops there, so the menu's own flag is not read.
    // Running out of parents gives null and counts as off.
    for (; o && o != &object(); o = o->parent())
      if (!o->activeSelf()) return false;
    return o != nullptr;
  };
  for (CraftingCategory* c : object().getComponentsInChildren<CraftingCategory>(true))
    if (&c->object() != &object() && switchedOn(&c->object())) m_Categories.push_back(c);
  if (m_Categories.empty()) {
    logWarning("No categories were found as children, this menu is useless!");
    return;
  }
  for (const Ref<CraftingCategory>& c : m_Categories)
    c->Selected.AddListener([this, token = lifeToken()](CraftingCategory& selected) {
      if (!token.expired()) On_CategorySelected(selected);
    });
}

void CraftingMenu::onStart() {
  if (m_SelectionHighlight && !m_Categories.empty()) {
    // The highlight becomes a sibling of the categories, so a layout copied from one of them means
    // the same place. It stays hidden until something is selected.
    SceneObject& highlight = instantiate(*m_SelectionHighlight, m_Categories.front()->object().parent());
    highlight.transform().setLocalScale(Vec3::one());
    highlight.setActive(false);
    m_SpawnedBackground = &highlight;
  }
  // Comes after the highlight is made, because On_CategorySelected places it.
  if (m_FirstSelected) {
    SelectedCategory.Set(m_FirstSelected);
    On_CategorySelected(*m_FirstSelected);
  }
}

// Both a click and the first selection pass through here. The highlight and the name are optional,
// and each is skipped when unset.
void CraftingMenu::On_CategorySelected(CraftingCategory& category) {
  if (m_SelectionHighlight && m_SpawnedBackground) {
    SceneObject& highlight = *m_SpawnedBackground;
    if (!highlight.activeSelf()) highlight.setActive(true);
    if (highlight.transform().siblingIndex() != 0) highlight.transform().setAsFirstSibling();
    highlight.transform().setPosition(category.transform().position());
    // On a canvas the place is the layout's: the highlight takes the category's.
    auto* from = category.getComponent<RectLayout>();
    auto* to = highlight.getComponent<RectLayout>();
    // Copied only when both have a layout. The size is not copied, so the highlight keeps its own.
    if (from && to) {
      to->anchorMin = from->anchorMin;
      to->anchorMax = from->anchorMax;
      to->pivot = from->pivot;
      to->anchoredPosition = from->anchoredPosition;
    }
  }
  if (m_CategoryName) m_CategoryName->text = category.m_DisplayName;
  // Set last, so that after a click the listeners, such as the recipe list, run with the highlight
  // and name already updated.
  SelectedCategory.Set(&category);
}

void CraftingMenu::describe(TypeInfo<CraftingMenu>& t) {
  t.field("m_FirstSelected", &CraftingMenu::m_FirstSelected);
  t.field("m_SelectionHighlight", &CraftingMenu::m_SelectionHighlight);
  t.field("m_CategoryName", &CraftingMenu::m_CategoryName);
}

SEA_REGISTER(CraftingMenu);

}  // namespace sea
