// Friendly room requests, replies and pushes ("customArena:"): the waiting list, rooms of one's
// own, invitations and challenges, the match offer to both sides and its refusal, and the block
// list. The state is RelationArenaStateChecker; the friendly-arena screens are reached through
// BattleContentHooks. The exit request ("customArena:exit") is SocketManager's own, since the
// reconnection sends it.
#include <memory>
#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UILabel.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/ArenaOpponents.h"
#include "state/RelationArenaStateChecker.h"

// Writes what the server says about a friendly match into the static members of RA, then calls the
// arena screens by name. The player's role, MemberType, steers much of it: create sets kMakeRoom,
// join sets kJoin, and later handlers choose toasts and screens by it. A join goes straight on to
// a search, whose reply opens the waiting list, and a room owner's exit normally goes on to a
// join. Pushes bring invitations, match offers and refusals with no request from this side.
// Senders that need a flag at reply time put it in Context(m) before Send.
TOV_SOCKET_EVENTS_FILE(FriendlyRoom);

using namespace ContentRequests;
using RA = RelationArenaStateChecker;

namespace {

using K = Kind;

const Request kMakeRoom{"customArena:create", "SendRelationMakeRoom !!!!!", {{"lock", K::Bool}}};
const Request kJoinRoom{"customArena:join", "SendRelationJoinRoom !!!!!", {}};
const Request kExit{"customArena:exit", "SendRelationCancelRoom !!!!!", {}};
const Request kRoomSearch{"customArena:search", "SendRealtionRefreshMember !!!!!", {}};
// The last field turns the spinner off, as it does for kEnter and kInviteAccept; kEnterConfirm
// does not set it and keeps the default.
const Request kRoomInvite{"customArena:invite", "SendRelationInvite !!!!!", {{"target", K::Long}}, false};
const Request kEnter{
    "customArena:enter", "SendRelationEnter !!!!!", {{"target", K::Long}, {"ticketId", K::Text}}, false};
const Request kInviteAccept{"customArena:inviteAccept",
                            "SendRelationInviteAccept !!!!!",
                            {{"target", K::Long}, {"ticketId", K::Text}},
                            false};
const Request kEnterConfirm{"customArena:enterConfirm",
                            "SendRelationEnterConfirm !!!!!",
                            {{"target", K::Long}, {"ticketId", K::Text}}};
const Request kFriendlyBlockAdd{"customArena:blockAdd", "SendRelationBlockAdd !!!!!", {{"target", K::Long}}};
const Request kReadyCancel{
    "customArena:readyCancel", "SendRelationMatchReadyCancel !!!!!", {{"ticketId", K::Text}}};
// Pushes: read without a spinner.
const Request kPush{"", "", {}, false};

// The seconds an invitation stays open.
int32_t AcceptWaitingTime() {
    return RelationArenaStateChecker::FriendlyArenaAcceptWaitingTime();
}

// Tells the five screens to close without asking whether they are open, and clears the state only
// afterwards, so each Close still runs with the old values. A caller that needs the role later
// must copy it first, as RecvRelationCancelRoom does.
void AllCancelRelation() {
    for (const char* s :
         {"UIRelationArenaSecretNum", "UIRelationArenaReady", "UIRelationArenaWaitingListPopup",
          "UIRelationArenaMatching_Simple", "UIRelationArenaMatching"})
        BattleContentHooks::Screen(std::string(s) + ".Close");
    RA::ClearRelationInfo();
}

void ReadBlocks(const JsonPtr& data) {
    // Created on first use, then emptied before it is filled: the blocks in the reply replace the
    // earlier ones, and a user missing from them is no longer in the list. Entries are keyed by
    // user id.
    if (!RA::BlockUserList) RA::BlockUserList.emplace();
    *RA::BlockUserList = {};
    for (const auto& b : List(data, "blocks")) {
        auto block = std::make_shared<qoDB::CustomArenaBlockUserData>(b);
        RA::BlockUserList->Set(block->userId, block);
    }
}

void RecvRelationMakeRoom(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMakeRoom, [&](const JsonPtr& data) {
        // Built before the state is cleared, so an exception over the player data leaves the
        // present room state alone.
        auto player = std::make_shared<qoDB::CustomArenaPlayerData>(Req(data, "player"));
        // Clearing comes before the new role and player are set; the other way round it could wipe
        // them.
        RA::ClearRelationInfo();
        RA::MemberType = RA::kMakeRoom;
        RA::MyPlayerData = player;
        // The screen is given the isOpen flag saved by SendRelationMakeRoom, because the handler
        // takes it from the request and not from the reply.
        if (BattleContentHooks::IsOpen("UIRelationArenaSecretNum"))
            BattleContentHooks::Screen("UIRelationArenaSecretNum.RecvMakeRoom",
                                       SocketJSONObject::Create(Context(m).RelationMakeRoom_isOpen));
    });
}

