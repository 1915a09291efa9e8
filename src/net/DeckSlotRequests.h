// The two older deck events: "game:slotchange" switches the current unit deck or spell symbol and
// writes its slots; "lobby:saveUnitDeck" stores a collection-battle or guild-raid deck. No screen
// sends them today; their replies keep the player state and the lobby's character row current.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class SocketManager;
namespace qoDB {
class Slot;
}

namespace DeckSlot {

// "game:slotchange" {"lastslotindex", "lastskillsymbol", "isch", "isMode", "userId", "slots"};
// spinner. The auto flag is not sent.
void SendChageSlot(SocketManager& m, const std::vector<std::shared_ptr<qoDB::Slot>>& slots, int32_t slotIndex,
                   int32_t symbolIndex, int32_t isCh, bool isAuto, bool isSlotChange, int32_t slotChangeMode,
                   int32_t afterAction);
// "lobby:saveUnitDeck" {"mode", "slot", "skillSymbolId", "unit"}; spinner.
void SendSaveUnitDeck_New(SocketManager& m, int32_t slot, int32_t skillSymbol,
                          const std::vector<std::shared_ptr<qoDB::Slot>>& slots, int32_t mode);

// The lobby after a deck reply: the character row follows the deck, with the "CLICK_skill" sound.
void RefreshLobbyCharacters();

}  // namespace DeckSlot
