// Deck requests: the decks of one slot mode ("deck:list") and the save of one deck ("deck:save").
//
// The player state holds the server's decks only: the cache changes when a list or save reply
// brings decks, never from an edit. The formation screen edits copies and learns the outcome of a
// save from its reply (after-save action), or restores its copy when the save is refused.
// Both replies hide the spinner before they look at "res".
#include "net/SocketManager_Deck.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/HookRegistry.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "data/ArenaDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequests.h"
#include "net/DeckSlotRequests.h"
#include "net/PendingReplies.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/BattleStartRecords.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"

// Asks the server for decks or for the save of one, stores what comes back in the player tables
// and then carries out the action the caller chose when sending. That action travels in members of
// the manager, not in the request: a list keeps its mode, action and slot in single fields, while
// saves queue their actions so that each reply takes the oldest. The screens are reached through a
// table of replaceable hooks, so this code has to cope with any of them being unset. The tables
// are updated before a hook runs, because the hooks and the lookups here expect the new decks.
TOV_SOCKET_EVENTS_FILE(Deck);

using qoDB::JsonPtr;
using namespace SocketRequestsDetail;

// One table for the whole program, created on first use, so it can be filled during static
// initialisation of another file without depending on the order.
FormationReplyHooks& FormationReplyHooks::Get() {
    static FormationReplyHooks hooks;
    return hooks;
}

namespace {

using FormationHooks = FormationReplyHooks;

void FormationLog(std::string_view line) {
    Debug::Log(line, DLogType::Log);
}

// The tutorial's wait action of a saved team.
constexpr int32_t kWaitTeamSave = 460;

// An unset hook counts as a closed formation, so the callers then skip the calls meant for an open
// one.
bool FormationOpen() {
    const auto& h = FormationHooks::Get().formationOpen;
    return h && h();
}

void OpenFormation() {
    const auto& h = FormationHooks::Get().openFormation;
    if (h) {
        h();
    } else {
        // The spinner is hidden here because no screen will open to take over from it.
        Debug::LogError("deck reply: the formation screen is not wired; it does not open");
        SocketHooks::LoadingPopup(false);
    }
}

// Enums go out as their integer values. Units and skills become lists of small objects that carry
// their own position, so a unit 12 at position 3 is sent as pos 3, unit 12.
SocketJSONObject::Ptr DeckPayload(const qoDB::UserDeckSlot& deck) {
    auto obj = SocketJSONObject::obj();
    obj->AddField("mode", static_cast<int32_t>(deck.Mode));
    obj->AddField("slot", deck.Slot);
    obj->AddField("name", deck.Name);
    obj->AddField("skillSymbolId", static_cast<int32_t>(deck.Symbol));
    obj->AddField("units", ObjectList(deck.Units, [](const auto& u, SocketJSONObject& e) {
                      e.AddField("pos", u.Pos);
                      e.AddField("unit", u.UnitID);
                  }));
    obj->AddField("skills", ObjectList(deck.Skills, [](const auto& s, SocketJSONObject& e) {
                      e.AddField("pos", s.Pos);
                      e.AddField("skill", s.SkillID);
                  }));
    return obj;
}

void LogNoScreen(EUtil::SaveDeckAfterAction action) {
    FormationLog("RecvDeckSave: no screen takes the after-save action " +
                 std::to_string(static_cast<int32_t>(action)));
}

// A missing hook is logged only when the caller wanted something done; a save with the action None
// passes silently.
void Saved(EUtil::SaveDeckAfterAction action, const std::shared_ptr<qoDB::UserDeckSlot>& deck) {
    if (const auto& h = FormationHooks::Get().deckSaved) {
        h(action, deck);
    } else if (action != EUtil::SaveDeckAfterAction::None) {
        LogNoScreen(action);
    }
}

void Refused(EUtil::SaveDeckAfterAction action) {
    if (const auto& h = FormationHooks::Get().deckSaveRefused) h(action);
}

}  // namespace

// ---- Requests ---------------------------------------------------------------------------------------

