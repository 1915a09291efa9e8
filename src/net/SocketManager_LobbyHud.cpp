// The lobby HUD's requests: the ticket list its set-up asks for ("lobby:ticketlist").
#include <exception>
#include <memory>

#include "diagnostics/Debug.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/MailNoticeRecords.h"
#include "state/RecordFields.h"
#include "state/qoTables.h"

TOV_SOCKET_EVENTS_FILE(LobbyHud);

using qoDB::JsonPtr;
using namespace SocketRequestsDetail;

namespace {

// Merges the reply's tickets into the player's ticket table by ticket id; a ticket the table
// does not hold yet is added. Read whole before anything is changed.
void MergeTickets(qoTables& t, const JsonPtr& list) {
    std::vector<std::pair<int32_t, JsonPtr>> tickets;
    for (const auto& e : list->list()) {
        if (!e || !e->IsObject()) throw qoDB::RecordParseError("a ticket is no object");
        tickets.emplace_back(e->GetFieldInt("ticketId", 0), e);
    }
    if (!t.TicketInfo) t.TicketInfo.emplace();
    for (const auto& [id, e] : tickets) {
        if (auto* held = t.TicketInfo->Find(id); held && *held) {
            (*held)->SetUserTicketInfo(*e);
        } else {
            auto made = std::make_shared<qoDB::UserTicketInfo>();
            made->SetUserTicketInfo(*e);
            (*t.TicketInfo)[made->ticketId] = made;
        }
    }
}

}  // namespace

void SocketManager::SendTicketList() {
    auto obj = SocketJSONObject::obj();
    LogRequest("SendTicketList", obj);
    Emit("lobby:ticketlist", obj, nullptr, true);
}

TOV_SOCKET_EVENT("lobby:ticketlist", RecvTicketList);
void SocketManager::RecvTicketList(const SocketIOEvent& e) {
    LogReply(*this, e);
    if (!Succeeded(*this, e)) return;
    qoTables* t = State(*this);
    if (!t) return;
    try {
        if (JsonPtr list = Array(Data(e), "tickets")) MergeTickets(*t, list);
    } catch (const std::exception& ex) {
        BadReply(*this, ex);
        return;
    }
    Call(SocketRequestHooks::Get().hudUpdateCurrency);
}
