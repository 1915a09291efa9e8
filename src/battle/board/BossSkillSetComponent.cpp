/*
 * Fills and drives a boss panel from a unit's current battle info: the set-up call writes the
 * name, the portrait and the skill list, and the expanded look and the tooltip are switched
 * afterwards. A single flag, raised at the end of a successful set-up, gates the switching
 * methods, so calls made before it change nothing. The skill list shares ownership of the battle's
 * skill objects, while the tooltip's text is read from a table row made for the skill's id, level,
 * grade and engrave.
 */
#include "battle/board/BossSkillSetComponent.h"

#include "battle/board/BoardModels.h"
#include "battle/rules/BattleTables.h"
#include "battle/rules/BattleUnitInfo.h"
#include "engine/GameObject.h"
#include "data/MonsterDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"
#include "engine/ui/UILabel.h"
#include "data/SkillCommonData.h"
#include "ui/widgets/SkillPanelWidgets.h"

namespace BattleClient::Board {

bool BossSkillSetComponent::UIOn() const { return obj_BossSkillOn && obj_BossSkillOn->activeSelf(); }

void BossSkillSetComponent::InitBossSkillSetComponent(Model_Unit* unit) {
    BattleCommon::BattleUnitInfo* info = unit ? unit->CurrentInfo() : nullptr;
    // A unit without current info leaves the panel as it was; if no earlier set-up succeeded,
    // isInit stays false and the switching methods go on ignoring calls.
    if (!info || !info->CurrentInfo) return;
    const BattleCommon::UnitCommonInfo& boss = *info->CurrentInfo;
    if (label_BossName) label_BossName->set_text(qoLocalization::Get(boss.UnitData.NameID));
    // The portrait is the table row's small icon; without one the panel keeps what it showed.
    std::string icon;
    if (boss.IsMonster) {
        if (const auto row = MonsterDataBase::I().GetAIUnitStatData(boss.UnitID)) icon = row->UnitData.Icon;
    } else if (const auto row = UnitDataBase::GetUnitMetaData(boss.UnitID)) {
        icon = row->Icon;
    }
    if (!icon.empty() && tex_BossIcon)
        if (engine::TexturePtr texture = UI::LoadTexture("icon", icon + "_S")) {
            // The texture and its name change together, and only after a load succeeded; a row
            // icon "wolf" loads and records "wolf_S".
            tex_BossIcon->mainTexture = std::move(texture);
            bossIconName = icon + "_S";
        }
    InitSkill(unit);
    isInit = true;
}

void BossSkillSetComponent::InitSkill(Model_Unit* unit) {
    BossSpells.clear();
    BattleCommon::BattleUnitInfo* info = unit ? unit->CurrentInfo() : nullptr;
    if (!info || !info->CurrentInfo) return;
    // Entry 0 is the boss's own unit skill and the added ones follow from 1. Nothing is filtered
    // here, and SetTooltipSkill takes a null skill as a request to hide.
    BossSpells.push_back(info->CurrentInfo->UnitSkill);
    for (const auto& added : info->CurrentInfo->AddUnitSkills) BossSpells.push_back(added);
}

void BossSkillSetComponent::SetTooltipSkill(bool show, std::shared_ptr<BattleCommon::UnitSkillInfo> skill) {
    if (!isInit) return;
    if (show && skill) {
        // The argument is empty after this move, so the code below must read tooltipSkill.
        tooltipSkill = std::move(skill);
        // The tooltip reads as the unit screens' skill panel does: the skill's table form, not
        // its battle values.
        if (const BattleCommon::SkillCommonData* battle = tooltipSkill->Skill.get())
            if (const auto row = CommonModel::SkillCommonData::Create(battle->skillID, battle->level, battle->grade,
                                                                      battle->engrave, qoDB::BattleMode::Turn))
                SkillPanelWidgets::SetSkillInfo(EUtil::SkillType::UnitSkill, *row, tex_SkillTooltipIcon.get(),
                                                label_SkillTooltipName.get(), label_SkillTooltipDesc.get(), nullptr, nullptr,
                                                nullptr, false);
        if (obj_SkillInfo) obj_SkillInfo->SetActive(true);
        return;
    }
    tooltipSkill.reset();
    if (obj_SkillInfo) obj_SkillInfo->SetActive(false);
}

void BossSkillSetComponent::UIOnOff(bool expanded) {
    if (!isInit) return;
    if (obj_BossSkillOn) obj_BossSkillOn->SetActive(expanded);
    if (obj_BossSkillOff) obj_BossSkillOff->SetActive(!expanded);
}

void BossSkillSetComponent::DisableUI() {
    UIOnOff(false);
    SetTooltipSkill(false, nullptr);
}

}  // namespace BattleClient::Board
