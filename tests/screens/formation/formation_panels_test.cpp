// The formation screen's panels by mode: the world raid's and the friendly arena's panels, the
// enemy spells switch and its two faces, and the spell lock's reason in the spell-less arena.
#include <gtest/gtest.h>

#include <algorithm>

#include "FormationTestSupport.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UICommonPopup.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIToggle.h"
#include "screens/formation/UIListItem_Skill.h"
#include "state/ArenaOpponents.h"
#include "state/BattleStartRecords.h"
#include "state/DungeonRecords.h"

namespace formation_panels_test {

namespace {

using EUtil::BattleSlotMode;

// An empty reference counts as hidden, so the EXPECT_FALSE(Shown(...)) checks also pass for a
// panel that is not bound at all. Only an EXPECT_TRUE, or a true value in a case table, proves
// that the object exists.
bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go.get() && go->activeInHierarchy();
}

// Opens the screen once per mode and compares the same set of panels each time, so a panel leaking
// from one mode into another fails as clearly as a missing one. A new mode needs only another row
// in the table.
TEST_F(FormationTest, EachModeShowsItsOwnPanels) {
    struct Case {
        BattleSlotMode mode;
        int32_t slot;
        bool worldRaid, relation, enemySpells, spellLock;
    };
    // No row sets more than one flag. AdvanceArena sets none, which makes it the control case: an
    // arena mode that must show neither the relation panel, the enemy spells switch nor the spell
    // lock.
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
        // A failed ASSERT returns from the whole test body, not just from this pass of the loop,
        // so the remaining modes go unchecked and the closing lines below are skipped.
        ASSERT_TRUE(f);
        EXPECT_EQ(Shown(f->obj_WorldRaid), c.worldRaid);
        EXPECT_EQ(Shown(f->obj_RelationArena), c.relation);
        EXPECT_EQ(Shown(f->btn_EnemySkillShow), c.enemySpells);
        EXPECT_FALSE(Shown(f->obj_LockShowEnemySkill)) << "spells are open";
        EXPECT_EQ(Shown(f->obj_SkillLock), c.spellLock);
        // The lock can carry two reasons, and just one may show. They are compared only where the
        // lock itself is visible.
        if (c.spellLock) {
            EXPECT_TRUE(Shown(f->obj_SkillLockNoSpellArenaCondition));
            EXPECT_FALSE(Shown(f->obj_SkillLockContentOpen));
        }
        EXPECT_FALSE(Shown(f->obj_TeamName)) << "no team imported";
        // Each case closes its screen and runs a frame before the next OpenDeck, so the next mode
        // does not start on top of an open screen.
        UIFormation::SetActive(false);
        Frame();
    }
}

