// The inventory window (see InventoryWindow.h).
#include "kits/survival/InventoryWindow.h"

#include <algorithm>

#include "kits/survival/HudMessage.h"
#include "kits/survival/SlotView.h"
#include "platform/input.h"

namespace sea {

// Turns clicks and key presses into stack moves between two containers and repaints the slots
// while the window is open. Both containers share one run of slot numbers, the grid's first and
// the hotbar's after it, which slotAt turns back into a container and an index. Clicks, Return and
// the digit keys all end in move, which leaves the work to moveStack and shows its refusals;
// taken_ and cursor_ carry the selection between frames.
SlotAt InventoryWindow::slotAt(int slot) {
  InventoryController* inventory = m_Inventory.get();
  const int inInventory = int(m_InventorySlots.size());
  if (!inventory || slot < 0 || slot >= slotCount()) return {};
  // With 24 grid slots and 8 hotbar slots, 23 is the grid's last and 24 becomes hotbar index 0.
  if (slot < inInventory) return {inventory->GetContainerWithName("Inventory"), slot};
  return {inventory->GetContainerWithName("Hotbar"), slot - inInventory};
}

void InventoryWindow::Toggle() {
  if (!m_Window) return;
  const bool open = !m_Window->activeSelf();
  m_Window->setActive(open);
  if (m_CraftingWindow) m_CraftingWindow->setActive(open);
  // A stack taken up has not left its slot, so forgetting it on opening or closing loses nothing.
  taken_ = -1;
}

void InventoryWindow::move(int from, int to) {
  std::string why;
  if (moveStack(slotAt(from), slotAt(to), why) == MoveResult::Refused) HudMessage::Show(why);
}

void InventoryWindow::PressSlot(int slot) {
  if (slot < 0 || slot >= slotCount()) return;
  cursor_ = slot;
  if (taken_ < 0) {
    ItemHolder* holder = slotAt(slot).holder();
    if (holder && holder->HasItem()) taken_ = slot;
    return;
  }
  // Pressing the taken slot again makes source and target the same, which moveStack answers with
  // Nothing; the selection ends either way, even after a refusal.
  move(taken_, slot);
  taken_ = -1;
}

void InventoryWindow::PutInHotbar(int hotbarSlot) {
  if (hotbarSlot < 0 || hotbarSlot >= int(m_HotbarSlots.size())) return;
  const int from = taken_ >= 0 ? taken_ : cursor_;
  move(from, int(m_InventorySlots.size()) + hotbarSlot);
  taken_ = -1;
}

int InventoryWindow::stepFrom(int slot, int dx, int dy) const {
  const int inInventory = int(m_InventorySlots.size()), inHotbar = int(m_HotbarSlots.size());
  const int columns = std::max(m_Columns, 1);
  const int lastRow = std::max(inInventory - columns, 0);
  if (slot < inInventory) {
    const int column = slot % columns;
    // With 24 slots in 6 columns, down from 14 leads to 20, and down from 20 (column 2) to 26 in
    // the hotbar.
    if (dy > 0) return slot + columns < inInventory ? slot + columns : inHotbar > 0 ? inInventory + column : slot;
    if (dy < 0) return slot >= columns ? slot - columns : slot;
    // Left and right run through the grid as one line, so right from 5 goes to 6 in the next row.
    return std::clamp(slot + dx, 0, inInventory - 1);
  }
  // The hotbar is the row below the grid's last.
  const int k = slot - inInventory;
  // Up from slot 31 has k = 7, cut to column 5, and lands on 18 + 5 = 23.
  if (dy < 0) return inInventory > 0 ? lastRow + std::min(k, columns - 1) : slot;
  return dy > 0 ? slot : inInventory + std::clamp(k + dx, 0, inHotbar - 1);
}

void InventoryWindow::keys() {
  if (slotCount() == 0) return;
  const int dx = int(Input::keyDown(KeyCode::RightArrow)) - int(Input::keyDown(KeyCode::LeftArrow));
  const int dy = int(Input::keyDown(KeyCode::DownArrow)) - int(Input::keyDown(KeyCode::UpArrow));
  if (dx || dy) cursor_ = stepFrom(std::clamp(cursor_, 0, slotCount() - 1), dx, dy);
  if (Input::keyDown(KeyCode::Return) || Input::keyDown(KeyCode::E)) PressSlot(cursor_);
  for (int i = 0; i < int(m_HotbarSlots.size()) && i < 9; ++i)
    if (Input::keyDown(KeyCode(int(KeyCode::Alpha1) + i))) PutInHotbar(i);
}

void InventoryWindow::show() {
  for (int slot = 0; slot < slotCount(); ++slot) {
    const bool inInventory = slot < int(m_InventorySlots.size());
    const Ref<SceneObject>& view = inInventory ? m_InventorySlots[size_t(slot)]
                                               : m_HotbarSlots[size_t(slot) - m_InventorySlots.size()];
    ItemHolder* holder = slotAt(slot).holder();
    if (!view || !holder) continue;
    // The taken colour wins when the cursor rests on the same slot.
    const Color tile = slot == taken_ ? m_TakenColor : slot == cursor_ ? m_CursorColor : m_SlotColor;
    showSlot(*view, *holder, tile);
  }
}

void InventoryWindow::onFrame() {
  if (Input::buttonDown("Inventory")) Toggle();
  // Toggle comes first, so the window is painted in the frame it opens.
  if (!IsOpen()) return;
  keys();
  show();
}

void InventoryWindow::describe(TypeInfo<InventoryWindow>& t) {
  t.field("m_Window", &InventoryWindow::m_Window);
  t.field("m_CraftingWindow", &InventoryWindow::m_CraftingWindow);
  t.field("m_Inventory", &InventoryWindow::m_Inventory);
  t.field("m_InventorySlots", &InventoryWindow::m_InventorySlots);
  t.field("m_HotbarSlots", &InventoryWindow::m_HotbarSlots);
  t.field("m_Columns", &InventoryWindow::m_Columns);
  t.field("m_SlotColor", &InventoryWindow::m_SlotColor);
  t.field("m_TakenColor", &InventoryWindow::m_TakenColor);
  t.field("m_CursorColor", &InventoryWindow::m_CursorColor);
  t.op("Toggle", &InventoryWindow::Toggle);
  t.op("PressSlot", &InventoryWindow::PressSlot);
  t.op("PutInHotbar", &InventoryWindow::PutInHotbar);
  t.op("Taken", &InventoryWindow::TakenSlot);
}

SEA_REGISTER(InventoryWindow);

}  // namespace sea
