// What other screens open of the arena screens, declared without the screens' own headers: the
// lobby and the screens below it call these without including the arena screens (whose sources
// include the screens they open), so no circle of includes runs through the folders. Each is
// defined in the opened screen's own source.
#pragma once

#include <memory>

#include "enums/EnumDecls.h"

namespace qoDB {
class UserContentsInfo;
}

// The arena's hub (UIArena).
void OpenArena();
// The arena's entry list from a contents reply (UIOutDoor_PVP::InitUI), a press on its row of a
// content, and the content it returns to.
void OpenOutdoorPvp(std::shared_ptr<qoDB::UserContentsInfo> info);
void PressOutdoorPvpRow(EUtil::UserContents content);
void SetOutdoorPvpBeforeContents(EUtil::UserContents content);
