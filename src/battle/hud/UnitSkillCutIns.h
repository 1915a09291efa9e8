// The unit-skill cut-ins: the skill's name, the unit's name and the unit's skeletal model in a
// pose, one panel for the player's units ("battle/UIBattleCutscene_Mine") and one for the enemy's
// ("battle/UIBattleCutscene_Enemy", the same design with the figure in full colour), made under
// the battle HUD camera on first use.
#pragma once

#include <cstdint>
#include <string_view>

#include "battle/hud/BattlePanel.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"

namespace BattleCommon {
class BattleUnitInfo;
class SkillCommonData;
}  // namespace BattleCommon

namespace BattleClient {

template <class T>
class UIBattleCutSceneBase : public BattlePanel<T> {
public:
    engine::Ref<engine::GameObject> tr_CharPosition;
    engine::Ref<engine::ui::UILabel> label_SkillName;
    engine::Ref<engine::ui::UILabel> label_CharName;
    engine::Ref<engine::GameObject> obj_CutScene;
    engine::Ref<engine::GameObject> obj_Bg;
    float IdleAniWait = 0.25f;
    engine::Ref<engine::GameObject> obj_Mesh;

    // Shows the cut-in for the unit's skill.
    void UnitSkill_Start(const BattleCommon::SkillCommonData* skill, const BattleCommon::BattleUnitInfo& unit);

    void OnDestroy() override;

protected:
    static T* MakeFrom(std::string_view templateName, std::string_view objectName);
    engine::Routine PoseRoutine();
    engine::Coroutine pose_;
};

class UIBattleCutScene_Mine : public UIBattleCutSceneBase<UIBattleCutScene_Mine> {
public:
    static constexpr bool kMine = true;
    static UIBattleCutScene_Mine* Create();
};

class UIBattleCutScene_Enemy : public UIBattleCutSceneBase<UIBattleCutScene_Enemy> {
public:
    static constexpr bool kMine = false;
    static UIBattleCutScene_Enemy* Create();
};

}  // namespace BattleClient
