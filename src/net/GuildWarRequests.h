// The guild war requests ("guildBattle:"): the lobby (season, match, members, buffs, results),
// rankings, buff purchases, the leader's camp assignment, sign-ups, defence decks, the match
// situation and history; the field (entering it, one camp, the focus mark, an attack battle's
// start and end) and the five pushes that keep the field current.
//
// The replies write the field model qoDB::GuildBattleFieldInfos and reach the war screens by
// name; what a request needs again in its reply waits in State().
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/GuildRecords.h"

class SocketManager;

namespace GuildWarRequests {

// The result codes of a refused focus mark, shown as toasts instead of the common handler.
constexpr int32_t kFocusRequestError = 6831;
constexpr int32_t kFocusRefused = 6816;

struct Context {
    int64_t ForcusUserID = 0;
    qoDB::GuildBattleInfo::GuildBattleState GuildBattleState = qoDB::GuildBattleInfo::GuildBattleState::Ready;
    std::string NowMatchID;
    bool SendGuildBattleCombatEnter_IsRefresh = false;
    bool SendGuildBattleCombatDetail_IsMy = false;
    // The defender of the enemy camp the camp screen shows last: the one an attack goes to.
    int64_t AttackUserID = 0;
};
Context& State();
void ResetForTests();

// One enemy unit at the end of an attack battle: its remaining share of its hit points.
struct EndUnit {
    int32_t unitId = 0;
    double hp = 0;
};

void SendGuildBattleInfo(SocketManager& m);
void SendGuildBattleRanking(SocketManager& m, int32_t matchGroup);
void SendGuildBattlePreRanking(SocketManager& m, int32_t matchGroup);
void SendGuildBattleBuyBuff(SocketManager& m, int32_t buffId);
void SendGuildBattleCampList(SocketManager& m, qoDB::GuildBattleInfo::GuildBattleState state, int64_t userID);
void SendGuildBattleCampSet(SocketManager& m, const std::vector<int64_t>& attacks, const std::vector<int64_t>& defences);
void SendGuildBattleCampSetAuto(SocketManager& m);
void SendGuildBattleJoin(SocketManager& m);
void SendGuildBattleMemberJoin(SocketManager& m);
void SendGuildBattleMemberDeckDetail(SocketManager& m, int64_t targetId);
void SendGuildBattleCombatStatus(SocketManager& m);
void SendGuildBattleCombatStatusHistory(SocketManager& m, const std::string& matchId);
void SendGuildBattleCombatStatusMemberHistory(SocketManager& m);
void SendGuildBattleCombatEnter(SocketManager& m, bool isRefresh);
// The camp user's guild id is 64-bit in their record and is sent whole.
void SendGuildBattleCombatDetail(SocketManager& m, bool isMy, int64_t guildId, int64_t userId);
void SendGuildBattleCombatSetFocus(SocketManager& m, int32_t campId);
void SendGuildBattleStart(SocketManager& m, int64_t enemyUserId);
void SendGuildBattleEnd(SocketManager& m, const std::vector<EndUnit>& gbUnit, const std::vector<int32_t>& useUnits,
                        int32_t skillSymbolId, bool isWin);

// The focus mark on an enemy camp, from the focus reply and push. Marks only when both ids are
// from 1 and the guild is the field's enemy guild.
void SetFocusFunc(int64_t enemyGuildId, int32_t campId);

}  // namespace GuildWarRequests
