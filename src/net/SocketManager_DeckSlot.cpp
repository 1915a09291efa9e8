// "game:slotchange" and "lobby:saveUnitDeck": the requests, their replies, and the lobby's
// character row refresh the deck replies share.
#include "net/DeckSlotRequests.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/CFunc.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketManager_Deck.h"
#include "net/SocketRequests.h"
#include "state/RaidRankingRecords.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"

// Sends the two older deck requests and applies their replies. A slot change leaves its slots,
// index, mode and follow-up in the connection's ContentRequestContext, and its reply works from
// that context rather than from the message, so the context must be filled before the request goes
// out. A unit deck save keeps nothing: its reply names its own mode and carries the deck. Replies
// write the player tables first and then redraw the formation through the hooks.
TOV_SOCKET_EVENTS_FILE(DeckSlot);

using namespace SocketRequestsDetail;

namespace {

constexpr int32_t kSlotChangeNormal = 0;  // EUtil::SlotChangeMode::Normal
constexpr int32_t kModeCollection = 50;   // the collection battle's deck
constexpr int32_t kModeGuildRaid = 30;

constexpr int32_t kSlotChangePvp = 3;
constexpr int32_t kSlotChangePvpFair = 4;

// An unset hook counts as a closed formation, so redraws are skipped and RecvChangeSlot leaves the
// cached slots alone.
bool SlotFormationOpen() {
    const auto& h = FormationReplyHooks::Get().formationOpen;
    return h && h();
}

void RedrawFormation(const FormationReplyHooks::Redraw& r) {
    if (!SlotFormationOpen()) return;
    if (const auto& h = FormationReplyHooks::Get().formationRedraw) h(r);
}

void RecvChangeSlot(SocketManager& m, const SocketIOEvent& e) {
    LogReply(m, e);
    ContentRequestContext& c = ContentRequests::Context(m);
    if (!Succeeded(m, e)) {
        // The formation goes back to the deck it holds.
        RedrawFormation({.deck = true, .power = true});
        SocketHooks::LoadingPopup(false);
        return;
    }
    if (qoTables* t = State(m)) {
        // The sent slots replace the cached ones of that index (a slot change only switches).
        if (SlotFormationOpen() && !c.IsSlotChange && (c.isCHChage == 1 || !c.Slots.empty())) {
            // Null entries go out along with the old ones. An empty list gets here only with
            // isCHChage 1, where it clears that deck; an empty spell change leaves the cache as it
            // was. The insert does not check DeckIndex, so the sent slots must carry SlotIndex
            // themselves.
            std::erase_if(t->Slots, [&](const auto& s) { return !s || s->DeckIndex == c.SlotIndex; });
            for (const auto& s : c.Slots)
                if (s) t->Slots.push_back(std::make_shared<qoDB::Slot>(*s));
        }
        // Only a normal change is remembered as the last one used; the other modes leave both
        // fields alone.
        if (c.SendChageSlot_slotChangeMode == kSlotChangeNormal && t->Userinfo) {
            if (c.isCHChage == 1)
                t->Userinfo->LastSlotIndex(c.SlotIndex);
            else
                t->Userinfo->lastskillsymbol = c.SlotIndex;
        }
    }
    const bool unitDeck = c.isCHChage == 1;
    const bool pvp = c.SendChageSlot_slotChangeMode == kSlotChangePvp || c.SendChageSlot_slotChangeMode == kSlotChangePvpFair;
    // With isCHChage 1 and mode 0 only the deck is redrawn; a pure switch in mode 3 or 4 redraws
    // deck and spells; with isCHChage 0 only the spells.
    RedrawFormation({.deck = unitDeck, .skill = !unitDeck || (c.IsSlotChange && pvp)});
    DeckSlot::RefreshLobbyCharacters();
    // The follow-up goes in a second redraw because it may start the battle, which has to find the
    // deck and spells already in place.
    RedrawFormation({.power = true, .afterAction = c.SendChageSlot_AfterAction});
    SocketHooks::LoadingPopup(false);
}

void RecvSaveUnitDeck_New(SocketManager& m, const SocketIOEvent& e) {
    LogReply(m, e);
    if (!Succeeded(m, e)) {
        SocketHooks::LoadingPopup(false);
        return;
    }
    // Hidden before the deck is read, so a reply that fails to read cannot leave the spinner up.
    SocketHooks::LoadingPopup(false);
    qoTables* t = State(m);
    if (!t) return;
    try {
        const SocketJSONObject::Ptr deck = SocketRequestsDetail::Field(Data(e), "deck");
        if (!deck) throw std::runtime_error("no \"deck\"");
        // A missing mode reads as 0, which matches neither branch, so nothing is stored.
        const int32_t mode = deck->GetFieldInt("mode", 0);
        if (mode == kModeCollection) {
            if (!t->Temp_CollectionSlots) t->Temp_CollectionSlots = std::make_shared<qoDB::UserUnitDeckSlotInfo>();
            t->Temp_CollectionSlots->SetUserUnitDeck(*deck);
            RedrawFormation({.deck = true, .skill = true, .power = true});
        } else if (mode == kModeGuildRaid) {
            // The record is created on the first save; unlike the collection deck, no redraw
            // follows.
            if (!t->GuildRaidData) t->GuildRaidData = std::make_shared<qoDB::UserGuildRaidData>();
            t->GuildRaidData->SaveUnitDeck(*deck);
        }
    } catch (const std::exception& ex) {
        BadReply(m, ex);
    }
}

TOV_SOCKET_EVENT_FN("game:slotchange", RecvChangeSlot);
TOV_SOCKET_EVENT_FN("lobby:saveUnitDeck", RecvSaveUnitDeck_New);

}  // namespace