void RecvRelationJoinRoom(SocketManager& m, const SocketIOEvent& e) {
    // The spinner stays up: the search reply hides it.
    Request r = kJoinRoom;
    // Set on a copy, as kJoinRoom is const and shared with the sender.
    r.spinner = false;
    Reply(m, e, r, [&](const JsonPtr& data) {
        auto player = std::make_shared<qoDB::CustomArenaPlayerData>(Req(data, "player"));
        RA::ClearRelationInfo();
        RA::MemberType = RA::kJoin;
        RA::MyPlayerData = player;
        // The role is already kJoin here, which the search handler needs before it shows anything.
        // Passing true makes that reply open the waiting list.
        BattleContent::SendRealationRefreshMember(m, true);
    });
}

// Handles the end of a stay in a room or in the waiting list. For an owner who leaves by hand: no
// toast, the screens close, the state is cleared, the spinner goes and a join is sent; its reply
// sets kJoin and searches, and the search reply opens the waiting list. For a player who was
// waiting, it ends once the spinner is gone.
void RecvRelationCancelRoom(SocketManager& m, const SocketIOEvent& e) {
    Request r = kExit;
    r.spinner = false;
    Reply(m, e, r, [&](const JsonPtr&) {
        // Saved before AllCancelRelation clears the state, because both the toast and the re-join
        // depend on the former role.
        const int32_t oldRole = RA::MemberType;
        if (m.SendRelationCancelRoom_IsAuto) {
            const char* key = oldRole == RA::kMakeRoom ? "Txt_Msg_Matching_Time_Over_Room_Canceled"
                              : oldRole == RA::kJoin   ? "Txt_Msg_Matching_Time_Over_Room_Canceled_Waiting"
                                                       : nullptr;
            SocketRequestsDetail::Toast(key ? qoLocalization::Get(key) : std::string());
        }
        AllCancelRelation();
        // Brought in line with the server: no re-join, the spinner closes at its limit.
        if (m.SendRelationCancelRoom_ErrorNotWaitRoom) return;
        // The exit's spinner goes first: a re-join raises its own, which its search reply hides.
        SocketHooks::LoadingPopup(false);
        if (oldRole == RA::kMakeRoom) BattleContent::SendRelationJoinRoom(m);
    });
}

void RecvRelationRefreshMember(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kRoomSearch, [&](const JsonPtr& data) {
        std::vector<std::shared_ptr<qoDB::CustomArenaPlayerData>> list;
        for (const auto& p : List(data, "list"))
            list.push_back(std::make_shared<qoDB::CustomArenaPlayerData>(p));
        // Replaced in one move after every entry is read, so an exception on the way leaves the
        // old list in place.
        RA::PlayerList = std::move(list);
        ReadBlocks(data);
        // Players and blocks are stored for any role, but the screen is only for an owner or a
        // waiting player: a search reply that arrives after the role is gone opens nothing.
        if (RA::MemberType != RA::kJoin && RA::MemberType != RA::kMakeRoom) return;
        // The first search initialises the list without asking whether it is open. A later refresh
        // reaches it only while it is open, so it does not bring back a list the player has
        // closed.
        if (Context(m).RelationRefresh_First) {
            BattleContentHooks::Screen("UIRelationArenaWaitingListPopup.Initialize");
        } else if (BattleContentHooks::IsOpen("UIRelationArenaWaitingListPopup")) {
            BattleContentHooks::Screen("UIRelationArenaWaitingListPopup.RecvRefesh");
        }
    });
}

// This handler and the next four have nothing to store. They still pass the event through Reply so
// that its common handling takes place.
void RecvRelationInvite(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kRoomInvite, [](const JsonPtr&) {});
}
void RecvRelationEnter(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kEnter, [](const JsonPtr&) {});
}
void RecvRelationInviteAccept(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kInviteAccept, [](const JsonPtr&) {});
}
void RecvRelationEnterConfirm(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kEnterConfirm, [](const JsonPtr&) {});
}
void RecvRelationMatchReadyCancel(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kReadyCancel, [](const JsonPtr&) {});
}

