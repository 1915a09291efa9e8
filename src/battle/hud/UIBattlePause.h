// The pause panel of the turn battle: lowers the music, shows the win condition (or the star
// conditions of hard stages), suspends full auto and, on the enemy's turn or in a replay, the
// command queue, and offers continue, surrender, replay end and, once the battle has ended, leave.
// Made from the template "battle/UIBattlePause" on opening and destroyed on closing.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/client/GameLogic_Client.h"
#include "battle/hud/HudPanel.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace BattleClient {

class UIBattlePause : public HudPanel<UIBattlePause> {
public:
    engine::Ref<engine::ui::UILabel> label_WinTitle, label_WinDesc;
    engine::Ref<engine::GameObject> Btn_GiveUp, Btn_BreakChampionsGame, Btn_ReplayQuit, Btn_Quit;
    engine::Ref<engine::GameObject> obj_WinCondition, obj_StarCondition;
    std::vector<engine::Ref<engine::GameObject>> obj_StarDescs;
    std::vector<engine::Ref<engine::ui::UILabel>> label_StarDescs;
    int32_t autoIndex = -1;
    IngameMainCameraType cameraType = IngameMainCameraType::Camera_45;

    // Opens the panel unless the game-start command is still queued.
    static void SetActive(bool active);
    using HudPanel<UIBattlePause>::GetActive;
    static UIBattlePause* Create();

    void Initialize();
    void Continue_OnClick();
    void SetContinue();
    void GiveUp_OnClick();
    void OnGiveUpSendMsg();
    void RePlay_OnClick();
    void Quit_OnClick();

    void Start() override { Initialize(); }

protected:
    void OnPanelEnable() override;
    void OnPanelDisable() override;
};

}  // namespace BattleClient