void DeckSlot::SendChageSlot(SocketManager& m, const std::vector<std::shared_ptr<qoDB::Slot>>& slots,
                             int32_t slotIndex, int32_t symbolIndex, int32_t isCh, bool /*isAuto*/,
                             bool isSlotChange, int32_t slotChangeMode, int32_t afterAction) {
    ContentRequestContext& c = ContentRequests::Context(m);
    // Copies the list but shares the Slot objects: a change the caller makes to one before the
    // reply ends up in the cache.
    c.Slots = slots;
    // For slotIndex 2 and symbolIndex 7, isCh 1 remembers 2 and any other value remembers 7. The
    // message carries both numbers either way.
    c.SlotIndex = isCh == 1 ? slotIndex : symbolIndex;
    c.IsSlotChange = isSlotChange;
    c.isCHChage = isCh;
    c.SendChageSlot_slotChangeMode = slotChangeMode;
    c.SendChageSlot_AfterAction = afterAction;
    SocketHooks::LoadingPopup(true, 30.0f);
    auto obj = SocketJSONObject::obj();
    obj->AddField("lastslotindex", slotIndex);
    obj->AddField("lastskillsymbol", symbolIndex);
    obj->AddField("isch", isCh);
    obj->AddField("isMode", slotChangeMode);
    obj->AddField("userId", CFunc::PlayerObjectID());
    obj->AddField("slots", ObjectList(slots, [](const qoDB::Slot& s, SocketJSONObject& one) {
                      one.AddField("slot", s.DeckIndex);
                      one.AddField("pos", s.Pos);
                      one.AddField("itemId", s.ItemID);
                  }));
    LogRequest("SendSlotChange", obj);
    for (const auto& s : slots)
        if (s)
            Debug::Log("Slot ID : " + std::to_string(s->ItemID) + "  slot : " + std::to_string(s->DeckIndex) +
                           "  pos : " + std::to_string(s->Pos),
                       DLogType::Log);
    m.Emit("game:slotchange", obj, nullptr, true);
}

void DeckSlot::SendSaveUnitDeck_New(SocketManager& m, int32_t slot, int32_t skillSymbol,
                                    const std::vector<std::shared_ptr<qoDB::Slot>>& slots, int32_t mode) {
    auto obj = SocketJSONObject::obj();
    // The context stores nothing for this request, so the reply's own "mode" decides where the
    // deck goes.
    obj->AddField("mode", mode);
    obj->AddField("slot", slot);
    obj->AddField("skillSymbolId", skillSymbol);
    obj->AddField("unit", ObjectList(slots, [](const qoDB::Slot& s, SocketJSONObject& one) {
                      one.AddField("unit", s.ItemID);
                      one.AddField("pos", s.Pos);
                  }));
    LogRequest("SendSaveUnitDeck_New", obj);
    SocketHooks::LoadingPopup(true, 30.0f);
    m.Emit("lobby:saveUnitDeck", obj, nullptr, true);
}

void DeckSlot::RefreshLobbyCharacters() {
    BattleContentHooks::Screen("UILobbyChSelect.SetCh");
}
