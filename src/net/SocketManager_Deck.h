// What the deck replies ("deck:list", "deck:save") and the battle-start replies need of the
// formation screen, which sits above the connection: the screen sets these at start-up
// (UIFormation::WireReplies). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "enums/EnumDecls.h"

namespace qoDB {
class UserDeckSlot;
}

// The fair arena fights with its own unit list: a deck opens without the units that list no longer
// holds. A copy is filtered, so the cached deck stays what the server holds until the next save.
// None (after the one-button message "Txt_Fair_Arena_No_Unit") when the arena lists no unit.
std::shared_ptr<qoDB::UserDeckSlot> FairArenaDeckCopy(const qoDB::UserDeckSlot& deck);

struct FormationReplyHooks {
    using Deck = std::shared_ptr<qoDB::UserDeckSlot>;

    // UIFormation.SetActive(true) and Initialize with qoTables.RecentFormationInfo.
    std::function<void()> openFormation;
    std::function<bool()> formationOpen;
    std::function<void()> closeFormation;
    // UIFormation.OnChangeSlot(deck, make-team true, update true): the saved deck is the new base.
    std::function<void(const Deck& saved)> formationChangeSlot;
    // UIFormation.RecvDeckSaveError: the working copy goes back to the saved deck.
    std::function<void()> formationSaveError;
    // A start request of the formation was refused ("res" not 0): the start may be pressed again.
    // The start replies call it on their error branch.
    std::function<void()> formationStartRefused;
    // CFunc.OnSymbolSave: the symbol's default spells, then "deck:save" with UIFormationOn.
    std::function<void(const Deck& deck, EUtil::SkillDeckType symbol)> symbolSave;
    // CFunc.OnSlotDeck_AfterAction: the arena's own road once its decks are known.
    std::function<void(EUtil::BattleSlotMode mode, int32_t slot)> slotDeckAfterAction;

    // The saves asked for by the team lists, the placement popups and the mayhem formation (after-save
    // actions None, NameChange, UIFormationOff, UIPlaceInfo*, UIFormationImport/Export): the
    // screens take the stored deck on success, or learn of the refusal.
    std::function<void(EUtil::SaveDeckAfterAction action, const Deck& saved)> deckSaved;
    std::function<void(EUtil::SaveDeckAfterAction action)> deckSaveRefused;

    // The older deck replies ("game:slotchange", "lobby:saveUnitDeck") redraw the open formation:
    // its unit deck, its spells (no change of symbol), its power, then the after-formation action
    // (1 GameStart: the start after the formation; 2 CheckAutoSkill: the auto-equip check, saved).
    struct Redraw {
        bool deck = false;
        bool skill = false;
        bool power = false;
        int32_t afterAction = 0;
    };
    std::function<void(const Redraw&)> formationRedraw;

    static FormationReplyHooks& Get();
    // The error branch of a battle start reply: the formation may be pressed again.
    static void StartRefused() {
        if (const auto& h = Get().formationStartRefused) h();
    }
};
