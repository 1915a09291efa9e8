// The inventory's checks that every claim runs first, declared apart from the inventory's
// screens so that a screen below them (the lobby's mail and chat rows, a reward popup) calls them
// without including the inventory, whose sources include the screens they open. Defined in
// InventoryScreens.cpp.
#pragma once

#include <cstdint>

namespace CFunc {
// The used inventory slots: the coins held (eight kinds), every item record except empty boxes,
// and every unworn equipment item.
int32_t GetIvenCount();
// True (stop) when the inventory is full, after its prompt: a one-button box while the inventory
// is open, else a yes/no box whose yes goes to the inventory.
bool GoTo_InventoryCheck();
// Closes every popup and opens the inventory.
void Goto_Inventory();
}  // namespace CFunc
