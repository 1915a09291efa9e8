// The in-battle timing options: the waits and speeds of the battle screens, in seconds of game
// time unless said otherwise, with their defaults. One long-lived scene object holds them
// (`TovInGameOption::Inst`); a battle takes its copy of the values when it starts.
#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "enums/BattleClientEnums.h"

namespace BattleClient {

struct InGameTimings {
    // The game speed after a battle ends.
    float DefaultTimeScale = 1.5f;
    // The option bar's speed toggle: the normal speed, then the fast one.
    std::array<float, 2> FastTimeScale{1.5f, 3.0f};
    // The real-time battle's fast steps (only their count is read: every step plays at 1.3).
    std::vector<float> FastTimeScaleTower{1.3f};
    double GameStartBuffBlockBeforeWaitTime = 1.0;  // kept with the set; nothing waits on it
    double GameStartBuffBlockAfterWaitTime = 1.0;
    // A unit's camera shake fires only while the time scale is below this.
    float DisableCameraShakeTime = 2.5f;
    double TurnEndUnLockAniWaitTIme = 0.5;
    double TurnEndUIWaitTime = 5.0;
    double TurnEndPhaseTime = 1.0;
    double TurnEndStartGamePhaseTime = 0.5;
    double TurnEndChipRotateTime = 0.5;
    double TurnEndLastWaitTime = 1.5;
    double CardSkillCutSceneWaitTime = 2.0;
    double UnitSkillCutSceneWaitTime = 1.6;
    float TurnEndRotateSPSpeed = 1.0f;  // the turn-end chip's rotation speed factor
    double SkillMyGetWaitTime = 1.5;
    double SkillEnemyGetWaitTime = 1.0;
    double SkillMyRemoveWaitTime = 2.0;
    double SkillEnemyRemoveWaitTime = 0.8;
    double A_MoveWaitTime = 0.3;
    double A_AttackWaitTime = 0.7;
    double A_FollowReAttackWaitTIme = 0.7;
    // The real-time guild boss's skill: how it reaches its groggy pose, and the speed of its first,
    // slowed play (0 counts as 1).
    EUtil::BRaidTestSkillMode BRaidTestSkillMode = EUtil::BRaidTestSkillMode::StopAndGroggy;
    float BRaidBossAniSlowTime = 0.5f;
    // The turn banner's own show time.
    double TurnBannerTime = 1.0;
    // The PvP stat panel's show time.
    double PvpStatShowTime = 2.0;
};

// The scene object of the options. The first one made stays across scene changes; one made while
// it lives destroys its own object at once.
class TovInGameOption : public engine::MonoBehaviour, public InGameTimings {
public:
    static TovInGameOption* Inst() { return s_inst.get(); }
    // The live instance's values, or the defaults before one was made.
    static const InGameTimings& Get();
    // Makes the scene object unless one lives already (a battle scene's set-up).
    static TovInGameOption* Ensure();

    void Awake() override;

private:
    // A reference that lapses with the object, so a torn-down scene leaves no instance behind.
    static inline engine::Ref<TovInGameOption> s_inst;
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