void RecvRelationBlockAdd(SocketManager& m, const SocketIOEvent& e) {
    // ReadBlocks replaces the list, so this reply has to carry all blocks and not just the one
    // added.
    Reply(m, e, kFriendlyBlockAdd, [](const JsonPtr& data) { ReadBlocks(data); });
}

void RecvRelationInviteNfy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kPush, [](const JsonPtr& data) {
        // Only a player waiting as kJoin takes invitations; one that arrives for a room owner, or
        // with no role set, is dropped unread.
        if (RA::MemberType != RA::kJoin) return;
        auto invite = std::make_shared<qoDB::CustomArenaPlayerData>(Req(data, "invite"));
        if (!RA::InviteNfyList) RA::InviteNfyList.emplace();
        RA::InviteNfyList->push_back(invite);
        // An invitation without user data is still listed, but it has no id under which to enter
        // its waiting time.
        if (invite->user) RA::InsertInviteUser(invite->user->userId, AcceptWaitingTime());
        if (BattleContentHooks::IsOpen("UIRelationArenaWaitingListPopup")) {
            BattleContentHooks::Screen("UIRelationArenaWaitingListPopup.SetCurrentList");
            BattleContentHooks::Screen("UIRelationArenaWaitingListPopup.InviteUpdate");
        }
    });
}

// Takes a match offer: sorts its players into own side and opponent, stores the offer, then opens
// the screen that fits the role and the offer's type. Everything is read into locals first, so an
// exception while reading leaves the previous offer untouched.
void RecvRelationReadyNfy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kPush, [](const JsonPtr& data) {
        JsonPtr ready = Req(data, "readyData");
        const int32_t remain = Int(ready, "remain", 0);
        const int32_t type = Int(ready, "type", 0);
        std::shared_ptr<qoDB::CustomArenaPlayerData> mine;
        std::shared_ptr<qoDB::CustomArenaPlayerData> enemy;
        for (const auto& p : List(ready, "players")) {
            auto player = std::make_shared<qoDB::CustomArenaPlayerData>(p);
            // An entry without user data, or with any other id, counts as the opponent. If several
            // entries fall on one side, the last one stays.
            if (player->user && player->user->userId == CFunc::PlayerObjectID()) {
                mine = player;
            } else {
                enemy = player;
            }
        }
        RA::readyRemainTime = remain;
        RA::readyType = type;
        // A side missing from the push keeps the data it had before.
        if (mine) RA::MyPlayerData = mine;
        if (enemy) RA::EnemyPlayerData = enemy;
        RA::State = RA::kWating;
        // With no role the offer is stored all the same, but no screen opens.
        if (RA::MemberType == RA::kNone) return;
        const bool enter = type == RA::kReadyEnter;
        // The two roles get opposite screens for the same type. On kReadyEnter an owner gets the
        // full screen and a waiting player the simple one; on any other type the owner gets the
        // simple screen and the waiting player the full one.
        const bool full = RA::MemberType == RA::kMakeRoom ? enter : !enter;
        BattleContentHooks::Screen(full ? "UIRelationArenaMatching.InitialIze"
                                        : "UIRelationArenaMatching_Simple.InitialIze");
    });
}

void RecvRelationMatchReadyCancelNfy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kPush, [](const JsonPtr&) {
        // The owner is told that an invitation was rejected, a waiting player that a battle
        // request was. With any other role the key is null and the toast is skipped, while the
        // closing steps below still run.
        const char* key = RA::MemberType == RA::kMakeRoom ? "Txt_Msg_Invite_Request_Rejected"
                          : RA::MemberType == RA::kJoin   ? "Txt_Msg_Battle_Request_Rejected"
                                                          : nullptr;
        if (key) {
            // The opponent of the offer names the refusal; without one the name is left empty. The
            // name is the other player's own text: the toast's label reads mark-up, so it is escaped.
            const auto& enemy = RA::EnemyPlayerData;
            const std::string name =
                enemy && enemy->user ? engine::ui::UILabel::EscapeSymbols(enemy->user->name) : std::string();
            if (!enemy) Debug::LogWarning("RecvRelationMatchReadyCancelNfy: no offer under way");
            SocketRequestsDetail::Toast(base::CsFormat::Format(qoLocalization::Get(key), name));
        }
        // RecvRelationReadyNfy may have opened either screen, so both are told to close. The role
        // is left as it is, unlike in AllCancelRelation: a refused offer does not end the room or
        // the wait.
        BattleContentHooks::Screen("UIRelationArenaMatching.Close");
        BattleContentHooks::Screen("UIRelationArenaMatching_Simple.Close");
        SocketHooks::LoadingPopup(false);
    });
}

}  // namespace

