// The formation screen's panels by mode: the world raid's and the friendly arena's panels, the
// enemy spells switch and its two faces, and the spell lock's reason in the spell-less arena.
#include <gtest/gtest.h>

#include "FormationTestSupport.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"

namespace formation_panels_test {

namespace {

using EUtil::BattleSlotMode;

bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go.get() && go->activeInHierarchy();
}

TEST_F(FormationTest, EachModeShowsItsOwnPanels) {
    struct Case {
        BattleSlotMode mode;
        int32_t slot;
        bool worldRaid, relation, enemySpells, spellLock;
    };
    const Case cases[] = {
        {BattleSlotMode::WorldRaid, 7, true, false, false, false},
        {BattleSlotMode::RelationArena, 0, false, true, false, false},
        {BattleSlotMode::Colloseum, 1, false, false, true, false},
        {BattleSlotMode::AdvanceArena, 0, false, false, false, false},
        {BattleSlotMode::NoSpellArena, 0, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        UIFormation* f = OpenDeck(c.mode, c.slot, nullptr, {{1, 1001}}, 0);
        ASSERT_TRUE(f);
        EXPECT_EQ(Shown(f->obj_WorldRaid), c.worldRaid);
        EXPECT_EQ(Shown(f->obj_RelationArena), c.relation);
        EXPECT_EQ(Shown(f->btn_EnemySkillShow), c.enemySpells);
        EXPECT_FALSE(Shown(f->obj_LockShowEnemySkill)) << "spells are open";
        EXPECT_EQ(Shown(f->obj_SkillLock), c.spellLock);
        if (c.spellLock) {
            EXPECT_TRUE(Shown(f->obj_SkillLockNoSpellArenaCondition));
            EXPECT_FALSE(Shown(f->obj_SkillLockContentOpen));
        }
        EXPECT_FALSE(Shown(f->obj_TeamName)) << "no team imported";
        UIFormation::SetActive(false);
        Frame();
    }
}

TEST_F(FormationTest, TheEnemySpellsSwitchTurnsItsFaceAndHidesTheOwnSymbol) {
    UIFormation* f = OpenDeck(BattleSlotMode::Colloseum, 1, nullptr, {{1, 1001}}, 0);
    ASSERT_TRUE(f && f->toggled_EnemySkillShow.get());
    engine::GameObject* showEnemy = f->toggled_EnemySkillShow->activate.front().get();
    engine::GameObject* showMine = f->toggled_EnemySkillShow->deactivate.front().get();
    ASSERT_TRUE(showEnemy && showMine);
    EXPECT_TRUE(showEnemy->activeSelf());
    EXPECT_FALSE(showMine->activeSelf());
    f->OnClick_EnemySkillShow();
    Settle();
    EXPECT_TRUE(f->enemySkillShow);
    EXPECT_FALSE(showEnemy->activeSelf());
    EXPECT_TRUE(showMine->activeSelf());
    for (const auto& mine : f->obj_MySymbolAndSpell) EXPECT_FALSE(mine->activeSelf());
    f->OnClick_EnemySkillShow();
    Settle();
    EXPECT_TRUE(showEnemy->activeSelf());
    for (const auto& mine : f->obj_MySymbolAndSpell) EXPECT_TRUE(mine->activeSelf());
    UIFormation::SetActive(false);
    Frame();
}

}  // namespace

}  // namespace formation_panels_test
