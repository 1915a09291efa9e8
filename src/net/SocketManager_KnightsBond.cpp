// The knights bond's requests: its state, filling and emptying a slot, ending a slot's cooldown
// early and buying a slot. All replies share one body: the new totals of what the request cost,
// the bond state (which marks the synchronised units) and a head-knight message shown once.
#include <cstdint>
#include <memory>
#include <string>

#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "net/ContentRequests.h"
#include "net/KnightsBondRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"

// Six senders each pass a Request constant to the shared Send, and the matching handler passes the
// same constant to Reply. Every handler calls RecvKBCommon before it touches a popup, so a screen
// that redraws finds whatever item totals and bond state the reply brought. The one value kept
// here between a request and its reply is the unit id of a slot being emptied.
TOV_SOCKET_EVENTS_FILE(KnightsBond);

using namespace ContentRequests;

namespace {

const Request kInfo{"unitLink:info", "SendKBInfo !!!!!", {}};
// The values in Send's braces match these fields by position, so slotId comes first and unitId
// second here and in SendKBSetSlot.
const Request kSetSlot{"unitLink:setSlot", "SendKBSetSlot !!!!!", {{"slotId", Kind::Int}, {"unitId", Kind::Int}}};
const Request kUnSetSlot{"unitLink:unsetSlot", "SendKBUnSetSlot !!!!!", {{"slotId", Kind::Int}}};
const Request kUnLockSlot{"unitLink:unlockSlot", "SendKBUnLockSlot !!!!!", {{"slotId", Kind::Int}}};
const Request kBuySlot{"unitLink:buySlot", "SendKBBuySlot !!!!!", {{"slotId", Kind::Int}}};
const Request kUpdate{"unitLink:update", "SendKBUpdate !!!!!", {}};

// Carries the unit id from SendKBUnSetSlot to RecvKBUnSetSlot, since that request sends only the
// slot. It is one shared value, 0 until the first such request.
int32_t& UnSetUnitID() {
    static int32_t id = 0;
    return id;
}

// The totals first, then the state (read whole before it replaces the held one), then the message.
void RecvKBCommon(const JsonPtr& data) {
    qoTables* t = RPro::LT();
    Items totals;
    // Without "updateInfos" the totals stay empty, and neither the item counts nor the currency
    // display is touched.
    if (const JsonPtr update = Opt(data, "updateInfos")) totals = ItemInfos(update, "items");
    const JsonPtr link = Opt(data, "unitLinkData");
    std::shared_ptr<qoDB::KnightsBondData> bond;
    // Built before the first write, so if the constructor throws, the item counts and the held
    // bond are both still as they were.
    if (link) bond = std::make_shared<qoDB::KnightsBondData>(link);
    if (!t) return;
    for (const auto& item : totals)
        if (item) t->LocalSetItemCount(*item);
    if (!totals.empty()) HudCurrency();
    // A reply that brings only totals ends here, with the counts already set and the held bond
    // kept.
    if (!bond || !t->Userinfo) return;
    t->Userinfo->SetKnightsBond(bond, t->Units);
    const auto msg = bond->LinkMsg;
    if (!msg) return;
    using MT = qoDB::UnitLinkMsgData::MessageType;
    // Other message types show no toast but are still cleared below, since the reset lies outside
    // this branch.
    if (msg->Type == MT::ORDER_SET || msg->Type == MT::ORDER_LEFT) {
        const auto unit = UnitDataBase::GetUnitMetaData(msg->targetID);
        // A unit without metadata is named by its number: targetID 1203 gives "1203".
        const std::string name = unit ? qoLocalization::Get(unit->NameID) : std::to_string(msg->targetID);
        SocketRequestsDetail::Toast(qoLocalization::Format(
            msg->Type == MT::ORDER_SET ? "Txt_Msg_Head_Knight_Promoted" : "Txt_Msg_Head_Knight_Demoted", name));
    }
    bond->LinkMsg.reset();  // shown once
}

// With the popup closed nothing is drawn; the new state has already been stored by RecvKBCommon.
void RefreshBondPopup() {
    if (BattleContentHooks::IsOpen("UIKnightsBondPopup")) BattleContentHooks::Screen("UIKnightsBondPopup.UpdateLinkSlot");
}

void RecvKBInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kInfo, [&](const JsonPtr& data) {
        RecvKBCommon(data);
        // One reply serves both cases: it opens the popup when it is closed and redraws the slots
        // when it is already open.
        const bool open = BattleContentHooks::IsOpen("UIKnightsBondPopup");
        BattleContentHooks::Screen(open ? "UIKnightsBondPopup.UpdateLinkSlot" : "UIKnightsBondPopup.Open");
    });
}
void RecvKBSetSlot(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kSetSlot, [&](const JsonPtr& data) {
        RecvKBCommon(data);
        if (BattleContentHooks::IsOpen("UIKnightsBondCharSelectPopup"))
            BattleContentHooks::Screen("UIKnightsBondCharSelectPopup.SetSlotAfter");
        RefreshBondPopup();
    });
}
void RecvKBUnSetSlot(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kUnSetSlot, [&](const JsonPtr& data) {
        RecvKBCommon(data);
        if (BattleContentHooks::IsOpen("UIKnightsBondReleasePopup"))
            BattleContentHooks::Screen("UIKnightsBondReleasePopup.Close");
        RefreshBondPopup();
        // The unit comes from the id saved at sending, not from the reply's data.
        if (qoTables* t = RPro::LT()) t->ResetUnitAutoEquipSaveBattlePower(UnSetUnitID());
    });
}
void RecvKBUnLockSlot(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kUnLockSlot, [&](const JsonPtr& data) {
        RecvKBCommon(data);
        RefreshBondPopup();
    });
}
void RecvKBBuySlot(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kBuySlot, [&](const JsonPtr& data) {
        RecvKBCommon(data);
        RefreshBondPopup();
    });
}
void RecvKBUpdate(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kUpdate, [&](const JsonPtr& data) {
        RecvKBCommon(data);
        if (BattleContentHooks::IsOpen("UIUnitListPopup")) BattleContentHooks::Screen("UIUnitListPopup.ScrollViewUpdateData");
    });
}

}  // namespace

