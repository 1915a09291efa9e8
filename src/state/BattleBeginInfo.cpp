#include "state/BattleBeginInfo.h"

#include "battle/rules/BattleMessage.h"
#include "battle/rules/GameLogic_Common.h"
#include "state/BattleStartRecords.h"
#include "state/DungeonRecords.h"

namespace qoDB {

bool BattleBeginInfo::IsCutScene(bool bStart) const {
    return ExtraBattleInfo && ExtraBattleInfo->HasCutScene(bStart);
}

bool BattleBeginInfo::IsBMode() const {
    return GameModeRules::IsBMode(GameMode);
}

bool BattleBeginInfo::IsRealTimeReady() const {
    if (IsReplay() || !GameStartInfo) return false;
    return BattleCommon::GameLogic_Common::IsRealTimeReadyMode(GameStartInfo->GameMode);
}

bool BattleBeginInfo::IsReplay() const {
    return GameStartInfo && GameStartInfo->IsReplay();
}

std::shared_ptr<BattleCommon::ToClientBattleMessage> BattleBeginInfo::GetNextReplayData() {
    if (!IsReplay()) return nullptr;
    auto& queue = GameStartInfo->ReplayData->Messages;
    while (!queue.empty()) {
        std::shared_ptr<BattleCommon::ToClientBattleMessage> message = queue.front();
        queue.pop_front();
        if (message && message->MessageType != BattleCommon::MessageType::Select &&
            message->ErrorType == BattleCommon::ErrorType::NoError)
            return message;
    }
    return nullptr;
}

bool BattleBeginInfo::IsRealTimePvP() const {
    return GameModeRules::IsRealTimePvP(GameMode);
}

bool BattleBeginInfo::IsPVE() const {
    return GameModeRules::IsPVE(GameMode);
}

bool BattleBeginInfo::IsStoryPVE() const {
    return GameModeRules::IsStoryPVE(GameMode);
}

bool BattleBeginInfo::IsAsyncPvp() const {
    switch (GameMode) {
        case ::GameMode::RealTimeAsyncPvP:
        case ::GameMode::FairArenaAsync:
        case ::GameMode::AsyncPvpAttack:
        case ::GameMode::GuildBattle:
        case ::GameMode::NoSpellArnea_AI:
            return true;
        case ::GameMode::DailyDungeon:
            // A daily run whose enemy is another player's deck plays as asynchronous PvP.
            return ExtraBattleInfo && ExtraBattleInfo->DailyDungeonInfo &&
                   ExtraBattleInfo->DailyDungeonInfo->EnemyDeck != nullptr;
        default:
            return false;
    }
}

}  // namespace qoDB
