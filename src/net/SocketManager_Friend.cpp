// The friend requests and replies. Every reply reads its lists whole before it stores any, so an
// unreadable reply leaves the player state as it was.
#include <optional>
#include <string>
#include <vector>

#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequests.h"
#include "net/FriendRequests.h"
#include "net/RefusalText.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/GuildFriendConversions.h"
#include "state/RPro.h"
#include "state/SocialRecords.h"
#include "state/qoTables.h"

// Sends the player's friend requests and turns the replies into changes of the tables behind
// RPro::LT() and of the community popup. A sender at the end of the file hands its Request to
// Send; the handler registered under the same event name later passes that Request to Reply.
// Inside Reply's callback a FriendUpdate is read and stored and, except for the hope list, the
// popup is told to refresh. Search, request and confirm also leave their arguments in the shared
// FriendContext before sending, because their handlers need them when the reply comes. The request
// and confirm handlers look at the reply's code before Reply does.
TOV_SOCKET_EVENTS_FILE(Friend);

using namespace ContentRequests;

namespace {

// The first field is also the name the reply handler is registered under below, so the two must
// change together. The braces list the argument names and kinds in the order in which the sender
// passes its values.
const Request kMemberList{"friend:memberList", "SendFriendMemberList !!", {}};
const Request kInviteList{"friend:inviteList", "SendFriendInvateList !!", {}};
const Request kHopeList{"friend:hopeList", "SendFriendHopeList !!", {}};
const Request kSearch{"friend:search", "SendFriendSearch !!", {{"search", Kind::Text}}};
const Request kConfirmAllDeny{"friend:confirmAllDeny", "SendFriendConfirmAllDeny !!", {}};
const Request kPointAll{"friend:pointAll", "SendFriendPointAll !!", {}};
const Request kPointSend{"friend:pointSend", "SendFriendPointSend !!", {{"memberId", Kind::Long}}};
const Request kPointTake{"friend:pointTake", "SendFriendPointReceive !!", {{"memberId", Kind::Long}}};
const Request kDelete{"friend:memberDelete", "SendFriendDelete !!", {{"memberId", Kind::Long}}};
const Request kRequest{"friend:request", "SendFriendRequest !!", {{"memberId", Kind::Long}}};
const Request kConfirm{"friend:confirm", "SendFriendConfirm !!", {{"memberId", Kind::Long}, {"state", Kind::Int}}};

// What a reply needs of its request: the searched text and the member a request or answer named.
struct FriendContext {
    // Empty after a search without text, which keeps RecvFriendSearch from showing its no-result
    // toast.
    std::string searchText;
    int64_t requestTarget = 0;
    int64_t confirmTarget = 0;
    std::string confirmName;     // the name the answer's toast shows
    int32_t confirmState = -2;   // the answer sent: 2 accept, -1 refuse, -2 none pending
};
// One instance for the whole process, made at first use. It holds the latest request of each kind:
// sending a second one replaces the values of the first.
FriendContext& Ctx() {
    static FriendContext ctx;
    return ctx;
}

using FriendList = std::vector<std::shared_ptr<qoDB::Friend>>;

FriendList ReadFriends(const JsonPtr& data, std::string_view key) {
    FriendList out;
    for (const JsonPtr& f : List(data, key))
        if (f) out.push_back(qoDB::ConversionFriend(*f));
    return out;
}

// The lists and counters a reply carries, read whole before anything is stored.
struct FriendUpdate {
    // An unset optional means the reply did not carry that list and the stored one stays. One that
    // is set but empty still replaces the stored list and so clears it.
    std::optional<FriendList> members, hopes, invites, search;
    JsonPtr info;

