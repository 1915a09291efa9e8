// What other screens open of the altar screens, declared without the screens' own headers: the
// lobby and the screens below it call these without including the altar screens (whose sources
// include the screens they open), so no circle of includes runs through the folders. Each is
// defined in the opened screen's own source.
#pragma once

#include <cstdint>

// The altar (UIAltarMain::Open).
void OpenAltarMain();
// The open altar's list redrawn (UIAltarPopup::SetScrollViewUpdateItem); nothing when it is closed.
void RefreshAltarList();
// The spell altar on a tab (UIAltar_Spell::Open): 0 synthesis, 1 extraction, 2 disassembly.
void OpenAltarSpell(int32_t tab);
