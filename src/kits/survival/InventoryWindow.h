// The inventory window ("Inventory": Tab or I; the crafting window opens
// beside it): the slots of the "Inventory" and "Hotbar" containers, each
// with its item's icon, name and count. With the mouse: a click on a slot
// takes its stack up, a click on another puts it there (survival/ItemMoves.h:
// into an empty slot, onto the same item, or in exchange); a click on the
// slot taken up puts it back. With the keys: the arrows move the keyboard's
// slot, Return or E takes up and puts down there, and 1 … 8 put the stack
// taken up (or else the one under the keyboard's slot) into that hotbar
// slot. A refused move says why on the HUD and leaves both slots as they were.
#pragma once

#include <vector>

#include "kits/survival/ItemMoves.h"
#include "platform/ui.h"

namespace sea {

class InventoryWindow : public Script {
 public:
  Ref<SceneObject> m_Window;          // shown and hidden
  Ref<SceneObject> m_CraftingWindow;  // shown and hidden with it
  Ref<InventoryController> m_Inventory;
  std::vector<Ref<SceneObject>> m_InventorySlots;  // the window's slot objects, one per container slot
  std::vector<Ref<SceneObject>> m_HotbarSlots;
  int m_Columns = 6;                               // of the inventory's grid, for the arrow keys
  Color m_SlotColor{0.1f, 0.25f, 0.4f, 0.9f};
  Color m_TakenColor{0.95f, 0.75f, 0.2f, 0.95f};
  Color m_CursorColor{0.35f, 0.6f, 0.85f, 0.95f};

  void onFrame() override;
  void Toggle();
  bool IsOpen() const { return m_Window && m_Window->activeSelf(); }
  // Slot 0 … 23: the inventory's, then 24 … 31: the hotbar's (a click on its button).
  void PressSlot(int slot);
  // Puts the stack taken up, or else the one under the keyboard's slot, into hotbar slot `hotbarSlot`.
  void PutInHotbar(int hotbarSlot);
  int TakenSlot() { return taken_; }
  static void describe(TypeInfo<InventoryWindow>& t);

 private:
  SlotAt slotAt(int slot);
  int slotCount() const { return int(m_InventorySlots.size() + m_HotbarSlots.size()); }
  void move(int from, int to);
  // The slot the arrow keys lead to from `slot` (dx right, dy down).
  int stepFrom(int slot, int dx, int dy) const;
  void keys();
  void show();
  int taken_ = -1;   // the slot whose stack is taken up
  int cursor_ = 0;   // the keyboard's slot
};

}  // namespace sea
