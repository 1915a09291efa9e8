// The in-battle timing options: the waits of the presentation commands in seconds of game time,
// with their defaults (a battle scene may override them).
#pragma once

#include "enums/BattleClientEnums.h"

namespace BattleClient {

struct TovInGameOption {
    double A_MoveWaitTime = 0.3;
    double A_AttackWaitTime = 0.7;
    double A_FollowReAttackWaitTIme = 0.7;
    double CardSkillCutSceneWaitTime = 2.0;
    double UnitSkillCutSceneWaitTime = 1.6;
    double TurnEndUnLockAniWaitTIme = 0.5;
    double TurnEndStartGamePhaseTime = 0.5;
    double TurnEndPhaseTime = 1.0;
    double TurnEndChipRotateTime = 0.5;
    double TurnEndLastWaitTime = 1.5;
    double GameStartBuffBlockAfterWaitTime = 1.0;
    // The turn banner's own show time.
    double TurnBannerTime = 1.0;
    // The PvP stat panel's show time.
    double PvpStatShowTime = 2.0;
    // The real-time guild boss's skill: the speed of its first, slowed play (0 counts as 1) and
    // how it reaches its groggy pose afterwards.
    float BRaidBossAniSlowTime = 0.5f;
    EUtil::BRaidTestSkillMode BRaidTestSkillMode = EUtil::BRaidTestSkillMode::StopAndGroggy;
};

// Constants of the game's constant class that the commands read.
struct CData {
    static constexpr double WaitForChildAction = 0.5;
    static constexpr double UnitSayTime = 2.0;
    static constexpr double LeaderDestroyWaitTime = 4.0;
    static constexpr double CommonFinishWaitTime = 2.0;
    static constexpr bool G_ActionCountTest = true;
};

}  // namespace BattleClient
