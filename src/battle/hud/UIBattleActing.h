// The stand-alone action-point panel: two rows of five marks (the player's and the opponent's)
// showing the points a side holds, the points the turn grants and the locked points. A gain
// restarts the mark's charge effect, a spend its use effect, each with its sound once the panel
// has been reset (Init).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battle/hud/BattlePanel.h"
#include "battle/rules/BattleEnums.h"

namespace engine {
class AudioSource;
}

class UIBattleActing : public BattlePanel<UIBattleActing> {
public:
    static constexpr BattlePanelTemplate Template{"ui", "UIBattleActing", BattlePanelParent::UIChild};
    static constexpr int32_t kMarks = 5;

    // One side's marks, set in the template.
    struct ActingPoint {
        std::array<engine::GameObject*, kMarks> point{};
        std::array<engine::GameObject*, kMarks> used{};
        std::array<engine::GameObject*, kMarks> empty{};
        std::array<engine::GameObject*, kMarks> lock{};
    };

    ActingPoint actingPoint_My;
    ActingPoint actingPoint_Enemy;

    std::vector<engine::GameObject*> myActingPoints, myActingUsedPoints, myActingEmptyPoints, myActingLockPoints;
    std::vector<engine::GameObject*> enemyActingPoints, enemyActingUsedPoints, enemyActingEmptyPoints,
        enemyActingLockPoints;
    std::vector<engine::GameObject*> myActingBeginEffects, myActingUseEffects, enemyActingBeginEffects,
        enemyActingUseEffects, myActingEffects;
    engine::AudioSource* MoveSound = nullptr;
    engine::AudioSource* ReduceSound = nullptr;
    bool bSoundPlay = false;

    void Init();
    void SetActing_T(int32_t actingPoint, BattleCommon::TeamIndex team, bool init, int32_t turnCount);
    void SetLockPoint(BattleCommon::TeamIndex team, int32_t startPoint, int32_t lockPoint);
    void SetLockPoint_T(BattleCommon::TeamIndex team, int32_t startPoint, int32_t lockPoint) {
        SetLockPoint(team, startPoint, lockPoint);
    }
    void ResetLockPoint(BattleCommon::TeamIndex team, int32_t resetPoint);
    void ResetLockPoint_T(BattleCommon::TeamIndex team, int32_t resetPoint) { ResetLockPoint(team, resetPoint); }
    void SetActingEffect(int32_t index, bool gained, bool mine);
    // A tutorial's zoomed gauge: a new gain or use effect on the player's mark, no sound.
    void SetTutorialActing(int32_t index, bool use);
    static bool TutorialZoom();
    void SetUseActingPoint_Off();
    void PlayUnitMoveSound();

    // The player's team (the running battle's; the first team without one).
    static BattleCommon::TeamIndex MyTeamIndex();
    // The side's per-turn action-point list in the running battle's immediate state; null
    // without a battle or a user.
    static const std::vector<int32_t>* TurnActionPoints(BattleCommon::TeamIndex team);

protected:
    void OnPanelEnable() override;
    void OnPanelDisable() override;

private:
    void Initialize();
    bool Mine(BattleCommon::TeamIndex team) const { return team == MyTeamIndex(); }
};
