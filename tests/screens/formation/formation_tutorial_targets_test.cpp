// The formation screen's tutorial targets on the open screen: the story formation's teams, its
// team button and its battle start, then in team editing its unit rows, auto-equip, first spell
// symbol and team save resolve to shown controls; nothing once it closes.
#include <gtest/gtest.h>

#include <utility>

#include "FormationTestSupport.h"
#include "tutorial/TutorialFunc.h"

namespace formation_tutorial_targets_test {

namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

TEST_F(FormationTest, TheStoryFormationsTargetsResolveToShownControls) {
    const std::pair<AlarmPosition, int32_t> targets[] = {
        {AlarmPosition::UIFormation_Start, 0},
        {AlarmPosition::UIFormation_MyTeam, 0},
        {AlarmPosition::UIFormation_EnemyTeam, 0},
        {AlarmPosition::UIFormation_MakeTeam, 0},
    };
    for (const auto& [pos, value] : targets)
        EXPECT_EQ(TutorialFunc::GetAlarmTransform(pos, value), nullptr) << static_cast<int32_t>(pos);
    ASSERT_TRUE(OpenDeck(EUtil::BattleSlotMode::MainStory, 0, nullptr, {{1, 1001}, {6, 1002}}, 0));
    for (const auto& [pos, value] : targets) {
        engine::GameObject* go = TutorialFunc::GetAlarmTransform(pos, value);
        TutorialFunc::GetAlarmPosition(pos, value);
        EXPECT_TRUE(TutorialFunc::posCheck) << static_cast<int32_t>(pos);
        EXPECT_TRUE(go && go->activeInHierarchy()) << static_cast<int32_t>(pos);
    }
    // The team editing the team button opens shows the unit list and its tools.
    TutorialFunc::AlarmClickNext(AlarmPosition::UIFormation_MakeTeam, 0);
    Settle();
    for (AlarmPosition pos : {AlarmPosition::UIFormation_Unit, AlarmPosition::UIFormation_AutoEquip,
                              AlarmPosition::UIFormation_SkillSymbolFirst, AlarmPosition::UIFormation_TeamSave}) {
        engine::GameObject* go = TutorialFunc::GetAlarmTransform(pos, 0);
        TutorialFunc::GetAlarmPosition(pos, 0);
        EXPECT_TRUE(TutorialFunc::posCheck) << "editing: " << static_cast<int32_t>(pos);
        EXPECT_TRUE(go && go->activeInHierarchy()) << "editing: " << static_cast<int32_t>(pos);
    }
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(AlarmPosition::UIFormation_Unit, 999), nullptr) << "no such row";
    UIFormation::SetActive(false);
    Frame();
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(AlarmPosition::UIFormation_Start, 0), nullptr);
}

}  // namespace

}  // namespace formation_tutorial_targets_test
