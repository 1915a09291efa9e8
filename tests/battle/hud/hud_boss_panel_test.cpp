// The option bar's boss panel: filled from the board's first enemy unit, one list entry per
// boss skill, and the entries' presses show and hide its tooltip.
#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "battle/board/BossSkillSetComponent.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UISkill_Info.h"
#include "SkillTableRow.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/SkillModels.h"
#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "state/SkillDescText.h"

namespace board_test {
namespace {

using BattleClient::UIBattleOption;

TEST_F(BoardBattleTest, TheBossPanelListsTheFirstEnemysSkillsAndItsEntriesShowTheTooltip) {
    QuietLog quiet;
    StartBattle();
    engine::GameObject* root = engine::GameObject::Create("HUD");
    UIBattleOption* bar = UIBattleOption::Build(*root);
    ASSERT_TRUE(bar && bar->BossSkillSetCom && bar->grid_BossSpell);
    BossSkillSetComponent* panel = bar->BossSkillSetCom.get();
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "hidden unless the opponent is a boss";
    bar->SetBossSkills();
    ASSERT_TRUE(panel->IsInit());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // The boss's name reads as the text tables give it, and the collapsed panel's button opens
    // the list, the open one's closes it.
    const auto& boss = *board->GetUnitModel(Units(false).front())->CurrentInfo()->CurrentInfo;
    EXPECT_EQ(panel->label_BossName->text(), qoLocalization::Get(boss.UnitData.NameID));
    EXPECT_FALSE(panel->UIOn());
    const auto button = [&](engine::GameObject* side, const char* name) {
        engine::Transform* t = side->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<engine::ui::UIButton>() : nullptr;
    };
    ASSERT_NE(button(panel->obj_BossSkillOff.get(), "btn_UIOn"), nullptr);
    button(panel->obj_BossSkillOff.get(), "btn_UIOn")->OnClick();
    EXPECT_TRUE(panel->UIOn());
    EXPECT_FALSE(panel->obj_BossSkillOff->activeSelf());
    ASSERT_NE(button(panel->obj_BossSkillOn.get(), "btn_UIOff"), nullptr);
    button(panel->obj_BossSkillOn.get(), "btn_UIOff")->OnClick();
    EXPECT_FALSE(panel->UIOn());
    const auto& info = *board->GetUnitModel(Units(false).front())->CurrentInfo()->CurrentInfo;
    ASSERT_EQ(panel->BossSpells.size(), 1 + info.AddUnitSkills.size());
    engine::Transform* grid = bar->grid_BossSpell->transform();
    ASSERT_EQ(grid->childCount(), static_cast<int32_t>(panel->BossSpells.size()));
    EXPECT_FALSE(panel->obj_SkillInfo->activeSelf());

    auto* entry = grid->GetChild(0)->gameObject()->GetComponent<UIListItem_BossSpell>();
    ASSERT_NE(entry, nullptr);
    entry->TooltipOn();
    EXPECT_TRUE(panel->obj_SkillInfo->activeSelf());
    EXPECT_EQ(panel->tooltipSkill, panel->BossSpells.front());
    entry->TooltipOff();
    EXPECT_FALSE(panel->obj_SkillInfo->activeSelf());
    // The tooltip reads the skill's table row: its name and its description.
    const BattleCommon::SkillCommonData* skill = panel->BossSpells.front()->Skill.get();
    ASSERT_TRUE(skill && skill->skillData);
    SkillDataBase::I().InitDataTable(SocketJSONObject::Create(
        "{\"skill\": [" + SkillRow(skill->skillData->ID, 1, "Icon_Boss", "", "Dat_Boss_Name", "Dat_Boss_Desc") + "]}"));
    panel->label_SkillTooltipDesc->set_text("stale");
    entry->TooltipOn();
    EXPECT_EQ(panel->label_SkillTooltipName->text(), qoLocalization::Get("Dat_Boss_Name"));
    const auto row = CommonModel::SkillCommonData::Create(skill->skillID, skill->level, skill->grade, skill->engrave,
                                                          qoDB::BattleMode::Turn);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(panel->label_SkillTooltipDesc->text(), SkillDescText::GetSkillDesc(*row));
    EXPECT_NE(panel->label_SkillTooltipDesc->text(), "stale");
    entry->TooltipOff();
    SkillDataBase::ResetInstanceForTests();
    // A second fill replaces the entries rather than adding to them.
    bar->SetBossSkills();
    Frame();
    EXPECT_EQ(grid->childCount(), static_cast<int32_t>(panel->BossSpells.size()));
}

}  // namespace
}  // namespace board_test
