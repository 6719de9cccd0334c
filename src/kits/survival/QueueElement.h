// One entry of the crafting queue: takes the materials of the whole request
// when it is made, then crafts the items one at a time against the recipe's
// duration (game time) with a countdown text "{0}s (x{1})" and a progress
// bar, puts each finished item into the inventory and, when cancelled,
// gives back the materials of every item not yet finished.
#pragma once

#include <memory>
#include <string>

#include "kits/survival/Crafting.h"
#include "platform/ui.h"

namespace sea {

class QueueElement : public Script {
 public:
  Message<QueueElement&> Cancel;
  Message<> Complete;

  Ref<Image> m_Icon;
  Ref<Text> m_RemainedTime;
  Ref<Image> m_ProgressBar;
  CraftData m_CraftData;
  std::shared_ptr<const ItemData> m_Result;
  Ref<InventoryController> m_Inventory;
  int m_AmountToCraftRemained = 0;
  bool m_Initialized = false;

  // Pays the whole request; a second call is ignored.
  void Initialize(const CraftData& craftData, InventoryController& inventory);
  // Starts the crafting routine once initialised (and only once).
  void StartCrafting();
  // Gives back the unfinished items' materials and removes the element; an
  // element that has completed or been cancelled already is left alone.
  void CancelCrafting();
  bool IsCrafting() const { return crafting_; }
  // Routines end with their object's activity: crafting interrupted by a
  // hidden HUD starts the item in progress over when it shows again.
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  bool IsOver() const { return over_; }

  static std::string CountdownText(int seconds, int remaining);
  static void describe(TypeInfo<QueueElement>& t);

 private:
  Routine C_Update(CraftData craftData, Ref<InventoryController> inventory);
  void show(int seconds, float fill);
  bool crafting_ = false;
  bool interrupted_ = false;
  bool over_ = false;  // Complete or Cancel sent; the object is on its way out
};

}  // namespace sea