void SocketManager::SendDeckList(EUtil::BattleSlotMode mode, EUtil::LoadDeckAfterAction afterAction,
                                 const std::vector<int32_t>& slots) {
    // The reply handler reads these members back to learn what was asked, so they are set before
    // the request leaves.
    SendDeckList_Mode = mode;
    SendDeckList_AfterAction = afterAction;
    // Only the first slot is remembered as the one to open: for {3, 5} it is 3, though both are
    // requested. An empty list leaves the earlier value in place.
    if (!slots.empty()) SendDeckList_Slot = slots.front();
    SocketHooks::LoadingPopup(true, 30.0f);
    auto obj = SocketJSONObject::obj();
    obj->AddField("mode", static_cast<int32_t>(mode));
    auto list = SocketJSONObject::arr();
    for (int32_t s : slots) list->Add(SocketJSONObject::Create(s));
    obj->AddField("slots", list);
    LogRequest("SendDeckList", obj);
    // The last argument lets Emit keep the request while the link is down and send it again after
    // the reconnection, as long as there is room among the kept ones.
    Emit("deck:list", obj, nullptr, true);
}

// Ties the queue of waiting actions to the "deck:save" event, so that a request lost with the link
// or dropped by Emit can take its action out too. Otherwise later replies would be paired with the
// wrong action. The lambda captures this, which is why the destructor unregisters it.
void SocketManager::RegisterDeckSaveContexts() {
    deckSaveContexts_ = PendingReplies::RegisterQueue(
        "deck:save", [this]() -> auto& { return SendDeckSave_Pending; });
}

void SocketManager::SendDeckSave(const qoDB::UserDeckSlot& deck, EUtil::SaveDeckAfterAction afterAction) {
    // A character-story deck is the stage's own and lives on the client only.
    if (deck.Mode == EUtil::BattleSlotMode::OtherStory) return;
    // The single field is the fallback for a reply that finds the queue empty; the queue is what
    // normally pairs replies with saves.
    SendDeckSave_AfterAction = afterAction;
    // Queued before Emit, since Emit may drop the request at once and report it, and the entry
    // must already be there to be removed.
    SendDeckSave_Pending.push_back(afterAction);
    SocketHooks::LoadingPopup(true, 30.0f);
    auto obj = DeckPayload(deck);
    LogRequest("SendDeckSave", obj);
    // Two callers are named to the server in an extra field; for other actions the field is
    // absent.
    if (afterAction == EUtil::SaveDeckAfterAction::UIPlaceInfoContents)
        obj->AddField("callFrom", "UIPlaceInfoContents");
    if (afterAction == EUtil::SaveDeckAfterAction::UIPlaceInfoChar)
        obj->AddField("callFrom", "UIPlaceInfoChar");
    Emit("deck:save", obj, nullptr, true);
}

// ---- Replies ----------------------------------------------------------------------------------------

