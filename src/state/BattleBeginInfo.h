// The battle being entered or played, as the player state holds it: its mode, the local team and
// the battle descriptor. The battle-entry operations make one per battle; the per-mode extras
// and the predicates come with the battle-start records.
#pragma once

#include <memory>

#include "battle/rules/BattleEnums.h"
#include "battle/rules/GameStartInfo.h"

namespace qoDB {

class ExtraBattleInfo;

class BattleBeginInfo {
public:
    bool IsTutorial = false;
    ::GameMode GameMode = ::GameMode::None;
    BattleCommon::TeamIndex MyTeamIndex = BattleCommon::TeamIndex::NoUse;
    std::shared_ptr<BattleCommon::GameStartInfo> GameStartInfo;
    // The per-mode extras (state/BattleStartRecords.h); none for a battle without any.
    std::shared_ptr<qoDB::ExtraBattleInfo> ExtraBattleInfo;

    // ---- the kind of battle (BattleBeginInfo.cpp) ----
    bool IsCutScene(bool bStart) const;
    bool IsBMode() const;
    // The descriptor's own mode needs the ready handshake (never for a replay).
    bool IsRealTimeReady() const;
    bool IsReplay() const;
    bool IsShowEnemyCard() const { return IsReplay(); }
    bool IsInactiveUI() const { return IsReplay(); }
    bool IsNotGameEnd() const { return IsReplay(); }
    // The next replay message that is not a selection and carries no error; the skipped ones
    // are dropped from the queue.
    std::shared_ptr<BattleCommon::ToClientBattleMessage> GetNextReplayData();
    bool IsRealTimePvP() const;
    bool IsPVE() const;
    bool IsStoryPVE() const;
    bool IsAsyncPvp() const;
};

}  // namespace qoDB
