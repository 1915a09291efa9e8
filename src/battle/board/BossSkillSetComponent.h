// The boss panel of the option bar in a battle against a boss: the boss's name and portrait, one list
// entry per unit skill of the boss (its unit skill, then its added ones), a tooltip for the
// pressed entry, and an expanded and a collapsed look. Nothing answers before it is set up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UITexture;
}
}  // namespace engine
namespace BattleCommon {
class UnitSkillInfo;
}

namespace BattleClient::Board {

class Model_Unit;

class BossSkillSetComponent : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> label_BossName;
    engine::Ref<engine::ui::UITexture> tex_BossIcon;
    // The portrait's texture name ("" until one was found).
    std::string bossIconName;
    engine::Ref<engine::GameObject> obj_BossSkillOn;
    engine::Ref<engine::GameObject> obj_BossSkillOff;
    engine::Ref<engine::GameObject> obj_SkillInfo;
    engine::Ref<engine::ui::UITexture> tex_SkillTooltipIcon;
    engine::Ref<engine::ui::UILabel> label_SkillTooltipName;
    engine::Ref<engine::ui::UILabel> label_SkillTooltipDesc;
    // The boss's skills, one entry each, in the list's order.
    std::vector<std::shared_ptr<BattleCommon::UnitSkillInfo>> BossSpells;
    // The skill the tooltip shows (none: hidden).
    std::shared_ptr<BattleCommon::UnitSkillInfo> tooltipSkill;

    bool IsInit() const { return isInit; }
    bool UIOn() const;

    void InitBossSkillSetComponent(Model_Unit* unit);
    void InitSkill(Model_Unit* unit);
    void SetTooltipSkill(bool show, std::shared_ptr<BattleCommon::UnitSkillInfo> skill);
    void UIOnOff(bool expanded);
    void DisableUI();
    void OnClick_UIOn() { UIOnOff(true); }
    void OnClick_UIOff() { UIOnOff(false); }

private:
    bool isInit = false;
};

}  // namespace BattleClient::Board