TOV_SOCKET_EVENT("deck:list", RecvDeckList);
// Turns the reply into decks, stores them, then does what the request's after-action asks. A
// failed result, an unreadable list or an empty one returns before the tables change.
void SocketManager::RecvDeckList(const SocketIOEvent& e) {
    LogReply(*this, e);
    SocketHooks::LoadingPopup(false);
    if (!Succeeded(*this, e)) return;
    auto decks = std::make_shared<std::vector<std::shared_ptr<qoDB::UserDeckSlot>>>();
    try {
        // A missing list is not an error at this point: it leaves the vector empty and ends at the
        // check for no decks below.
        JsonPtr list = Array(Data(e), "decks");
        if (list) {
            for (const auto& d : list->list()) {
                // The inner try confines a failure to one deck: if the second of three does not
                // read, the first and third are still stored. Only a failure outside it rejects
                // the whole reply.
                try {
                    if (auto deck = qoDB::UserDeckSlot::GetUserDeckSlot(d)) decks->push_back(std::move(deck));
                } catch (const std::exception& ex) {
                    Debug::LogError("RecvDeckList: a deck that does not read is skipped: " +
                                    std::string(ex.what()));
                }
            }
        }
    } catch (const std::exception& ex) {
        return BadReply(*this, ex);
    }
    qoTables* t = State(*this);
    if (!t) return;
    if (decks->empty()) {
        // Nothing to store and nothing to open: the screen stays closed.
        FormationLog("RecvDeckList: no deck of mode " +
                     std::to_string(static_cast<int32_t>(SendDeckList_Mode)));
        return;
    }
    // The mode is taken from the first received deck, not from the remembered request, and all the
    // decks are stored under it.
    const EUtil::BattleSlotMode mode = decks->front()->Mode;
    // Must precede the switch, as the symbol case looks its deck up in the tables.
    t->AddSlots(mode, decks);

    switch (SendDeckList_AfterAction) {
        case EUtil::LoadDeckAfterAction::SlotModeBehavior:
            if (const auto& h = FormationHooks::Get().slotDeckAfterAction) h(mode, SendDeckList_Slot);
            return;
        case EUtil::LoadDeckAfterAction::LoadSymbol: {
            const auto& info = t->RecentFormationInfo;
            // A borrowed pointer, valid only while the formation info keeps its Extra; it is not
            // kept past this case.
            const auto* extra = info ? info->Extra.get() : nullptr;
            std::shared_ptr<qoDB::UserDeckSlot> deck;
            EUtil::SkillDeckType symbol = EUtil::SkillDeckType::None;
            // Each dungeon kind finds its deck slot differently: the symbol dungeon uses the tower
            // type itself, the weekly one the day less one, so day 1 is slot 0.
            if (SendDeckList_Mode == EUtil::BattleSlotMode::SymbolDungeon) {
                if (extra && extra->SymbolDungeonData) {
                    deck = t->GetDeckSlot(EUtil::BattleSlotMode::SymbolDungeon,
                                          extra->SymbolDungeonData->TowerType);
                    symbol = static_cast<EUtil::SkillDeckType>(extra->SymbolDungeonData->SymbolType);
                }
            } else if (extra && extra->WeeklyDungeonInfo) {
                deck = t->GetDeckSlot(EUtil::BattleSlotMode::WeeklyDungeon,
                                      extra->WeeklyDungeonInfo->DayWeek - 1);
                symbol = static_cast<EUtil::SkillDeckType>(extra->WeeklyDungeonInfo->AbleSymbol);
            }
            // Also reached when the formation info or its dungeon data is absent, since the deck
            // then stays null.
            if (!deck) {
                Debug::LogError("RecvDeckList: the dungeon's deck is not among the received decks");
                return;
            }
            if (const auto& h = FormationHooks::Get().symbolSave) h(deck, symbol);
            return;
        }
        case EUtil::LoadDeckAfterAction::UIFormation: {
            std::shared_ptr<qoDB::UserDeckSlot> deck;
            // Searches the received decks, not the tables, so a slot stored earlier but absent
            // from this reply is not opened.
            for (const auto& d : *decks)
                if (d->Slot == SendDeckList_Slot) {
                    deck = d;
                    break;
                }
            if (!deck) {
                Debug::LogError("RecvDeckList: no deck of the asked slot " +
                                std::to_string(SendDeckList_Slot));
                return;
            }
            // The formation gets a reduced copy, so the deck just stored keeps all its units. A
            // null copy means the player has already been shown a popup, and nothing opens.
            if (deck->Mode == EUtil::BattleSlotMode::FairArena) {
                deck = FairArenaDeckCopy(*deck);
                if (!deck) return;
            }
            if (!t->RecentFormationInfo) {
                Debug::LogError("RecvDeckList: no formation request to open");
                return;
            }
            // The deck is handed over through the formation info, so it must be in place before
            // the screen opens.
            t->RecentFormationInfo->Slot = deck;
            OpenFormation();
            return;
        }
        default:
            return;
    }
}

