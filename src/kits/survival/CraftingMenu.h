// The crafting window's category buttons as one selection: highlights the
// selected category, shows its display name and publishes the selection,
// from which the recipe list shows that category's recipes.
#pragma once

#include <vector>

#include "kits/survival/Crafting.h"
#include "platform/ui.h"

namespace sea {

class CraftingMenu : public Script {
 public:
  Observable<Ref<CraftingCategory>> SelectedCategory;
  Ref<CraftingCategory> m_FirstSelected;
  Ref<SceneObject> m_SelectionHighlight;  // template of the highlight
  Ref<Text> m_CategoryName;
  std::vector<Ref<CraftingCategory>> m_Categories;
  Ref<SceneObject> m_SpawnedBackground;

  void onCreate() override;
  void onStart() override;
  void On_CategorySelected(CraftingCategory& selectedCategory);

  static void describe(TypeInfo<CraftingMenu>& t);
};

}  // namespace sea
