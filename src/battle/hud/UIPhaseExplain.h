// The phase banner of the battle HUD: at the half-turn that begins a new phase it shows the
// phase's win condition and picture for a few seconds (4 s in story battles, 3 s elsewhere); at
// every other half-turn it closes at once. A tap closes it. It lives in the battle HUD template
// (BuildInto makes it there).
#pragma once

#include <cstdint>
#include <vector>

#include "battle/hud/BattlePanel.h"
#include "engine/Routine.h"

namespace BattleCommon {
class BattleInfo;
}
namespace engine::ui {
class UILabel;
}

class UIPhaseExplain : public BattlePanel<UIPhaseExplain> {
public:
    struct PhaseInfo {
        engine::ui::UILabel* curPhaseDesc = nullptr;
        engine::GameObject* phaseDesc = nullptr;
    };

    std::vector<PhaseInfo> PhaseInfos;
    int32_t phase = 1;
    // The turns counted across phases 1 and 2 (a later phase counts its own): the range's length,
    // the turn shown and the one before it.
    int32_t curTotalPhaeeNum = 0;
    int32_t curPhaseNum = 0;
    int32_t prevPhaseNum = 0;
    float totalTime = 0;
    bool skipUI = false;

    static UIPhaseExplain* BuildInto(engine::GameObject& parent);
    // Hides the banner; true does nothing (it lives in the HUD template).
    static void SetActive(bool bActive);

    // The turn change: shows the banner and runs its routine on it.
    void Show(int32_t curPhase, int32_t phaseHalfTurns, int32_t spentHalfTurns);
    engine::Routine SetTurnInfo(int32_t curPhase, int32_t phaseHalfTurns, int32_t spentHalfTurns,
                                const BattleCommon::BattleInfo* info);
    void SetMyTurn();
    void SetEnemyTurn();
    void SetActiveFalse() { SetActive(false); }
    void OnClickTrunProcSkip();

protected:
    // Stays registered while hidden; hiding ends the routine, so a tap is not kept for the next.
    void OnDisable() override { skipUI = false; }

private:
    void Fill(bool teamOneHalf);
    engine::Coroutine running;
};
