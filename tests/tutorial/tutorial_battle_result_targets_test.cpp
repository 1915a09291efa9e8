// The battle result's tutorial targets on the open screen: a lost battle's growth shortcuts, each
// pressed as the player would, and a won battle's reward row of an item.
#include <gtest/gtest.h>

#include "TargetChecks.h"
#include "screens/battle_result/BattleResultTestSupport.h"

namespace tutorial_battle_result_targets_test {

namespace {

using P = Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;
using GM = ::GameMode;
using R = EUtil::GameResult;
using T = CustomEventType;

class BattleResultTargetsTest : public BattleResultTest {};

// Each round opens a fresh lost result, checks that the target is the very button named in the
// case, then presses it through AlarmClickNext and expects exactly one step of the matching kind.
TEST_F(BattleResultTargetsTest, TheLostBattlesShortcutsResolveAndPressTheirWay) {
    const struct {
        P pos;
        const char* button;
        T step;
    } cases[] = {
        {P::UIBattleResult_LoseChLvUp, "btn_ChLvUp", T::GoToUnit},
        {P::UIBattleResult_LoseSpellUp, "btn_SpellLvUp", T::GoToSpell},
        {P::UIBattleResult_LoseEquipUp, "btn_Reinforce", T::GoToEquip},
    };
    for (const auto& c : cases) {
        // From the second round on, this also proves that the previous round's screen no longer
        // answers.
        EXPECT_EQ(TutorialFunc::GetAlarmTransform(c.pos, 0), nullptr) << c.button << ": no result, no target";
        events->GoTitleRemoveEventAll();
        UIBattleResult* s = Open(GM::DailyDungeon, R::Lose);
        ASSERT_TRUE(s);
        EXPECT_EQ(ExpectShownTarget(c.pos), s->Obj(c.button)) << c.button;
        Hold();
        TutorialFunc::AlarmClickNext(c.pos, 0);
        EXPECT_EQ(Steps(c.step), 1) << c.button;
        // The closing and the frame after it belong to the next round's check that no target
        // exists without a result.
        UIBattleResult::SetActive(false);
        Frame();
    }
}

TEST_F(BattleResultTargetsTest, AWonBattlesRewardRowResolvesByItsItemId) {
    // The second number of each pair is the item id looked up below: 7 belongs to the second
    // reward, so it must resolve to RewardItems[1], while 99 matches neither and gives null.
    UIBattleResult* s = Open(GM::DailyDungeon, R::Win, {{1, 1}, {2, 7}});
    ASSERT_TRUE(s);
    ASSERT_EQ(s->iconItemIds.size(), 2u);
    EXPECT_EQ(ExpectShownTarget(P::UIBattleResult_ListItem_FromItemId, 7), s->RewardItems[1].get());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UIBattleResult_ListItem_FromItemId, 99), nullptr) << "no such reward";
}

}  // namespace

}  // namespace tutorial_battle_result_targets_test
