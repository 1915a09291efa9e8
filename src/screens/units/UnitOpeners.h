// What other screens open of the unit screens, declared without the screens' own headers: the lobby
// and the spell screens call these without including the unit screens (whose sources include the
// screens they open), so no circle of includes runs through the folders. Each is defined in the
// opened screen's own source.
#pragma once

#include <memory>
#include <vector>

namespace qoDB {
class Skill;
class SimpleUnitData;
class Unitinfo;
}  // namespace qoDB

// The piece exchange for a unit or a spell (UIGlobalPieceExchangePopup).
void OpenGlobalPieceExchange(std::shared_ptr<qoDB::Unitinfo> unit);
void OpenGlobalPieceExchange(std::shared_ptr<qoDB::Skill> spell);
// Another player's unit with the units it is browsed among (UIChInfoShowPopup, kind Other).
void OpenOthersUnitInfo(std::shared_ptr<qoDB::SimpleUnitData> shown,
                        std::vector<std::shared_ptr<qoDB::SimpleUnitData>> units);
// The unit detail closed when it is open.
void CloseUnitInfo();
// The waiting room (UIWaitingRoom_Popup) opened, or closed when it is open.
void OpenWaitingRoom();
void CloseWaitingRoom();
// The unit management hub (UIUnitList).
void OpenUnitList();