// The three names ending in Nfy are pushes, handled with kPush; the others answer a request and
// must match the name in its Request above.
TOV_SOCKET_EVENT_FN("customArena:create", RecvRelationMakeRoom);
TOV_SOCKET_EVENT_FN("customArena:join", RecvRelationJoinRoom);
TOV_SOCKET_EVENT_FN("customArena:exit", RecvRelationCancelRoom);
TOV_SOCKET_EVENT_FN("customArena:search", RecvRelationRefreshMember);
TOV_SOCKET_EVENT_FN("customArena:invite", RecvRelationInvite);
TOV_SOCKET_EVENT_FN("customArena:inviteAccept", RecvRelationInviteAccept);
TOV_SOCKET_EVENT_FN("customArena:inviteNfy", RecvRelationInviteNfy);
TOV_SOCKET_EVENT_FN("customArena:enter", RecvRelationEnter);
TOV_SOCKET_EVENT_FN("customArena:readyNfy", RecvRelationReadyNfy);
TOV_SOCKET_EVENT_FN("customArena:enterConfirm", RecvRelationEnterConfirm);
TOV_SOCKET_EVENT_FN("customArena:blockAdd", RecvRelationBlockAdd);
TOV_SOCKET_EVENT_FN("customArena:readyCancel", RecvRelationMatchReadyCancel);
TOV_SOCKET_EVENT_FN("customArena:readyCancelNfy", RecvRelationMatchReadyCancelNfy);

namespace BattleContent {

void SendRelationMakeRoom(SocketManager& m, bool isOpen) {
    Context(m).RelationMakeRoom_isOpen = isOpen;
    // The server is told the opposite of the parameter: an open room, isOpen true, sends lock as
    // false.
    Send(m, kMakeRoom, {!isOpen});
}

void SendRelationJoinRoom(SocketManager& m) {
    Send(m, kJoinRoom);
}

void SendRealationRefreshMember(SocketManager& m, bool isFirst) {
    // Set before Send, because the reply handler decides by it whether to initialise the waiting
    // list or refresh it. A later search overwrites the flag of an earlier one.
    Context(m).RelationRefresh_First = isFirst;
    Send(m, kRoomSearch);
}

void SendRelationInvite(SocketManager& m, int64_t userId) {
    Send(m, kRoomInvite, {userId});
}

void SendRelationEnter(SocketManager& m, int64_t userId, const std::string& ticketId) {
    Send(m, kEnter, {userId, ticketId});
}

void SendRelationInviteAccept(SocketManager& m, int64_t userId, const std::string& ticketId) {
    Send(m, kInviteAccept, {userId, ticketId});
}

void SendRelationEnterConfirm(SocketManager& m, int64_t userId, const std::string& ticketId) {
    Send(m, kEnterConfirm, {userId, ticketId});
}

void SendRelationBlockAdd(SocketManager& m, int64_t userId) {
    Send(m, kFriendlyBlockAdd, {userId});
}

void SendRelationMatchReadyCancel(SocketManager& m) {
    const auto& mine = RA::MyPlayerData;
    // The ticket comes from the player's own data, which an offer's push may have replaced.
    // Without player data an empty ticket is sent instead of dereferencing null.
    Send(m, kReadyCancel, {mine ? mine->ticketId : std::string()});
}

void RelationArenaMatched() {
    // Moves on from kWating, which RecvRelationReadyNfy set when the offer came in. No screen is
    // called here.
    RA::State = RA::kReady;
}

void RelationArenaMatchGone() {
    AllCancelRelation();
}

// What a friendly-room error code's status means for the client's state.
void UpdateRelationInfo(SocketManager& m, int32_t status) {
    // Status 0 clears the local state at once and sends nothing. A status outside 0 to 5 changes
    // nothing.
    switch (status) {
        case 3:
        case 4:
        case 5:
            // The state is not cleared in this function; RecvRelationCancelRoom does that when the
            // exit reply arrives.
            m.SendRelationCancelRoom(false, true);
            break;
        case 0:
            AllCancelRelation();
            break;
        case 1:
        case 2:
            // For 1 and 2 the state is kept as long as the client holds player data. Without it
            // there is no room or wait to go on with, so everything is closed and cleared.
            if (!RA::MyPlayerData) AllCancelRelation();
            break;
        default:
            break;
    }
}

}  // namespace BattleContent