    // Null data gives an update with nothing set, and storing that changes nothing.
    static FriendUpdate Read(const JsonPtr& data) {
        FriendUpdate u;
        if (!data) return u;
        if (Opt(data, "members")) u.members = ReadFriends(data, "members");
        if (Opt(data, "hopes")) u.hopes = ReadFriends(data, "hopes");
        if (Opt(data, "invites")) u.invites = ReadFriends(data, "invites");
        if (Opt(data, "search")) u.search = ReadFriends(data, "search");
        // The counters are read whole before any is stored (ConvetsionFriendSystem).
        u.info = Opt(data, "info");
        return u;
    }
    // Replaces the carried lists as a whole, without merging: with friends 1, 2, 3 stored, a reply
    // whose members are 2, 3 leaves 2, 3, while a reply without members leaves all three.
    // Refreshing the popup is left to the caller.
    void Store() const {
        qoTables* t = RPro::LT();
        if (!t) return;
        if (members) t->Friends = *members;
        if (hopes) t->my_RequestFriends = *hopes;
        if (invites) t->other_RequestFriends = *invites;
        if (search) t->recommendFriends = *search;
        if (info) t->ConvetsionFriendSystem(*info);
    }
};

// Does nothing while the popup is closed, so a reply that arrives after the player has left the
// screen does not call into it.
void Rebuild() {
    if (BattleContentHooks::IsOpen("UICommunityPopup")) BattleContentHooks::Screen("UICommunityPopup.InitScrollData");
}

// Removes every entry of that user and null entries as well; the null test comes first because the
// comparison dereferences the entry. Ids 7, null, 9, 7 with userId 7 leave just 9.
void DropFrom(FriendList& list, int64_t userId) {
    std::erase_if(list, [&](const auto& f) { return !f || f->userId == userId; });
}

// The code of a reply, none when it has none.
std::optional<int32_t> Code(const SocketIOEvent& e) {
    if (!e.data) return std::nullopt;
    // An exception from reading the code becomes nullopt, so a handler that merely peeks at the
    // code still goes on to Reply with the whole event.
    try {
        return Int(e.data, "res");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void RecvFriendMemberList(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMemberList, [](const JsonPtr& data) {
        FriendUpdate::Read(data).Store();
        // Opens the screen on the friend list, or rebuilds the open one.
        BattleContentHooks::Screen("UICommunityPopup.MemberList");
    });
}

// The requests the player sent; no screen asks for them, the reply only keeps them.
void RecvFriendHopeList(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kHopeList, [](const JsonPtr& data) { FriendUpdate::Read(data).Store(); });
}

void RecvFriendInvateList(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kInviteList, [](const JsonPtr& data) {
        // This reply can bring the incoming requests under two keys, hopeUsers and invites. Both
        // are read before either is stored.
        FriendList hopeUsers = ReadFriends(data, "hopeUsers");
        FriendUpdate u = FriendUpdate::Read(data);
        // Stored first, so that an invites list, when carried, overrides hopeUsers in the Store
        // that follows; without one, hopeUsers stands.
        if (qoTables* t = RPro::LT()) t->other_RequestFriends = std::move(hopeUsers);
        u.Store();
        Rebuild();
    });
}

void RecvFriendSearch(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kSearch, [](const JsonPtr& data) {
        FriendList found = ReadFriends(data, "search");
        FriendUpdate u = FriendUpdate::Read(data);
        // Taken before the move below, after which found no longer tells whether anyone was found.
        const bool none = found.empty();
        if (qoTables* t = RPro::LT()) t->recommendFriends = std::move(found);
        u.Store();
        if (none && !Ctx().searchText.empty())
            SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Nothing_User_SearchWord"));
        Rebuild();
    });
}

void RecvFriendConfirmAllDeny(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kConfirmAllDeny, [](const JsonPtr& data) {
        FriendUpdate::Read(data).Store();
        Rebuild();
    });
}

void RecvFriendPointAll(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kPointAll, [](const JsonPtr& data) {
        FriendUpdate u = FriendUpdate::Read(data);
        const JsonPtr reward = Opt(data, "reward");
        // A reply without a reward gives an empty item list, which skips the grant; the currency
        // display and the popup are still refreshed.
        const Items items = reward ? RewardItems(reward, "items") : Items{};
        u.Store();
        if (!items.empty()) GrantDirect(items, false);
        HudCurrency();
        if (BattleContentHooks::IsOpen("UICommunityPopup")) BattleContentHooks::Screen("UICommunityPopup.AfterPointAll");
    });
}

// Shared by the point send, point take and delete replies, which differ only in the Request handed
// to Reply. It removes nobody itself: a deleted friend disappears because the members list in the
// reply no longer has them.
void SimpleUpdate(SocketManager& m, const SocketIOEvent& e, const Request& r) {
    Reply(m, e, r, [](const JsonPtr& data) {
        FriendUpdate::Read(data).Store();
        HudCurrency();
        Rebuild();
    });
}
void RecvFriendPointSend(SocketManager& m, const SocketIOEvent& e) { SimpleUpdate(m, e, kPointSend); }
void RecvFriendPointReceive(SocketManager& m, const SocketIOEvent& e) { SimpleUpdate(m, e, kPointTake); }
void RecvFriendDelete(SocketManager& m, const SocketIOEvent& e) { SimpleUpdate(m, e, kDelete); }

void RecvFriendRequest(SocketManager& m, const SocketIOEvent& e) {
    // Copied now and captured by value, so the callback does not depend on what the context holds
    // when it runs.
    const int64_t target = Ctx().requestTarget;
    const auto code = Code(e);
    // These two codes are settled here and never reach Reply, which is why the spinner is taken
    // down by hand. Any other code, or none, goes on to Reply.
    if (code && (*code == FriendRequests::kAlreadyAsked || *code == FriendRequests::kNoSuchPlayer)) {
        // The player cannot be asked (again): say why and take them off the list.
        SocketHooks::LoadingPopup(false);
        SocketRequestsDetail::Toast(RefusalText(std::to_string(*code)));
        if (qoTables* t = RPro::LT()) DropFrom(t->recommendFriends, target);
        Rebuild();
        return;
    }
    Reply(m, e, kRequest, [target](const JsonPtr& data) {
        FriendUpdate::Read(data).Store();
        // Must follow Store: a search list in the reply replaces recommendFriends and could bring
        // the member just asked back into it.
        if (qoTables* t = RPro::LT()) DropFrom(t->recommendFriends, target);
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Friend_Add_Request"));
        Rebuild();
    });
}

