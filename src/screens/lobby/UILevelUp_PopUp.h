// UILevelUp_PopUp: the account level-up popup that a LevelUpEvent opens; it ends the step when
// it is destroyed.
//
// Main thread only.
#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "screens/lobby/UILobbyEventPopupBase.h"

class UILevelUp_PopUp : public UILobbyEventPopupBase<UILevelUp_PopUp> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UILevelUp_PopUp"};

    engine::Ref<engine::ui::UILabel> Level, label_CurrentLevel, label_Level;
    engine::Ref<engine::GameObject> reward, rewardBtn, fx_Upgrade, fx_LevelUp;

    void Initialize(int32_t level);
    // Shows the reward part and, the level's rewards being listed by the reward screens, the
    // reward button.
    void SetLevelRward(int32_t level);
    void EffectOn();
    void RewardOk_OnClick();
};
