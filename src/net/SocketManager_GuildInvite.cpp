// The guild invitation request and its reply.
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequests.h"
#include "net/GuildInviteRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"

TOV_SOCKET_EVENTS_FILE(GuildInvite);

using namespace ContentRequests;

namespace {

const Request kGuildInvite{"guild:invite", "SendGuildInvite !!", {{"inviteUserId", Kind::Long}}};

void RecvGuildInvite(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildInvite, [](const JsonPtr& data) {
        Long(data, "inviteUserId");  // read, as the server sends it; nothing keeps it
        if (BattleContentHooks::IsOpen("UIGuildMemberSettingInvitePopup"))
            BattleContentHooks::Screen("UIGuildMemberSettingInvitePopup.InviteAfter");
        else
            Debug::Log("guild:invite: the guild member screen UIGuildMemberSettingInvitePopup is not built yet",
                       DLogType::Log);
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Guild_Invite") + qoLocalization::Get("Txt_Complete"));
    });
}

}  // namespace

TOV_SOCKET_EVENT_FN("guild:invite", RecvGuildInvite);

namespace GuildInviteRequests {

void SendGuildInvite(SocketManager& m, int64_t inviteUserId) {
    Send(m, kGuildInvite, {inviteUserId});
}

}  // namespace GuildInviteRequests
