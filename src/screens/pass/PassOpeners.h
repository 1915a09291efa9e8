// What other screens open of the pass screens, declared without the screens' own headers: the lobby
// and the screens below it call these without including the pass screens (whose sources include the
// screens they open), so no circle of includes runs through the folders. Each is defined in the
// opened screen's own source.
#pragma once

#include <cstdint>

#include "enums/EnumDecls.h"

// The season pass of a type (UISeasonPassPopup::SetActive).
void OpenSeasonPass(EUtil::SeasonPassType type);
// The level pass of a type (UILevelPassPopup::SetActive).
void OpenLevelPass(int32_t passType);
