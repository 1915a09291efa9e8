// The guild raid's requests (the battle's end report is sent by the real-time battle): the season,
// the raid state, a battle start, the guild and member rankings, the season's guild and member
// rewards, and a boss stage opened with the guild's donation points.
#pragma once

#include <cstdint>

class SocketManager;

namespace GuildRaidRequests {

void SendGuildRaidSeasonInfo(SocketManager& m);
void SendGuildRaidInfo(SocketManager& m);
// The formation passes the chosen boss stage in both fields.
void SendGuildRaidStart(SocketManager& m, int32_t stageId, int32_t deckSlot);
void SendGuildRaidRanking(SocketManager& m, int32_t season, int32_t page);
void SendGuildRaidMemberRanking(SocketManager& m, int32_t season);
void SendGuildRaidTotalReward(SocketManager& m);
void SendGuildRaidMemberReward(SocketManager& m);
// "days": how many openings are bought.
void SendGuildRaidDonationOpen(SocketManager& m, int32_t stageId, int32_t openCount);

}  // namespace GuildRaidRequests