// The event name here has to equal the one in the Request constant, or the reply does not reach
// its handler.
TOV_SOCKET_EVENT_FN("unitLink:buySlot", RecvKBBuySlot);
TOV_SOCKET_EVENT_FN("unitLink:info", RecvKBInfo);
TOV_SOCKET_EVENT_FN("unitLink:setSlot", RecvKBSetSlot);
TOV_SOCKET_EVENT_FN("unitLink:unsetSlot", RecvKBUnSetSlot);
TOV_SOCKET_EVENT_FN("unitLink:unlockSlot", RecvKBUnLockSlot);
TOV_SOCKET_EVENT_FN("unitLink:update", RecvKBUpdate);

namespace KnightsBondRequests {

void SendKBInfo(SocketManager& m) {
    Send(m, kInfo);
}
void SendKBSetSlot(SocketManager& m, int32_t slotId, int32_t unitId) {
    Send(m, kSetSlot, {int64_t{slotId}, int64_t{unitId}});
}
void SendKBUnSetSlot(SocketManager& m, int32_t slotId, int32_t unitId) {
    // Saved before sending, so the handler finds it however soon the reply arrives.
    UnSetUnitID() = unitId;
    Send(m, kUnSetSlot, {int64_t{slotId}});
}
void SendKBUnLockSlot(SocketManager& m, int32_t slotId) {
    Send(m, kUnLockSlot, {int64_t{slotId}});
}
void SendKBBuySlot(SocketManager& m, int32_t slotId) {
    Send(m, kBuySlot, {int64_t{slotId}});
}
void SendKBUpdate(SocketManager& m) {
    Send(m, kUpdate);
}

}  // namespace KnightsBondRequests
