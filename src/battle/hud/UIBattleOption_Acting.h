// The action-point gauge of the option bar: the points of the side whose turn it is, the turn's
// limit as frames, the lock marks of an AP lock, gain and spend effects, the star that flies in
// when a unit skill gives a point back, and the turn timer's running-out effect.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class qoPlaySound;

namespace engine::ui {
class TweenAlpha;
class TweenScale;
}  // namespace engine::ui

namespace BattleCommon {
class BattleInfo;
}

namespace BattleClient {

// The index into a user's per-turn action-point list for a battle turn (turns count both
// sides, so a side's k-th own turn is turn 2k−1 or 2k): the entry the rules grant, turn 0 and
// 1 → 0, 2 → 0, 3 → 1. Both action-point displays use it.
int32_t TurnActionPointIndex(int32_t turnCount);
// The turn's limit from the list; beyond its end (or without one) logs "Turn Over" and gives 5.
int32_t TurnActionPointGrant(const std::vector<int32_t>* list, int32_t turnCount);
// The list of a side's current user in the battle state; null when there is none.
const std::vector<int32_t>* TurnActionPointsOf(const BattleCommon::BattleInfo* info, BattleCommon::TeamIndex team);

class UIBattleOption_Acting : public engine::MonoBehaviour {
public:
    struct ActingPoint {
        engine::Ref<engine::GameObject> pointP;
        engine::Ref<engine::GameObject> usedP;
        engine::Ref<engine::GameObject> emptyP;
        engine::Ref<engine::GameObject> lockP;
    };

    engine::Ref<engine::GameObject> battleActing;
    std::vector<ActingPoint> CurrnetPoints;
    std::vector<engine::Ref<engine::GameObject>> MyLockPoints;
    std::vector<engine::Ref<engine::GameObject>> EnemyLockPoints;
    bool bSoundPlay = false;
    engine::Ref<qoPlaySound> ReduceSound;
    engine::Ref<qoPlaySound> MoveSound;
    engine::Ref<engine::ui::TweenScale> circleBack;
    engine::Ref<engine::GameObject> obj_TimerEffect[3];
    engine::Ref<engine::ui::TweenAlpha> firstTimerEffect;
    std::vector<engine::Ref<engine::GameObject>> ActingBeginEffects;
    std::vector<engine::Ref<engine::GameObject>> ActingUseEffects;
    std::vector<engine::Ref<engine::GameObject>> ActingEffects;
    int32_t nextActingIndex = 0;
    float totalTimerEffectTime = 0;
    float effectTimer = 0;
    bool isTimerEffect = false;
    // The gain and spend sounds played since the gauge was made (read by tests).
    int32_t SoundsPlayed = 0;
    engine::Coroutine timerRoutine;

    // Makes the gauge's nodes under parent (the option bar's part of the HUD template).
    static UIBattleOption_Acting* Build(engine::GameObject& parent);

    engine::GameObject* GetTransform(int32_t index) const;
    void Init();
    void SetActing_T(int32_t actingPoint, BattleCommon::TeamIndex teamIndex, bool bInit, int32_t turnCount,
                     bool isFlyEffect, int32_t useSkillUnitID);
    void SetActingEffect(int32_t index, bool acting, bool myTeam, bool isFlyEffect, int32_t useSkillUnitID);
    void SetActingEffectEnd();
    // The star from the unit whose skill gave a point back, to the gauge.
    void FlyStarFrom(int32_t unitID);
    void SetUseActingPoint_Off();
    void PlayUnitMoveSound();
    void SetLockPoint_T(BattleCommon::TeamIndex teamIndex, int32_t startPoint, int32_t lockPoint);
    void ResetLockPoint_T(BattleCommon::TeamIndex teamIndex, int32_t resetPoint);

    void ShowFirstTimerEffect(float showTime);
    void SetSyncTime(float remainTime, float totalTime);
    void ShowEndTimerEffect();
    void ResetTimerEffect();
    // The ring's scale while the countdown runs.
    float RingScale() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine StartTimerEffect();
    void PlaySound(qoPlaySound* sound);
    std::vector<engine::Ref<engine::GameObject>>& LockList(BattleCommon::TeamIndex team);
};

}  // namespace BattleClient
