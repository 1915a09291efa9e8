// The friend requests ("friend:"): the member, request and recommendation lists, friend coins,
// friend requests and their answers. Their replies write the lists and counters into the player
// state and then rebuild the friends screen (UICommunityPopup) when it is open; the member-list
// reply opens it when it is closed.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

class SocketManager;

namespace FriendRequests {

// The answers a friend request or confirmation may get besides 0.
constexpr int32_t kAlreadyAsked = 1703;
constexpr int32_t kNoSuchPlayer = 1704;
// "friend:confirm" states.
constexpr int32_t kDeny = -1;
constexpr int32_t kAccept = 2;

void SendFriendMemberList(SocketManager& m);
void SendFriendInvateList(SocketManager& m);
// No screen sends it; the reply keeps the requests the player sent.
void SendFriendHopeList(SocketManager& m);
void SendFriendSearch(SocketManager& m, const std::string& userName);
void SendFriendConfirmAllDeny(SocketManager& m);
void SendFriendPointAll(SocketManager& m);
void SendFriendPointSend(SocketManager& m, int64_t memberId);
void SendFriendPointReceive(SocketManager& m, int64_t memberId);
void SendFriendDelete(SocketManager& m, int64_t memberId);
void SendFriendRequest(SocketManager& m, int64_t memberId);
void SendFriendConfirm(SocketManager& m, int64_t memberId, const std::string& name, int32_t state);

}  // namespace FriendRequests
