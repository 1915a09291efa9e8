// The guild requests ("guild:", "lobby:myGuildJoinWaiting", "lobby:userSearchByName"): names,
// searches and recommendations, founding, the own and other guilds, joining and its answers,
// the mark and settings, leaving and expelling, ranks, invitations, attendance and donations,
// and the two pushes of an expulsion and an accepted application.
//
// The replies write the guild part of the player state (qoTables.MyGuild, TempGuild,
// MyGuildMemberType, GuildInviteList, SearchUserList, Userinfo's guild fields) and then reach
// the guild screens by name (BattleContentHooks, "UIGuildMainPopup.reInit", ...). What a reply
// hands a screen beyond the player state (a page of guilds, the war results still to show)
// waits in State() until the next reply of its kind.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "enums/SocialEnums.h"
#include "enums/UiEnums.h"

class SocketManager;
class qoTables;

namespace qoDB {
class GuildBase;
class GuildDonationInfo;
class GuildBattleMatchFinishResultData;
class GuildBattleMatchFinishSeasonData;
}  // namespace qoDB

namespace GuildRequests {

// The result code of "guild:join" for a player who left a guild too recently.
constexpr int32_t kRejoinWait = 1176;

using Guilds = std::vector<std::shared_ptr<qoDB::GuildBase>>;

// What a request keeps for its reply, and what a reply leaves for the screens it opens.
struct Context {
    bool IsBeforeJoin = false;
    bool IsMail = false;
    EUtil::UserContents SendGuildInfo_BeforeContents = EUtil::UserContents::NoContents;
    EUtil::UserContents SendGuildRecommend_BeforeContents = EUtil::UserContents::NoContents;
    EUtil::GuildMemberType gmType = EUtil::GuildMemberType::NONE;
    // The guilds of the last search, recommendation or pending-list reply; none: no list.
    std::optional<Guilds> guilds;
    // The page the last search reply handed on.
    int32_t page = 0;
    // The raw guild of the last "guild:infoView" reply.
    SocketJSONObject::Ptr viewedGuild;
    // The guild war results the last "guild:info" reply brought, still to show.
    std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>> preResults, curResults;
    std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishSeasonData>> seasonResults;
};
Context& State();
void ResetForTests();

// Whether the player belongs to a guild: the one test every screen and entry uses.
bool HasGuild(const qoTables& t);

// The text of a rejoin wait of "action" hours (code 1176): cut to two decimals; from one hour
// on the hour text with the whole hours, below it the minute text with the decimals written
// without trailing zeros (0.05 gives "05", 0.3 gives "3").
std::string RejoinWaitText(double action);

// ---- guild header and membership ----
void SendGuildNameCheck(SocketManager& m, const std::string& guildName);
void SendGuildSearchByName(SocketManager& m, const std::string& guildName, int32_t page);
void SendGuildSearchByMasterName(SocketManager& m, const std::string& masterName, int32_t page);
void SendGuildCreate(SocketManager& m, const std::string& guildName, int32_t markIcon, int32_t markBackground,
                     EUtil::GuildJoinType jType, EUtil::GuildJoinRestriction joinRestriction,
                     int32_t joinRestrictionValue, const std::string& introduce, const std::string& notice);
void SendGuildInfo(SocketManager& m, int32_t guildId, bool isBeforeJoin, bool isMail,
                   EUtil::UserContents beforeContents);
void SendGuildInfoView(SocketManager& m, int32_t guildId);
void SendGuildRecommend(SocketManager& m, EUtil::UserContents beforeContents);
void SendGuideJoin(SocketManager& m, int32_t guildId);
void SendGuildJoinAccept(SocketManager& m, int32_t guildId, int64_t requestUserId);
void SendGuildJoinReject(SocketManager& m, int32_t guildId, int64_t requestUserId);
void SendGuildJoinCancel(SocketManager& m, int32_t guildId);
void SendGuildMarkChange(SocketManager& m, int32_t markIcon, int32_t markBackground);
void SendGuildSettingChange(SocketManager& m, const std::string& notice, const std::string& introduce,
                            EUtil::GuildJoinType joinType, EUtil::GuildJoinRestriction joinRestriction,
                            int32_t joinRestrictionValue);
void SendGuildLeave(SocketManager& m);
void SendGuildDismiss(SocketManager& m, int64_t dismissUserId);
void SendGuildMemberTypeChange(SocketManager& m, int64_t changeUserId, EUtil::GuildMemberType type);
void SendMyGuildJoinWaiting(SocketManager& m);

// ---- invitations, attendance and donations ----
void SendGuildAttendance(SocketManager& m);
// The attendance extras, both with an empty payload. The confirm reply brings the claim status,
// both histories and the tickets; the reward reply also yesterday's guild reward and the guild's
// points. Each refreshes the open attendance screens and the guild hub.
void SendAttendanceExtraInfo(SocketManager& m);
void SendAttendanceExtraConfirm(SocketManager& m);
void SendAttendanceExtraReward(SocketManager& m);
void SendUserSearchByName(SocketManager& m, const std::string& name);
void SendGuildInviteList(SocketManager& m);
void SendGuildInviteDelete(SocketManager& m, int64_t inviteUserId);
void SendGuildInviteMailAccept(SocketManager& m, int32_t mailId, int32_t guildId);
void SendGuildInviteMailReject(SocketManager& m, int32_t mailId, int32_t guildId);
// One {"itemType", "itemId", "amount"} per slot, in slot order.
void SendGuildDonation(SocketManager& m, const std::vector<std::shared_ptr<qoDB::GuildDonationInfo>>& list);
void SendGuildDonationReset(SocketManager& m, int32_t itemType, int32_t itemId);
void SendGuildUserRecommend(SocketManager& m);
void SendGuildHistory(SocketManager& m, int32_t page);

// ---- the attendance slot machine ----
// One play: the server decides every reel. n is the reel started (0, 1, 2; 999 all), kept for
// the reply; the payload is empty. The reply applies the play's rewards and tickets at once and
// hands "slotResult" and "data" to the open slot machine ("UISlotMPopup.SlotStart"); a refused
// start tells it with "UISlotMPopup.StartRefused".
void SendSlotMachineStart(SocketManager& m, int32_t n);
// Shows a play's result once its reels have stopped, from the kept start reply: the reward popup
// (or the toast that there is none), the attendance screen and the currency bar. The reply applied
// it already; absent data shows nothing.
void SlotMachineAfter(const SocketJSONObject::Ptr& data);

}  // namespace GuildRequests
