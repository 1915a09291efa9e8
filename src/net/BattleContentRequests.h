// The game-server requests of the battle contents, one block per source file. Every request
// goes through ContentRequests (one row per request: event, keys in wire order, spinner,
// battle-end handler); the replies are registered in the same files.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"

class SocketManager;

namespace qoDB {
class DualUserResult;
class ItemInfo;
class StageCompleteInfo;
class UserArenaRecordData;
class UserDeckSlot;
class MyPremiumArenaData;
}  // namespace qoDB

namespace BattleContent {

using JsonPtr = SocketJSONObject::Ptr;
using ResultPtr = std::shared_ptr<qoDB::StageCompleteInfo>;

// ---- battle ends and the result (SocketManager_BattleEnd.cpp) ----
// The PvE end replies' common handling with the reply's "data".
void BattleEndCommon(SocketManager& m, const JsonPtr& data);
// The same with values its request has read: the experience after the battle, the rewards and the
// level-up rewards (star, hot-time experience, arena points and stage ids none).
void BattleEndCommon(SocketManager& m, int32_t afterExp, const std::vector<std::shared_ptr<qoDB::ItemInfo>>& items,
                     const std::vector<std::shared_ptr<qoDB::ItemInfo>>& levelUp);
// The arena result of a real-time PvP battle; afterGameEnd: the result screen follows.
void BattleEndCommon(SocketManager& m, const qoDB::DualUserResult& result, bool afterGameEnd);
// The real-time battle end replies (tower, colosseum, mayhem).
void BattleEndCommon_RT(SocketManager& m, const JsonPtr& data);
// Merges a reply's "tickets" into the ticket table and reschedules the refill notifications.
void UpdateTicketList(const JsonPtr& tickets);
// A sweep's rewards: the level-ups of the gained exp (with the condition offers of the levels
// reached), the exp and items applied at once with their obtained units and spells, event coins
// credited, the HUD refreshed, the obtained-items popup, and the offer list asked for when a
// level had an offer.
void SweepRewards(SocketManager& m, int32_t gainedExp,
                  const std::vector<std::shared_ptr<qoDB::ItemInfo>>& items);
// "battle:preview" with the deck taken into the battle; empties the lost-result slot first.
void SendBattlePreview(SocketManager& m, const qoDB::UserDeckSlot& slot);

// ---- story and hard story (SocketManager_Story.cpp) ----
void SendBattleEnd(SocketManager& m, bool isWin, int32_t medalCount, bool autoPlay);
// The test form of "game:battleEnd" (no screen sends it): the kept start settings take the
// asynchronous PvP mode, and a won battle of type 2 and stage 0 is reported.
void SendTestBattleEnd(SocketManager& m);
void SendBattleEndRepeat(SocketManager& m, bool isWin, bool autoPlay);
void SendBattleEndSweep(SocketManager& m, int32_t pvebattleIndex, int32_t ticket, int32_t chargeTicket);
void SendHardBattleInfo(SocketManager& m, int32_t kingdom, int32_t storyHardPveId);
void SendHardBattleEnd(SocketManager& m, bool isWin, int32_t score, bool autoPlay);
void SendHardBattleEndRepeat(SocketManager& m, bool isWin, int32_t score);
void SendHardBattleEndSweep(SocketManager& m, int32_t pvebattleIndex, int32_t ticket, int32_t chargeTicket);
void SendHardBattleGetReward(SocketManager& m, int32_t kingdom, int32_t seq);

// ---- daily, symbol, tower, tickets, weekly (SocketManager_Dungeon.cpp) ----
// One unit state handed over by the battle client at the end of a daily battle.
struct DailyUnitState {
    bool isEnemy = false;
    int32_t unitId = 0;
    double hpRatio = 0;
    double skillCountRatio = 0;
};
void SendDailyInfo(SocketManager& m, bool afterGame, bool isWin);
void SendDailyBattleEnd(SocketManager& m, bool isWin, const std::vector<DailyUnitState>& units);
void SendDailyBattleResurrection(SocketManager& m);
void SendDailyBattleBoxReward(SocketManager& m, const JsonPtr& rewardGroupData, int32_t seq,
                              int32_t slotNumber);
void SendDailyBattleProgressReward(SocketManager& m, int32_t seq);
void SendDailyBattleSweep(SocketManager& m);
void SendSymbolDungeonStart(SocketManager& m, int32_t type, int32_t floor);
void SendSymbolDungeonEnd(SocketManager& m, int32_t battleKey, bool isWin);
void SendTicketList(SocketManager& m);
void SendTicketCharge(SocketManager& m, int32_t ticketId, int32_t type, int32_t count, bool isStart);
void SendTowerBattleInfo(SocketManager& m, bool onBattle);
void SendTowerBattleEnd(SocketManager& m, bool isWin, ResultPtr sCom, int32_t floor);
void SendTestReward(SocketManager& m, int32_t groupId);
void SendWeeklyBattleInfo(SocketManager& m, JsonPtr row, bool isUIInit, bool isFormation);
void SendWeeklyBattleStart(SocketManager& m, int32_t dayweek, int32_t difficulty, int32_t stage);
void SendWeeklyBattleEnd(SocketManager& m, bool isWin, int32_t dayweek, int32_t weeklyId, int32_t star);
void SendWeeklyBattleStarReward(SocketManager& m, int32_t dayweek, int32_t difficulty, int32_t step);
void SendWeeklyBattleSweep(SocketManager& m, int32_t dayweek, int32_t difficulty, int32_t weeklyId,
                           int32_t stage);
// Credits event coins of the list to the running collect, exchange-shop and roulette events.
void UpdateEventCurrency(const std::vector<std::shared_ptr<qoDB::ItemInfo>>& items);

// ---- real-time PvP (SocketManager_RealTimePvp.cpp) ----
// The "mode" of the matching queue for a game mode.
int32_t DualJoinMode(int32_t gameMode);
void SendDualJoin(SocketManager& m, int32_t gameMode, bool force);
void SendDualCancel(SocketManager& m, bool isMatchingUI, bool autoCancel);
void SendDualStart(SocketManager& m);
void SendDualReady(SocketManager& m);
void SendDualPause(SocketManager& m);
// A select request of a server-played battle is on its way (no screen reads it yet).
void SetSendSelectStatus(SocketManager& m);
void ResetSendSelectStatus(SocketManager& m);
bool SendingSelectStatus(SocketManager& m);
// The battle's pause switch towards the game server: it sends nothing.
void SendPause(SocketManager& m, bool pause);
void SendDualMessage(SocketManager& m, const JsonPtr& battleData);
void SendDualFinish(SocketManager& m, int32_t winType, int32_t score, const JsonPtr& battleRecord);
void SendDualBattleChat(SocketManager& m, int32_t type, int32_t seq);
// The lost battle reported after "Txt_Error_Pvp_Disconnect_Long".
void TimeOutErrorFunc(SocketManager& m);

// ---- arenas (SocketManager_Arena.cpp) ----
void SendColosseumInfoRe(SocketManager& m);
void SendColloseumRecord(SocketManager& m);
void SendAsyncPvPRankSlotInfo(SocketManager& m, int32_t page);
void SendRefreshBattleUserRe(SocketManager& m);
void SendAsyncpvpBattleStart(SocketManager& m, int32_t enemyType, int64_t userId);
void SendAsyncpvpBattleEndRe(SocketManager& m, bool isWin, int64_t userId, ResultPtr sCom, int32_t enemyType);
void SetArenaSeasonData(const JsonPtr& data, int32_t uiType);
void SendFairArenaInfo(SocketManager& m);
void SendFairArenaReward(SocketManager& m);
void SendFairArenaStart(SocketManager& m);
void SendFairArenaRecord(SocketManager& m);
void SendNoSpellArenaInfo(SocketManager& m);
void SendNoSpellArenaReward(SocketManager& m);
void SendNoSpellArenaStart(SocketManager& m);
void SendMayhemArenaInfo(SocketManager& m);
void SendMayhemRankInfo(SocketManager& m, int32_t page);
void SendMayhemBattleRecord(SocketManager& m, int32_t page);
void SendMayhemTimeReward(SocketManager& m);
// Answers false (nothing sent, logged) when the arena table has no season row for the pair.
bool SendMayhemBattleStart(SocketManager& m, int32_t seasonGroupId, int32_t seasonSeq, int32_t point);
void SendMayhemBattleEnd(SocketManager& m, bool isWin, ResultPtr sCom);
void SendPremiumArenaInfo(SocketManager& m, std::shared_ptr<qoDB::UserArenaRecordData> replay);
void SendPremiumArenaRanking(SocketManager& m, int32_t page, std::shared_ptr<qoDB::MyPremiumArenaData> state,
                             bool isRankingPopup);
void SendPremiumArenaReward(SocketManager& m);
void SendPremiumArenaRecordBest(SocketManager& m);
void SendPremiumArenaRecord(SocketManager& m);
void SendPremiumArenaRecord_Custom(SocketManager& m, int64_t userId, int32_t page);

// ---- rankings and hall of fame (SocketManager_Ranking.cpp) ----
void SendRankingInfo(SocketManager& m);
void SendGuildRanking(SocketManager& m, int32_t page);
void SendNormalBattlePower(SocketManager& m, int32_t page);
void SendTowerBattlePower(SocketManager& m, int32_t page);
void SendTowerStage(SocketManager& m, int32_t page);
void SendNormalStage(SocketManager& m, int32_t page);
void SendColosseumRankList(SocketManager& m, int32_t page);
void SendPremiumArenaRankList(SocketManager& m, int32_t page, int32_t uiType);
void SendMayhemArenaRankList(SocketManager& m, int32_t page);
void SendWorldRaidRankList(SocketManager& m, int32_t dayOrNight, int32_t page);
void SendSymbolDungeonRanking(SocketManager& m, int32_t page);
void SendGuildBattleWorldRanking(SocketManager& m, int32_t page);
void SendNormalStageAchieve(SocketManager& m, int32_t myRank, int32_t rankingType, int32_t myStageId);
void SendTowerStageAchieve(SocketManager& m, int32_t myRank, int32_t rankingType, int32_t myStageId);
void SendNormalReward(SocketManager& m, int32_t stageId);
void SendTowerReward(SocketManager& m, int32_t stageId);
void SendSymbolDungeonAchieve(SocketManager& m);
void SendSymbolDungeonReward(SocketManager& m, int32_t point);
void SendAchieveList(SocketManager& m, int32_t mode);
void SendArenaList(SocketManager& m, int32_t mode, int32_t season, int32_t day);
void SendWorldRaidList(SocketManager& m, int32_t season, int32_t day);
void SendGuildBattleList(SocketManager& m, int32_t season);
void SendRankReward(SocketManager& m, int32_t mode, int32_t targetId);

// ---- world raid (SocketManager_Raid.cpp) ----
void SendWorldRaidInfo(SocketManager& m);
void SendWorldRaidRanking(SocketManager& m, int32_t day, int32_t page);
void SendWorldRaidReward(SocketManager& m);
void SendWorldRaidStart(SocketManager& m);
void SendWorldRaidEnd(SocketManager& m, int32_t battleKey, int64_t damage, ResultPtr sCom);

// ---- sponsor codes (SocketManager_Oru.cpp) ----
void SendOruInfo(SocketManager& m);
void SendOruRanking(SocketManager& m, int32_t page);
void SendOruSearch(SocketManager& m, const std::string& search);
void SendOruCreate(SocketManager& m, const std::string& payCode);
void SendOruCancel(SocketManager& m);

// ---- friendly rooms (SocketManager_FriendlyRoom.cpp; the exit request is SocketManager's) ----
void SendRelationMakeRoom(SocketManager& m, bool isOpen);
void SendRelationJoinRoom(SocketManager& m);
void SendRealationRefreshMember(SocketManager& m, bool isFirst);
void SendRelationInvite(SocketManager& m, int64_t userId);
void SendRelationEnter(SocketManager& m, int64_t userId, const std::string& ticketId);
void SendRelationInviteAccept(SocketManager& m, int64_t userId, const std::string& ticketId);
void SendRelationEnterConfirm(SocketManager& m, int64_t userId, const std::string& ticketId);
void SendRelationBlockAdd(SocketManager& m, int64_t userId);
void SendRelationMatchReadyCancel(SocketManager& m);
// The friendly match both sides accepted has begun ("dual:match" with mode 160).
void RelationArenaMatched();
// The friendly match ended before its battle began: the room, its screens and its offer are gone.
void RelationArenaMatchGone();
// A friendly-room error code's "status": brings the client in line with the server.
void UpdateRelationInfo(SocketManager& m, int32_t status);

}  // namespace BattleContent