TEST_F(FormationTest, TheEnemySpellsSwitchTurnsItsFaceAndHidesTheOwnSymbol) {
    UIFormation* f = OpenDeck(BattleSlotMode::Colloseum, 1, nullptr, {{1, 1001}}, 0);
    ASSERT_TRUE(f && f->toggled_EnemySkillShow.get());
    // The first object of the toggle's activate list is the face seen while the own spells are in
    // the slots; the first of its deactivate list is seen while the enemy's are. One click must
    // swap the two, and a second click must swap them back.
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

// The enemy's spells come from the battle's own enemy: the daily enemy deck, the attacked
// player's deck; each card shows the enemy's level, not the player's.
TEST_F(FormationTest, TheEnemySpellsOfTheDailyDungeonAndTheAttackedPlayerShowWithTheirLevels) {
    // Every spell built here gets grade 2, the value the Grade check further down expects
    // whichever source the spell came from.
    auto skill = [](int32_t id, int32_t pos, int32_t level) {
        qoDB::BattleUserSkill s;
        s.skillId = id;
        s.pos = pos;
        s.grade = 2;
        s.level = level;
        return s;
    };
    auto daily = std::make_shared<qoDB::ExtraBattleInfo>();
    daily->DailyDungeonInfo = std::make_shared<qoDB::DailyDungeonInfo>();
    daily->DailyDungeonInfo->EnemyDeck = std::make_shared<qoDB::DailyEnemyInfo>();
    // The daily deck stores its spells by value, while the attacked player's list holds shared
    // pointers, hence the extra make_shared there. The levels 9, 12 and 7 all differ from the 5 of
    // the player's own first spell, so a card showing the wrong side's level is caught.
    daily->DailyDungeonInfo->EnemyDeck->Skills = {skill(302, 1, 9), skill(306, 2, 12)};
    auto attack = std::make_shared<qoDB::ExtraBattleInfo>();
    attack->AsyncEnemyUserSimpleData = std::make_shared<qoDB::AsyncEnemyUserSimpleData>();
    attack->AsyncEnemyUserSimpleData->userSkills = {std::make_shared<qoDB::BattleUserSkill>(skill(303, 1, 7))};
    struct Case {
        BattleSlotMode mode;
        int32_t slot;
        std::shared_ptr<qoDB::ExtraBattleInfo> extra;
        std::vector<std::pair<int32_t, int32_t>> spells;  // position: spell id, level
    };
    for (const Case& c : {Case{BattleSlotMode::DailyDungeon, 0, daily, {{302, 9}, {306, 12}}},
                          Case{BattleSlotMode::Colloseum, 1, attack, {{303, 7}}}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        UIFormation* f = OpenDeck(c.mode, c.slot, c.extra, {{1, 1001}}, 0);
        ASSERT_TRUE(f);
        f->OnClick_EnemySkillShow();
        Settle();
        ASSERT_TRUE(f->enemySkillShow);
        ASSERT_EQ(f->EnemySkillList.size(), c.spells.size());
        for (size_t i = 0; i < c.spells.size(); ++i) {
            // Card positions count from 1 while the expected list counts from 0, so entry 0 of the
            // daily case, spell 302 at level 9, is looked for on card 1.
            auto* card = dynamic_cast<UIListItem_Skill*>(SpellCard(static_cast<int32_t>(i) + 1));
            ASSERT_TRUE(card && card->skillInfo) << i;
            EXPECT_EQ(card->skillInfo->SkillID, c.spells[i].first);
            EXPECT_EQ(card->label_Level->text(), std::to_string(c.spells[i].second)) << "the enemy's level";
            EXPECT_EQ(card->skillInfo->Grade, 2);
            EXPECT_TRUE(card->skillInfo->IsHave) << "a slot's spell reads as owned";
        }
        // Back to the own spells: the player's own records.
        f->OnClick_EnemySkillShow();
        // In both cases the enemy held another spell at position 1 (302 or 303), so finding 301 at
        // level 5 there proves that the card was filled again and not just left as it was.
        Settle();
        auto* own = dynamic_cast<UIListItem_Skill*>(SpellCard(1));
        ASSERT_TRUE(own && own->skillInfo);
        EXPECT_EQ(own->skillInfo->SkillID, 301);
        EXPECT_EQ(own->label_Level->text(), "5");
        UIFormation::SetActive(false);
        Frame();
    }
}

// The guild war's defence deck carries its help button (the attack deck does not), which opens the
// registration's title and description; the enemy spell information is the coming-soon toast.
TEST_F(FormationTest, TheDefenceDeckExplainsTheRegistrationAndTheEnemySpellInformationIsComingSoon) {
    // Slot 0 is the defence deck and slot 2 the attack deck.
    for (int32_t slot : {0, 2}) {
        SCOPED_TRACE(slot);
        UIFormation* f = OpenDeck(BattleSlotMode::GuildBattle, slot, std::make_shared<qoDB::ExtraBattleInfo>(), {{1, 1001}}, 0);
        ASSERT_TRUE(f);
        EXPECT_EQ(Shown(f->btn_GuildBattleDefenseTooltip), slot == 0);
        if (slot == 0) {
            // The click goes through the UI driver instead of calling a handler, so the button's
            // own wiring is tested along with the popup.
            ASSERT_TRUE(engine::ui::UIDriver::Click(f->btn_GuildBattleDefenseTooltip.get()));
            Settle();
            ASSERT_TRUE(UICommon_TitleDescPopup::GetActive());
            UICommon_TitleDescPopup* tip = UICommon_TitleDescPopup::GetInst();
            EXPECT_EQ(tip->label_Title->text(), qoLocalization::Get("Txt_GuildBattle_Guard_Registration"));
            EXPECT_EQ(tip->label_Desc->text(), qoLocalization::Get("Txt_GuildBattle_Guard_Desc") + "\n\n" +
                                                   qoLocalization::Get("Txt_GuildBattle_Guard_Desc_Detail"));
            UICommon_TitleDescPopup::SetActive(false);
        }
        UIFormation::SetActive(false);
        Frame();
    }
    UIFormation* f = OpenDeck(BattleSlotMode::Colloseum, 1, nullptr, {{1, 1001}}, 0);
    ASSERT_TRUE(f);
    // Both records are emptied first, so whatever opening the screen left in them cannot count
    // towards the checks. The toasts are then compared as a whole list, which makes a second toast
    // a failure too.
    popups.clear();
    toasts.clear();
    f->OnClick_EnemySpellInfo();
    EXPECT_EQ(toasts, (std::vector<std::string>{""})) << "the coming-soon toast";
    EXPECT_TRUE(popups.empty()) << "no empty message box";
    UIFormation::SetActive(false);
    Frame();
}

// The mode switch: the world raid's and the friendly room's panels make way for the lists (the
// world raid's without an animation), the enemy's spells give way to the own ones, and the empty
// board positions are marked only while editing.
TEST_F(FormationTest, TheModeSwitchMovesTheModesOwnPanels) {
    UIFormation* f = OpenDeck(BattleSlotMode::WorldRaid, 7, nullptr, {{1, 1001}}, 0);
    ASSERT_TRUE(f);
    engine::Transform* editRow = f->objs_EditMode->transform()->Find("BtnAni");
    ASSERT_TRUE(editRow);
    EXPECT_TRUE(Shown(f->obj_WorldRaid));
    // The first argument enters or leaves editing, the second skips the animation. The row's
    // height is read straight after the call, with no Settle between, so it must already be at 0.
    f->SetMakeTeam(true, true);
    EXPECT_FALSE(Shown(f->obj_WorldRaid));
    EXPECT_FLOAT_EQ(editRow->localPosition().y, 0.0f) << "the row does not rise from below";
    f->SetMakeTeam(false, true);
    EXPECT_TRUE(Shown(f->obj_WorldRaid));
    UIFormation::SetActive(false);
    Frame();

    f = OpenDeck(BattleSlotMode::RelationArena, 0, nullptr, {{1, 1001}}, 0);
    ASSERT_TRUE(f);
    f->SetMakeTeam(true, false);
    EXPECT_FALSE(Shown(f->obj_RelationArena));
    f->SetMakeTeam(false, false);
    EXPECT_TRUE(Shown(f->obj_RelationArena));
    EXPECT_TRUE(f->btn_MakeTeam->activeInHierarchy()) << "the friendly room's deck can still be edited";
    UIFormation::SetActive(false);
    Frame();

    f = OpenDeck(BattleSlotMode::Colloseum, 1, nullptr, {{1, 1001}}, 0);
    ASSERT_TRUE(f);
    f->OnClick_EnemySkillShow();
    Settle();
    ASSERT_TRUE(f->enemySkillShow);
    // Editing starts here with the enemy's spells still showing, so the mode switch itself has to
    // turn them off, without another click on the switch.
    f->SetMakeTeam(true, false);
    Settle();
    EXPECT_FALSE(f->enemySkillShow);
    auto* own = dynamic_cast<UIListItem_Skill*>(SpellCard(1));
    ASSERT_TRUE(own && own->skillInfo);
    EXPECT_EQ(own->skillInfo->SkillID, 301) << "the own spells are back in the slots";
    // The size is asserted before any indexing. Marker i belongs to position i + 1: the unit at
    // position 1 keeps marker 0 hidden, and the other nine must show.
    ASSERT_EQ(f->MySlots_EmptyAble.size(), 10u);
    EXPECT_FALSE(f->MySlots_EmptyAble[0]->activeSelf()) << "position 1 holds a unit";
    for (size_t i = 1; i < 10; ++i) EXPECT_TRUE(f->MySlots_EmptyAble[i]->activeSelf()) << i + 1;
    f->SetMakeTeam(false, false);
    for (const auto& marker : f->MySlots_EmptyAble) EXPECT_FALSE(marker->activeSelf());
    UIFormation::SetActive(false);
    Frame();
}

// A deck spell the player does not own (and no other source gives) still fills its slot, at level 1.
TEST_F(FormationTest, ADeckSpellNotOwnedShowsInItsSlotAtLevelOne) {
    // The record has to go before the deck opens, so that the screen fills its slots without ever
    // finding spell 306 among the player's own.
    t->HeroSkills.erase(std::remove_if(t->HeroSkills.begin(), t->HeroSkills.end(),
                                       [](const auto& s) { return s->SkillID == 306; }),
                        t->HeroSkills.end());
    UIFormation* f = OpenDeck(BattleSlotMode::MainStory, 0, nullptr, {{1, 1001}}, 0);
    ASSERT_TRUE(f);
    // The deck itself still lists 306 at position 3: losing the record must not drop the spell
    // from the slot.
    EXPECT_EQ(SkillsOf(*f->currentSlot), "1:301 2:302 3:306 ");
    auto* card = dynamic_cast<UIListItem_Skill*>(SpellCard(3));
    ASSERT_TRUE(card && card->skillInfo);
    EXPECT_EQ(card->skillInfo->SkillID, 306);
    EXPECT_EQ(card->skillInfo->Level, 1);
    EXPECT_EQ(card->label_Level->text(), "1");
    // IsHave is true here although the player has no record of the spell, so on a slot's card it
    // cannot be used to tell whether the spell is owned.
    EXPECT_TRUE(card->skillInfo->IsHave);
    UIFormation::SetActive(false);
    Frame();
}

}  // namespace

}  // namespace formation_panels_test
