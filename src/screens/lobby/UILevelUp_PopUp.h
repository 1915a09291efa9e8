// UILevelUp_PopUp: the account level-up popup that a LevelUpEvent opens; it ends the step when
// it is destroyed.
//
// Main thread only.
#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/UILobbyEventPopupBase.h"

struct ItemData;

// One reward of a level ("listitem/ListItem_Level_Reward"); its `reward` object starts hidden
// and the level-up popup reveals it.
class UIListItem_Level_RewardGoods : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> reward, newMark, addMark, obj_SkillSymbol, obj_Count;
    // The reward's icon, and for a spell piece the symbol of the unit that casts it.
    engine::Ref<engine::ui::UITexture> texture_Reward, tex_SkillSymbol;
    engine::Ref<engine::ui::UILabel> label_Desc, label_Count;
    engine::Ref<engine::ui::UISprite> spr_Count;
    void Initialize(const ItemData& item);
};

class UILevelUp_PopUp : public UILobbyEventPopupBase<UILevelUp_PopUp> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UILevelUp_PopUp"};

    engine::Ref<engine::ui::UILabel> Level, label_CurrentLevel, label_Level;
    engine::Ref<engine::GameObject> reward, rewardBtn, fx_Upgrade, fx_LevelUp;

    void Initialize(int32_t level);
    engine::Ref<engine::ui::UIGrid> grid_AddRewad;
    // Lists the level's rewards and reveals them one by one, 0.4 s apart; the confirm button
    // comes after the last one.
    engine::Routine SetLevelRward(int32_t level);
    void EffectOn();
    void RewardOk_OnClick();

protected:
    // The lobby's backdrop that the level-up showed goes with it.
    void OnDisableAfter() override;
};
