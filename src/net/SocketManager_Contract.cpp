// The contract attendance replies: the record is stored first, then the popups are reached by
// name with the record's event and step.
#include <memory>

#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "net/ContentRequests.h"
#include "net/ContractRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/UserContractAttendanceInfo.h"
#include "state/qoTables.h"


namespace {

using ContractJson = ContentRequests::JsonPtr;
using ContentRequests::Kind;

// Sends the start, restore and cancel requests of the contract attendance and applies their
// replies to the player state and the screens. Each request is described once by a constant that
// both its sender and its reply handler use, so the two stay matched on event name and fields. A
// handler passes the reply through one shared helper, which parses and stores the contract and
// hands back a small key object for the popup concerned. Nothing is remembered here between a
// request and its reply.
constexpr ContentRequests::Field kContractUser{"userId", Kind::UserId};
const ContentRequests::Request kContractStart{"contractAttendance:start", "SendContractAttendanceStart ! ",
                                              {kContractUser, {"eventId", Kind::Int}, {"seq", Kind::Int}}};
const ContentRequests::Request kContractRestore{"contractAttendance:restore", "SendContractAttendanceRestore !! OwnerID : ",
                                                {kContractUser, {"eventId", Kind::Int}, {"seq", Kind::Int}}};
const ContentRequests::Request kContractCancel{"contractAttendance:cancel", "SendContractAttendanceCancel !! ",
                                               {kContractUser, {"eventId", Kind::Int}, {"seq", Kind::Int}}};

// The reply's record, stored; the popups get its event and step.
ContractJson StoreContract(const ContractJson& data) {
    const auto record = qoDB::UserContractAttendanceInfo::GetUserContractAttendanceInfo(ContentRequests::Req(data, "contract"));
    // Thrown before the table is touched, so an unreadable record leaves the stored contract as it
    // was and no screen hears of it.
    if (!record) throw qoDB::RecordParseError("\"contract\" is no contract record");
    // Without a table the store is skipped, but the key is still built from the parsed record and
    // the screens are still told.
    if (qoTables* t = RPro::LT()) t->SetContractAttedance(record);
    auto key = SocketJSONObject::obj();
    key->AddField("eventId", record->EventID);
    key->AddField("seq", record->Seq);
    return key;
}

void ContractHud() {
    BattleContentHooks::Screen("UIHud_Lobby.SetContract");
}

void RecvContractAttendanceStart(SocketManager& m, const SocketIOEvent& e) {
    ContentRequests::Reply(m, e, kContractStart, [](const ContractJson& data) {
        const ContractJson key = StoreContract(data);
        ContractHud();
        // Only this call depends on the popup being open; the HUD refresh and the removal of the
        // notification happen either way.
        if (BattleContentHooks::IsOpen("UIChattendanc1_Popup")) BattleContentHooks::Screen("UIChattendanc1_Popup.CompleteContract", key);
        qoDB::StateLinks::Notify().OnDeleteNotiEvent(Notify::NotiDeleteCondition::Contract_ChSelect, -1);
    });
}

void RecvContractAttendanceRestore(SocketManager& m, const SocketIOEvent& e) {
    ContentRequests::Reply(m, e, kContractRestore, [](const ContractJson& data) {
        // Both amounts are read ahead of the store, so a read that throws leaves the contract and
        // the gems untouched.
        const int32_t gemFree = ContentRequests::Int(data, "gemFree");
        const int32_t gemPaid = ContentRequests::Int(data, "gemPaid");
        const ContractJson key = StoreContract(data);
        // Has to come before the currency HUD call below, which would otherwise run against the
        // old amounts.
        if (qoTables* t = RPro::LT(); t && t->Userinfo) t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, gemFree, gemPaid);
        ContentRequests::HudCurrency();
        // Unlike the start reply, this call is made without asking whether the popup is open.
        BattleContentHooks::Screen("UIChattendanc3_Popup.OpenAfterRestore", key);
        ContractHud();
        qoDB::StateLinks::Notify().OnDeleteNotiEvent(Notify::NotiDeleteCondition::Contract_Restart, -1);
    });
}

void RecvContractAttendanceCancel(SocketManager& m, const SocketIOEvent& e) {
    ContentRequests::Reply(m, e, kContractCancel, [](const ContractJson& data) {
        const ContractJson key = StoreContract(data);
        // One or the other: an open popup gets the key and the HUD is not refreshed from here.
        if (BattleContentHooks::IsOpen("UIChattendanc3_Popup"))
            BattleContentHooks::Screen("UIChattendanc3_Popup.RecvContractAttendanceCancel", key);
        else
            ContractHud();
    });
}

}  // namespace

TOV_SOCKET_EVENT_FN("contractAttendance:start", RecvContractAttendanceStart);
TOV_SOCKET_EVENT_FN("contractAttendance:restore", RecvContractAttendanceRestore);
TOV_SOCKET_EVENT_FN("contractAttendance:cancel", RecvContractAttendanceCancel);

namespace ContractRequests {

// The values follow the order of the request's fields after userId, which the caller does not
// supply: event 7, step 2 gives {7, 2}. Swapped values would still compile, as both are int64_t.
void SendContractAttendanceStart(SocketManager& m, int32_t eventId, int32_t seq) {
    ContentRequests::Send(m, kContractStart, {int64_t{eventId}, int64_t{seq}});
}
void SendContractAttendanceRestore(SocketManager& m, int32_t eventId, int32_t seq) {
    ContentRequests::Send(m, kContractRestore, {int64_t{eventId}, int64_t{seq}});
}
void SendContractAttendanceCancel(SocketManager& m, int32_t eventId, int32_t seq) {
    ContentRequests::Send(m, kContractCancel, {int64_t{eventId}, int64_t{seq}});
}

}  // namespace ContractRequests
