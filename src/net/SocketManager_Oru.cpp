// Sponsor-code requests ("oru:"): the player's registration, the creators ranked by sponsors,
// the search, registering a pay code and cancelling it. The sponsor popup is reached through
// BattleContentHooks.
#include <memory>
#include <string>

#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "state/SocialRecords.h"

// Drives the sponsor popup from five request and reply pairs, each tied together by one Request
// constant that the send function and the handler share. Opening runs as a chain: the info reply
// stores the player's registration in the request context and asks for ranking page 1, and the
// ranking reply then builds the popup from both. Once the popup is open, ranking and search
// replies just replace its user list. Create and cancel replies are passed on only while it is
// open.
TOV_SOCKET_EVENTS_FILE(Oru);

using namespace ContentRequests;

namespace {

using K = Kind;

const Request kOruInfo{"oru:info", "SendOruInfo !!!!!", {}};
const Request kOruRanking{"oru:ranking", "SendOruRanking !!!!!", {{"page", K::Int}}};
const Request kOruSearch{"oru:search", "SendOruSearch !!!!!", {{"search", K::Text}}};
const Request kCreate{"oru:create", "SendOruCreate !!!!!", {{"payCode", K::Text}}};
const Request kOruCancel{"oru:cancel", "SendOruCancel !!!!!", {}};

// A registration: "myOru" present, not null and not the text "null" (how the server writes none).
std::shared_ptr<qoDB::WithOruUserData> Registration(const JsonPtr& data) {
    JsonPtr mine = Opt(data, "myOru");
    if (!mine || mine->Print() == "null" || (mine->IsString() && mine->str() == "null")) return nullptr;
    return std::make_shared<qoDB::WithOruUserData>(*mine);
}

// The entries of "oruUsers", read so that a bad entry fails the reply; empty when absent.
JsonPtr Users(const JsonPtr& data) {
    auto list = SocketJSONObject::arr();
    for (const auto& u : List(data, "oruUsers")) {
        // The record is built only to check the entry and is then discarded; the original JSON is
        // what goes into the list, since the popup takes JSON.
        qoDB::WithOruUserData read(*u);
        list->Add(u);
    }
    return list;
}

void RecvOruInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kOruInfo, [&](const JsonPtr& data) {
        auto& mine = Context(m).SendOruInfo_MyOru;
        // Cleared before reading, so that a registration that fails to parse does not leave the
        // previous one in the context.
        mine = nullptr;
        mine = Registration(data);
        // Sent after the registration is stored, because the ranking reply turns that pointer into
        // the "registered" flag.
        BattleContent::SendOruRanking(m, 1);
    });
}

void RecvOruRanking(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kOruRanking, [&](const JsonPtr& data) {
        JsonPtr users = Users(data);
        // An open popup takes the bare user array. A closed one needs an object that also says
        // whether the player is registered.
        if (BattleContentHooks::IsOpen("UIORUPopup")) {
            BattleContentHooks::Screen("UIORUPopup.RecvRefesh", users);
            return;
        }
        auto arg = SocketJSONObject::obj();
        arg->AddField("registered", Context(m).SendOruInfo_MyOru != nullptr);
        arg->AddField("oruUsers", users);
        BattleContentHooks::Screen("UIORUPopup.Initialize", arg);
    });
}

void RecvOruSearch(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kOruSearch, [](const JsonPtr& data) {
        // Read before the popup is checked, so a bad entry fails the reply even when there is
        // nothing to refresh.
        JsonPtr users = Users(data);
        // A search never opens the popup.
        if (BattleContentHooks::IsOpen("UIORUPopup"))
            BattleContentHooks::Screen("UIORUPopup.RecvRefesh", users);
    });
}

void RecvOruCreate(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kCreate, [](const JsonPtr& data) {
        if (!BattleContentHooks::IsOpen("UIORUPopup")) return;
        // Registration() serves here as a test that a usable record came back; the screen itself
        // receives the raw "myOru" value.
        if (Registration(data)) BattleContentHooks::Screen("UIORUPopup.RecvOruCreate", Opt(data, "myOru"));
    });
}

void RecvOruCancel(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kOruCancel, [](const JsonPtr&) {
        if (BattleContentHooks::IsOpen("UIORUPopup")) BattleContentHooks::Screen("UIORUPopup.RecvOruCancel");
    });
}

}  // namespace

// These names must match the first string of the Request constants above, which is the name each
// request is sent under.
TOV_SOCKET_EVENT_FN("oru:cancel", RecvOruCancel);
TOV_SOCKET_EVENT_FN("oru:create", RecvOruCreate);
TOV_SOCKET_EVENT_FN("oru:info", RecvOruInfo);
TOV_SOCKET_EVENT_FN("oru:ranking", RecvOruRanking);
TOV_SOCKET_EVENT_FN("oru:search", RecvOruSearch);

namespace BattleContent {

void SendOruInfo(SocketManager& m) {
    Send(m, kOruInfo);
}
void SendOruRanking(SocketManager& m, int32_t page) {
    // The page is widened to 64 bits for the value list; the braces would reject a narrowing
    // conversion.
    Send(m, kOruRanking, {int64_t{page}});
}
void SendOruSearch(SocketManager& m, const std::string& search) {
    Send(m, kOruSearch, {search});
}
void SendOruCreate(SocketManager& m, const std::string& payCode) {
    Send(m, kCreate, {payCode});
}
void SendOruCancel(SocketManager& m) {
    Send(m, kOruCancel);
}

}  // namespace BattleContent
