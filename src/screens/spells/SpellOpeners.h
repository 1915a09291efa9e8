// What other screens open of the spell screens, declared without the screens' own headers: the
// lobby and the screens below it call these without including the spell screens (whose sources
// include the screens they open), so no circle of includes runs through the folders. Each is
// defined in the opened screen's own source.
#pragma once

#include <vector>

namespace qoDB {
class SimpleSkillData;
}

// Another player's spell with the list it is browsed in (UISpellInfoShowPopup, kind Other).
void OpenOthersSpellInfo(const qoDB::SimpleSkillData& shown, const std::vector<qoDB::SimpleSkillData>& list);
// The spell detail closed when it is open.
void CloseSpellInfo();
