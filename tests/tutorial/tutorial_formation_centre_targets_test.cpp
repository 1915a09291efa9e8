// The formation screen's centred-card and win-condition targets on the open screen: the stage's
// title over the board, the unit card and the spell card the team editing lists centre.
#include <gtest/gtest.h>

#include "TargetChecks.h"
#include "screens/formation/FormationTestSupport.h"

namespace tutorial_formation_centre_targets_test {

namespace {

using P = Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

class FormationCentreTargetsTest : public FormationTest {};

TEST_F(FormationCentreTargetsTest, TheCentredCardsAndTheWinConditionResolveOnTheOpenScreen) {
    UIFormation* f = OpenDeck(EUtil::BattleSlotMode::MainStory, 0, nullptr, {{1, 1001}}, 10101);
    ASSERT_TRUE(f);
    EXPECT_EQ(ExpectShownTarget(P::UIFormation_WinCondition), f->obj_Chapter.get());
    TutorialFunc::AlarmClickNext(P::UIFormation_MakeTeam, 0);
    Settle();
    ASSERT_TRUE(f->isMakeTeamClick);
    FormationDeckCard* unit = f->GetListItemInScroll(1002);
    ASSERT_TRUE(unit);
    f->OnCenterObj(unit);
    ASSERT_FALSE(f->SkillItems.empty());
    f->OnCenterObjSkill(f->SkillItems.front().get());
    EXPECT_EQ(ExpectShownTarget(P::UIFormation_FormationCenter), unit->Body());
    EXPECT_EQ(ExpectShownTarget(P::UIFormation_SkillCenter), f->SkillItems.front().get());
    UIFormation::SetActive(false);
    Frame();
    for (P pos : {P::UIFormation_WinCondition, P::UIFormation_FormationCenter, P::UIFormation_SkillCenter})
        EXPECT_EQ(TutorialFunc::GetAlarmTransform(pos, 0), nullptr) << static_cast<int32_t>(pos);
}

}  // namespace

}  // namespace tutorial_formation_centre_targets_test