TOV_SOCKET_EVENT("deck:save", RecvDeckSave);
// Pairs the reply with its save, then either tells the screens of the refusal or stores the
// returned deck and runs the action. The deck used from here on is the server's, not the one that
// was sent.
void SocketManager::RecvDeckSave(const SocketIOEvent& e) {
    LogReply(*this, e);
    SocketHooks::LoadingPopup(false);
    // This reply answers the oldest save still unanswered.
    EUtil::SaveDeckAfterAction action = SendDeckSave_AfterAction;
    // Taken before the result is examined, so a refused or unreadable reply uses up its entry too.
    // With UIFormationOff and then None waiting, a refusal of the first still leaves None for the
    // second reply.
    if (!SendDeckSave_Pending.empty()) {
        action = SendDeckSave_Pending.front();
        SendDeckSave_Pending.pop_front();
    }
    const auto res = Code(*this, e);
    if (!res) return;
    if (*res != 0) {
        ReConnectErrorCheck(e.data);
        Refused(action);
        // Refusal is reported twice on purpose of reach: the hook above gets the action whether or
        // not the formation is open, this one only when it is.
        if (FormationOpen()) Call(FormationHooks::Get().formationSaveError);
        return;
    }
    std::shared_ptr<qoDB::UserDeckSlot> deck;
    try {
        deck = qoDB::UserDeckSlot::GetUserDeckSlot(SocketRequestsDetail::Field(Data(e), "deck"));
        // A reply without a deck joins the parse failures in the catch below, so both are handled
        // as a refused save.
        if (!deck) throw qoDB::RecordParseError("no \"deck\"");
    } catch (const std::exception& ex) {
        // The cache keeps the server's last deck; an open formation goes back to it too.
        BadReply(*this, ex);
        Refused(action);
        if (FormationOpen()) Call(FormationHooks::Get().formationSaveError);
        return;
    }
    qoTables* t = State(*this);
    if (!t) return;
    // Stored before any screen is called, so a screen that reads the tables while refreshing finds
    // the saved deck.
    t->AddSlot(deck);
    // The war lobby shows the power of the guild war's defence deck.
    if (deck->Mode == EUtil::BattleSlotMode::GuildBattle && BattleContentHooks::IsOpen("UIGuildWarLobbyPopup"))
        BattleContentHooks::Screen("UIGuildWarLobbyPopup.RefreshDeck");
    // The colosseum behind the formation shows the player's own deck.
    if (deck->Mode == EUtil::BattleSlotMode::Colloseum && BattleContentHooks::IsOpen("UIArena_Tower"))
        BattleContentHooks::Screen("UIArena_Tower.SetMyDeckInfo");

    auto& h = FormationHooks::Get();
    switch (action) {
        case EUtil::SaveDeckAfterAction::UIFormationOn:
            // Without a formation request there is nothing to hand the deck to, so the deck stays
            // stored and no screen opens.
            if (t->RecentFormationInfo) {
                t->RecentFormationInfo->Slot = deck;
                OpenFormation();
            }
            break;
        case EUtil::SaveDeckAfterAction::UIFormationUpdate:
        case EUtil::SaveDeckAfterAction::UIFormationUpdate_Skill:
            // The formation info follows the saved deck even when the screen is closed; the screen
            // itself is told only if it is open and its hook is set.
            if (t->RecentFormationInfo) t->RecentFormationInfo->Slot = deck;
            if (FormationOpen() && h.formationChangeSlot) h.formationChangeSlot(deck);
            break;
        case EUtil::SaveDeckAfterAction::UIFormationOff:
            // The formation is closed first, so the deckSaved hook runs after the close call.
            Call(h.closeFormation);
            Saved(action, deck);
            break;
        case EUtil::SaveDeckAfterAction::UIFormationImport:
            if (t->RecentFormationInfo) t->RecentFormationInfo->Slot = deck;
            Saved(action, deck);
            break;
        default:
            Saved(action, deck);
            break;
    }
    // Reached after a stored save whatever its action, so a new case must leave the switch with
    // break, not return.
    DeckSlot::RefreshLobbyCharacters();
    WaitAction(kWaitTeamSave);
}

// Returns a copy of the deck holding only units the fair arena allows, or null after a popup when
// it allows none at all. The caller's deck is not changed.
std::shared_ptr<qoDB::UserDeckSlot> FairArenaDeckCopy(const qoDB::UserDeckSlot& deck) {
    const std::vector<int32_t> allowed = ArenaDataBase::I().GetFairArenaAllUnit();
    if (allowed.empty()) {
        SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES,
                                 qoLocalization::Get("Txt_Fair_Arena_No_Unit"),
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return nullptr;
    }
    auto copy = deck.Copy();
    // Set explicitly from the source deck and not recalculated, so it still counts the units
    // removed below.
    copy->powerPoint = deck.powerPoint;
    // Null entries go as well as disallowed ones: with 1 and 2 allowed, units 1, 3, null, 2 become
    // 1, 2. The kept units retain their positions, so gaps can remain, and the skills are not
    // filtered.
    std::erase_if(copy->Units, [&](const auto& u) {
        return !u || std::find(allowed.begin(), allowed.end(), u->UnitID) == allowed.end();
    });
    return copy;
}

TOV_HOOK_STRUCT("FormationReplyHooks", FormationReplyHooks::Get(),
                openFormation, formationOpen, closeFormation, formationChangeSlot,
                formationSaveError, formationStartRefused, symbolSave, slotDeckAfterAction,
                deckSaved, deckSaveRefused);
