// What other screens open of the formation screens, declared without the screens' own headers: the
// lobby and the screens below it call these without including the formation screens (whose sources
// include the screens they open), so no circle of includes runs through the folders. Each is
// defined in the opened screen's own source.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "enums/EnumDecls.h"

enum class GameMode : int32_t;
namespace engine {
class GameObject;
}
namespace qoDB {
class BattleUserUnit;
}

// The formation of a slot mode after its deck check (FormationEntry::OnCheckSlotDeck).
void CheckFormationSlotDeck(EUtil::BattleSlotMode slotMode, int32_t slot);
// Sends a dragged slot under the node back to its place (UIDragDropItemSlot::ResetItem): whether
// one was there.
bool ResetDraggedSlotUnder(engine::GameObject* node);
// The formation closed when it is open; its battle power redrawn when it is open.
void CloseFormation();
void RefreshFormationBattlePower();
// The game mode of a slot mode's slot (FormationEntry::GetGameMode).
::GameMode FormationGameMode(EUtil::BattleSlotMode slotMode, int32_t slot);
// A deck unit's card (UIListItem_Ch_S::MakeDeckUnit) under the parent: the card, none when it
// could not be made.
engine::MonoBehaviour* MakeDeckUnitCard(engine::GameObject* parent, const qoDB::BattleUserUnit& unit,
                                        ::GameMode gameMode);
