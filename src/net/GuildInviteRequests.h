// The guild invitation that the chat screen sends for a player ("guild:invite"). The rest of the
// guild's requests and its member screen come with the guild screens.
//
// Main thread only.
#pragma once

#include <cstdint>

class SocketManager;

namespace GuildInviteRequests {

// "guild:invite" {"inviteUserId"} with the spinner; the reply's toast tells the invitation went.
void SendGuildInvite(SocketManager& m, int64_t inviteUserId);

}  // namespace GuildInviteRequests
