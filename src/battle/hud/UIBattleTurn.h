// The turn banner of the battle HUD: at every change of turn it shows the banner of the side whose
// turn begins with the turn number and the phase's total, waits a few seconds or until it is
// tapped away, and hides. It lives in the battle HUD template (BuildInto makes it there).
#pragma once

#include <cstdint>
#include <vector>

#include "battle/hud/BattlePanel.h"
#include "engine/Routine.h"

class ActiveTime;
namespace engine::ui {
class UILabel;
}

class UIBattleTurn : public BattlePanel<UIBattleTurn> {
public:
    struct PhaseInfo {
        engine::ui::UILabel* curPhaseTotalNum = nullptr;
        engine::ui::UILabel* prePhaseNum = nullptr;
        engine::ui::UILabel* curPhaseNum = nullptr;
        engine::GameObject* phaseNum = nullptr;
        engine::GameObject* turn = nullptr;
        engine::GameObject* dir = nullptr;
        engine::GameObject* phaseSpineAni = nullptr;
        std::string pahseSpineAniName;
    };

    std::vector<PhaseInfo> myPhaseInfos;
    engine::GameObject* myTurn = nullptr;
    std::vector<PhaseInfo> enemyPhaseInfos;
    engine::GameObject* enemyTurn = nullptr;
    float stepTime_1 = 0.5f, stepTime_2 = 0.5f, stepTime_3 = 0.5f;
    engine::GameObject* back = nullptr;
    int32_t phase = 1;
    int32_t curTotalPhaeeNum = 0;
    int32_t curPhaseNum = 0;
    int32_t prevPhaseNum = 0;
    bool skipUI = false;

    // Builds the banner with three phases under parent (the battle HUD's builder calls it).
    // The draw depth of the turn's and the phase's bands: above the HUD's own widgets and the
    // units' icons, below the pause and the pop-ups.
    static constexpr int32_t kBannerDepth = 40;
    static UIBattleTurn* BuildInto(engine::GameObject& parent);

    // Hides the registered banner; true does nothing (it lives in the HUD template).
    static void SetActive(bool bActive);

    void ResetUI();
    // The turn change: reset, show and run the banner's routine on the banner.
    void ShowTurn(int32_t curPhase, int32_t curTotlaPhaseNum, int32_t curPhaseNumber);
    engine::Routine SetTurnInfo(int32_t curPhase, int32_t curTotlaPhaseNum, int32_t curPhaseNumber);
    void SetMyTurn();
    void SetEnemyTurn();
    void OnClickTrunProcSkip();

protected:
    void OnDisable() override {}  // it stays registered while hidden

private:
    void SetTurn(std::vector<PhaseInfo>& infos, bool mine);
    engine::Coroutine running;
};
