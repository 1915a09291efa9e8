// What a battle-content reply needs of its request: each value is written just before the emit
// and read by the reply of the same event; a second request of the kind before the reply
// overwrites it. Held by SocketManager (one per manager), reached through
// ContentRequests::Context.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"

namespace qoDB {
class Slot;
class StageCompleteInfo;
class UserArenaRecordData;
class MyPremiumArenaData;
class WithOruUserData;
}  // namespace qoDB

struct ContentRequestContext {
    // ---- battle ends ----
    int32_t SendHardBattleEnd_Star = 0;
    int32_t SendWeeklyBattleEnd_Star = 0;
    int32_t StoryHardPveID = 0;
    // The result of the last battle end sent (story, hard, dungeons, tower): the end-of-battle offer's.
    bool battleEndIsWin = false;
    // The result record handed to a real-time end request (tower, colosseum, mayhem, world raid).
    std::shared_ptr<qoDB::StageCompleteInfo> sTowerCom;
    // The last result handed to the result screen (kept for the screen and for tests).
    std::shared_ptr<qoDB::StageCompleteInfo> lastResult;

    // ---- real-time PvP ----
    int32_t requestRoom_Mode = 0;  // GameMode of the last join
    bool requestRoom_Force = false;
    bool SendDualCancel_MatchingUI = false;
    bool SendDualCancel_Auto = false;
    bool sendingSelectStatus = false;

    // ---- deck slot change ("game:slotchange") ----
    std::vector<std::shared_ptr<qoDB::Slot>> Slots;  // the slots sent
    int32_t SlotIndex = 0;                           // the unit slot or the spell symbol
    bool IsSlotChange = false;
    int32_t isCHChage = 0;  // 1: a unit deck, otherwise a spell symbol
    int32_t SendChageSlot_slotChangeMode = 0;  // EUtil::SlotChangeMode
    int32_t SendChageSlot_AfterAction = 0;     // EUtil::AfterFormationAction

    // ---- dungeons, tickets, tower ----
    bool SendDailyInfo_isWin = false;
    bool SendDailyInfo_afterGame = false;
    SocketJSONObject::Ptr RewardGroupData;  // the box reward group being opened
    bool AfterTicketChargeStart = false;
    bool SendTowerBattleInfo_onBattle = false;
    SocketJSONObject::Ptr weeklyBattleInfoData;  // the weekly row to select, none when absent
    bool sendWeeklyBattleInfos_isUIInit = false;
    bool sendWeeklyBattleInfos_isFormation = false;

    // ---- arenas ----
    int32_t MayhemArenaPvpPoint = 0;
    int32_t BuffGroupID = 0;
    std::shared_ptr<qoDB::UserArenaRecordData> SendArenaInfo_ReplayUIData;
    std::shared_ptr<qoDB::MyPremiumArenaData> SendPremiumArenaRanking_MyPremiumArenaData;
    bool SendPremiumArenaRanking_isRankingPopup = false;

    // ---- rankings and hall of fame ----
    int32_t rType = 0;  // RankingType
    int32_t nRank = 0;
    int32_t StageId = 0;
    int32_t nDayOrNight = 1;
    int32_t SendPremiumArenaRankType = 0;  // ArenaRankUIType: 0 RankingUI, 1 ArenaUI
    bool isFirstSe = false;
    int32_t nDay = 0;
    bool isWFirstSe = false;
    int32_t nWDay = 0;

    // ---- world raid ----
    int32_t nRankDay = 1;
    int32_t nWorldRaidRankPage = 1;

    // ---- sponsor codes ----
    std::shared_ptr<qoDB::WithOruUserData> SendOruInfo_MyOru;

    // ---- friendly rooms ----
    bool RelationMakeRoom_isOpen = false;
    bool RelationRefresh_First = false;
};