void RecvFriendConfirm(SocketManager& m, const SocketIOEvent& e) {
    const int64_t target = Ctx().confirmTarget;
    const auto code = Code(e);
    // Unlike RecvFriendRequest, this branch goes on to Reply afterwards. The state check limits
    // the drop to a pending answer: 2 and -1 pass, -2 does not.
    if (code && *code == FriendRequests::kNoSuchPlayer && (Ctx().confirmState == 2 || Ctx().confirmState == -1)) {
        // The request is gone: drop it before the common error handling.
        if (qoTables* t = RPro::LT()) DropFrom(t->other_RequestFriends, target);
        Ctx().confirmTarget = 0;
        // With none pending, a repeated reply with this code drops nothing more, and the callback
        // below finds no toast text to show.
        Ctx().confirmState = -2;
        Rebuild();
    }
    Reply(m, e, kConfirm, [](const JsonPtr& data) {
        const FriendContext& c = Ctx();
        // State -1 picks the reject text and 2 the add text; any other value gives null and no
        // toast, though the lists are still stored.
        const char* key = c.confirmState == -1  ? "Txt_Notice_Popup_Reject_Friends_Request"
                          : c.confirmState == 2 ? "Txt_Notice_Popup_Add_Friends"
                                                : nullptr;
        if (key) SocketRequestsDetail::Toast(qoLocalization::FormatOrText(qoLocalization::Get(key), c.confirmName));
        FriendUpdate::Read(data).Store();
        Rebuild();
    });
}

}  // namespace

// Handler names do not always follow the event: pointTake goes to RecvFriendPointReceive and
// memberDelete to RecvFriendDelete.
TOV_SOCKET_EVENT_FN("friend:memberList", RecvFriendMemberList);
TOV_SOCKET_EVENT_FN("friend:inviteList", RecvFriendInvateList);
TOV_SOCKET_EVENT_FN("friend:hopeList", RecvFriendHopeList);
TOV_SOCKET_EVENT_FN("friend:confirm", RecvFriendConfirm);
TOV_SOCKET_EVENT_FN("friend:memberDelete", RecvFriendDelete);
TOV_SOCKET_EVENT_FN("friend:pointSend", RecvFriendPointSend);
TOV_SOCKET_EVENT_FN("friend:pointTake", RecvFriendPointReceive);
TOV_SOCKET_EVENT_FN("friend:request", RecvFriendRequest);
TOV_SOCKET_EVENT_FN("friend:search", RecvFriendSearch);
TOV_SOCKET_EVENT_FN("friend:confirmAllDeny", RecvFriendConfirmAllDeny);
TOV_SOCKET_EVENT_FN("friend:pointAll", RecvFriendPointAll);

namespace FriendRequests {

void SendFriendMemberList(SocketManager& m) { Send(m, kMemberList); }
void SendFriendInvateList(SocketManager& m) { Send(m, kInviteList); }
void SendFriendHopeList(SocketManager& m) { Send(m, kHopeList); }
void SendFriendSearch(SocketManager& m, const std::string& userName) {
    Ctx().searchText = userName;
    Send(m, kSearch, {userName});
}
void SendFriendConfirmAllDeny(SocketManager& m) { Send(m, kConfirmAllDeny); }
void SendFriendPointAll(SocketManager& m) { Send(m, kPointAll); }
void SendFriendPointSend(SocketManager& m, int64_t memberId) { Send(m, kPointSend, {memberId}); }
void SendFriendPointReceive(SocketManager& m, int64_t memberId) { Send(m, kPointTake, {memberId}); }
void SendFriendDelete(SocketManager& m, int64_t memberId) { Send(m, kDelete, {memberId}); }
void SendFriendRequest(SocketManager& m, int64_t memberId) {
    // Set before Send, since the handler takes the member to drop from here and not from the
    // reply.
    Ctx().requestTarget = memberId;
    Send(m, kRequest, {memberId});
}
void SendFriendConfirm(SocketManager& m, int64_t memberId, const std::string& name, int32_t state) {
    // These three describe one answer and are set together: the handler takes the member to drop,
    // the toast's name and the choice of its text from them.
    Ctx().confirmTarget = memberId;
    Ctx().confirmName = name;
    Ctx().confirmState = state;
    Debug::Log("SendFriendConfirm " + name + " " + std::to_string(state), DLogType::NETWORK);
    // Same order as the arguments of kConfirm. The state is widened so that both values are
    // int64_t, although kConfirm declares it as Int.
    Send(m, kConfirm, {memberId, int64_t{state}});
}

}  // namespace FriendRequests
