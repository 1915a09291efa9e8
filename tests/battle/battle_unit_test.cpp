/*
 * Builds battle units from in-memory tables and checks the stats, skills, states and move grids
 * they end up with. Units come either from MakeBattle, with battle.Unit(10) as the one looked at,
 * or from a UnitStart record handed straight to the BattleUnitInfo constructor, which lets a test
 * choose team, mode and extras. The constructor works out CurrentInfo from the table rows and the
 * shared BattleContext, so rows and context settings have to be in place before a unit is built.
 * Tests that change the context halfway therefore build a new unit to see the effect.
 */
#include <gtest/gtest.h>

#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameData.h"
#include "battle_test_tables.h"

namespace battle_unit_test {

namespace {

using namespace BattleCommon;
using namespace battle_test;

TEST(BattleUnitTest, StartStatsFromTheStatRowAndEquipment) {
    auto tables = StandardTables();
    TestBattle battle = MakeBattle({1}, {1}, tables);
    const UnitCommonInfo& unit = battle.Unit(10);
    EXPECT_EQ(unit.Stat().AP(), 150);  // floor((12000 + 300 x 10) x 0.01)
    EXPECT_EQ(unit.Stat().HP(), 300);
    EXPECT_EQ(unit.Stat().MaxHP(), 300);
    ASSERT_TRUE(unit.UnitSkill && unit.Attack);
    EXPECT_EQ(unit.UnitSkill->RequiredCount(), 3);
    EXPECT_EQ(unit.moveP01[0][0], 1);

    // The second unit starts from the same row but wears gear. Its expected AP base is 300 where
    // the plain unit has 150, and the equipment's 20 and the exclusive equipment's 5 come on top
    // undoubled: 325, where doubling the gear as well would give 350. HP is the plain 300 plus the
    // exclusive equipment's 7.
    auto equipped = UnitStart(1001, 2);
    equipped->AttackEquip = std::make_shared<EquipmentInfo>();
    equipped->AttackEquip->PlusAP = 20;
    equipped->ExclusiveEquipStat = std::make_shared<ExclusiveEquipStatInfo>(5, 7, 200);
    equipped->TeamIndex = TeamIndex::First;
    equipped->modAp = 2;
    BattleUnitInfo withGear(*equipped, 30, battle.info->Data.get(), *battle.database, true, 0,
                            GameMode::StoryPvE);
    EXPECT_EQ(withGear.CurrentInfo->Stat().AP(), 300 + 20 + 5);
    EXPECT_EQ(withGear.CurrentInfo->Stat().HP(), 307);
    EXPECT_FALSE(withGear.CurrentInfo->ExclusiveEquipStat);  // copies do not carry it
}

// One entry record carries both a daily dungeon bonus and a story reduction, and each unit may
// take only the one of its own mode. The daily unit has to reach 150 + 150 x 0.5 = 225; if the
// story reduction leaked in, it would come out at 180.
TEST(BattleUnitTest, ContentBonusesFromTheBattleEntryRecord) {
    auto tables = StandardTables();
    auto context = std::make_shared<BattleContext>(tables, 1);
    BattleBeginRecord begin;
    begin.MyTeamIndex = TeamIndex::First;
    ExtraBattleInfo extra;
    extra.DailyDungeonInfo = DailyDungeonInfo{{{1001, {{DailyDungeonRewardType::APUp, 0.5f}}}}};
    extra.StoryPveReduceLevelData = StoryPveLevelData{2000, 0};
    begin.ExtraBattleInfo = extra;
    context->BattleBegin = begin;
    BattleDataBase db(context);
    GameData data(context);
    auto mine = UnitStart(1001, 1);
    mine->TeamIndex = TeamIndex::First;
    BattleUnitInfo daily(*mine, 10, &data, db, true, 0, GameMode::DailyDungeon);
    EXPECT_EQ(daily.CurrentInfo->Stat().AP(), 150 + 75);
    auto enemy = UnitStart(1001, 1);
    // The unit on the other side gets the story reduction, which scales AP and HP alike: 2000 of
    // 10000 off leaves 0.8, so 150 becomes 120 and 300 becomes 240. The daily bonus for the same
    // unit id 1001 must not show here.
    enemy->TeamIndex = TeamIndex::Second;
    BattleUnitInfo story(*enemy, 11, &data, db, true, 0, GameMode::StoryPvE);
    EXPECT_EQ(story.CurrentInfo->Stat().AP(), 120);  // 1 - 2000 / 10000 of 150
    EXPECT_EQ(story.CurrentInfo->Stat().HP(), 240);
}

// The enemy camp's buffs of a guild war attack: each stat row adds its percentage of the base
// (a row named twice adds twice), a skill row lends its skill; the attacker's own units and
// other modes stay as they are.
TEST(BattleUnitTest, AGuildWarCampsBuffsRaiseItsDefendersAndLendThemSkills) {
    auto tables = StandardTables();
    // A stat row holds the raised total in percent: 120 means 20 more, which is 30 on a base of
    // 150, and 150 means half as much again, 300 HP to 450. Row 3 has a skill id in place of a
    // number.
    tables->guildWarSkills[1] = {1, SkillGroupType::Stat, SkillGroupTypeId::MaxAtkUp, 120, 0};
    tables->guildWarSkills[2] = {2, SkillGroupType::Stat, SkillGroupTypeId::MaxHpUp, 150, 0};
    tables->guildWarSkills[3] = {3, SkillGroupType::InGameSkill, SkillGroupTypeId::MaxAtkUp, 0, 1201};
    tables->guildWarSkills[4] = {4, SkillGroupType::Stat, SkillGroupTypeId::DefenceBuff, 200, 0};
    auto context = std::make_shared<BattleContext>(tables, 1);
    BattleBeginRecord begin;
    begin.MyTeamIndex = TeamIndex::First;
    ExtraBattleInfo extra;
    // The list names row 1 twice, and 99, which this test gives no row. Both uses of row 1 are
    // taken from the base, 150 + 30 + 30 = 210; compounding them would give 216. The defence row 4
    // and the unknown 99 must leave AP, HP and the added skills alone.
    extra.GuildBattleEnemyCampData = GuildBattleCampData{std::vector<int32_t>{1, 2, 3, 4, 99, 1}};
    begin.ExtraBattleInfo = extra;
    context->BattleBegin = begin;
    BattleDataBase db(context);
    GameData data(context);
    auto start = [](TeamIndex side) {
        auto unit = UnitStart(1001, 1);
        unit->TeamIndex = side;
        return unit;
    };

    BattleUnitInfo defender(*start(TeamIndex::Second), 20, &data, db, true, 0, GameMode::GuildBattle);
    EXPECT_EQ(defender.CurrentInfo->Stat().AP(), 150 + 2 * 30);
    EXPECT_EQ(defender.CurrentInfo->Stat().HP(), 450);
    // HP and MaxHP rise together, so a buffed defender still starts at full health.
    EXPECT_EQ(defender.CurrentInfo->Stat().MaxHP(), 450);
    ASSERT_EQ(defender.CurrentInfo->AddUnitSkills.size(), 1u);
    ASSERT_TRUE(defender.CurrentInfo->AddUnitSkills[0]->Skill);
    EXPECT_EQ(defender.CurrentInfo->AddUnitSkills[0]->Skill->skillID, 1201);

    // Same mode and same record, but this unit is on MyTeamIndex's side, so the enemy camp's buffs
    // pass it by.
    BattleUnitInfo attacker(*start(TeamIndex::First), 10, &data, db, true, 0, GameMode::GuildBattle);
    EXPECT_EQ(attacker.CurrentInfo->Stat().AP(), 150);
    EXPECT_EQ(attacker.CurrentInfo->Stat().HP(), 300);
    EXPECT_TRUE(attacker.CurrentInfo->AddUnitSkills.empty());

    BattleUnitInfo elsewhere(*start(TeamIndex::Second), 21, &data, db, true, 0, GameMode::StoryPvE);
    EXPECT_EQ(elsewhere.CurrentInfo->Stat().AP(), 150);
    EXPECT_TRUE(elsewhere.CurrentInfo->AddUnitSkills.empty());

    // A camp record without its list buys nothing.
    context->BattleBegin->ExtraBattleInfo->GuildBattleEnemyCampData->buffs.reset();
    BattleUnitInfo bare(*start(TeamIndex::Second), 22, &data, db, true, 0, GameMode::GuildBattle);
    EXPECT_EQ(bare.CurrentInfo->Stat().AP(), 150);
    EXPECT_TRUE(bare.CurrentInfo->AddUnitSkills.empty());
}

// While the introduction tutorial asks for units without their passive, the player's units use
// the group's unit skill; a monster keeps its own, and outside that group every unit does.
TEST(BattleUnitTest, TheIntroTutorialsNoPassiveGroupSwapsTheUnitSkillOfUnitsOnly) {
    auto tables = StandardTables();
    AIMonsterStatData monster;
    // The monster is a copy of unit 1001 under a new id with the same stat row, so a different
    // skill on it can only come from being a monster, not from its data.
    monster.UnitData = tables->units[1001];
    monster.UnitData.ID = 9001;
    monster.UnitStatData = tables->unitStats[1];
    tables->monsters[9001] = monster;
    auto context = std::make_shared<BattleContext>(tables, 1);
    // Has to be set before the units are built, as the swap to skill 1202 takes place while
    // CurrentInfo is made. The skill of the row itself is 200.
    context->IntroNoUsePassiveSkillID = 1202;
    BattleDataBase db(context);
    GameData data(context);
    auto unit = UnitStart(1001, 1);
    unit->TeamIndex = TeamIndex::First;
    auto foe = UnitStart(9001, 21);
    foe->TeamIndex = TeamIndex::Second;
    foe->IsMonster = true;

    BattleUnitInfo mine(*unit, 10, &data, db, true, -1, GameMode::StoryPvE);
    ASSERT_TRUE(mine.CurrentInfo->UnitSkill->Skill);
    EXPECT_EQ(mine.CurrentInfo->UnitSkill->Skill->skillID, 1202);
    BattleUnitInfo theirs(*foe, 20, &data, db, true, -1, GameMode::StoryPvE);
    ASSERT_TRUE(theirs.CurrentInfo->UnitSkill->Skill);
    EXPECT_EQ(theirs.CurrentInfo->UnitSkill->Skill->skillID, 200);

    // With the setting cleared, a new unit from the same start record is back on the row's skill
    // 200.
    context->IntroNoUsePassiveSkillID.reset();
    BattleUnitInfo plain(*unit, 11, &data, db, true, -1, GameMode::StoryPvE);
    EXPECT_EQ(plain.CurrentInfo->UnitSkill->Skill->skillID, 200);
}

// A revision of 5000 halves the stat, so 300 HP becomes 150 and 150 AP becomes 75. StartInfo keeps
// the values from before the revision, while CurrentInfo and StartAfterRevInfo carry the revised
// ones; MaxHP is lowered too, so the unit is at full health and not at half.
TEST(BattleUnitTest, PvpRevisionCapsTheStartHp) {
    auto tables = StandardTables();
    tables->statRevisions[11] = {1, 11, 5000, 5000};
    TestBattle battle = MakeBattle({1}, {1}, tables, GameMode::RealTimePvP);
    const BattleUnitInfo& unit = *battle.info->GetUnitInfo(10);
    EXPECT_EQ(unit.StartInfo->Stat().HP(), 300);
    EXPECT_EQ(unit.CurrentInfo->Stat().MaxHP(), 150);
    EXPECT_EQ(unit.CurrentInfo->Stat().HP(), 150);
    EXPECT_EQ(unit.CurrentInfo->Stat().AP(), 75);
    EXPECT_EQ(unit.StartAfterRevInfo->Stat().HP(), 150);
}

// HpRatio lowers only the current HP and leaves MaxHP at 300, so the unit starts wounded.
// SkillCountRatio is taken of the skill's RequiredCount, 3 x 0.5 = 1.5, and rounding gives 2 where
// cutting off would give 1.
TEST(BattleUnitTest, ExtraRatiosSetTheStartHpAndSkillCount) {
    auto tables = StandardTables();
    TestBattle battle = MakeBattle({1}, {1}, tables);
    auto start = UnitStart(1001, 1);
    start->Extra = std::make_shared<BattleUnitStartExtraInfo>();
    start->Extra->HpRatio = 0.5;
    start->Extra->SkillCountRatio = 0.5;
    BattleUnitInfo unit(*start, 40, battle.info->Data.get(), *battle.database, true, 0, GameMode::StoryPvE);
    EXPECT_EQ(unit.CurrentInfo->Stat().HP(), 150);
    EXPECT_EQ(unit.CurrentInfo->Stat().MaxHP(), 300);
    EXPECT_EQ(unit.CurrentInfo->UnitSkill->CurrentCount, 2);  // 1.5 rounds to 2
}

TEST(BattleUnitTest, HpNeverGoesBelowZero) {
    TestBattle battle = MakeBattle({1}, {1});
    UnitCommonInfo& unit = battle.Unit(10);
    // 300 - 500 would be -200; the stat stops at 0, and IsDie reads that as dead.
    unit.SetHPAdd(-500);
    EXPECT_EQ(unit.Stat().HP(), 0);
    EXPECT_TRUE(battle.info->GetUnitInfo(10)->IsDie());
}

// Damage arrives as a negative HP change and is kept as a positive hit in takenDams. The loop adds
// 30 hits to the first one; the 31st folds the whole list, itself included, into one sum in
// takenDamResults, 31 x 40 = 1240. TakenDam counts both lists, so folding must not change the
// total.
TEST(BattleUnitTest, TakenDamageFoldsAfterThirtyHits) {
    UnitCommonInfo unit;
    unit.SetTakenHPAdd(-40, false);
    EXPECT_EQ(unit.Stat().takenDams, (std::vector<int32_t>{40}));
    for (int i = 1; i < 31; ++i) unit.SetTakenHPAdd(-40, false);
    EXPECT_TRUE(unit.Stat().takenDams.empty());
    EXPECT_EQ(unit.Stat().takenDamResults, (std::vector<int32_t>{31 * 40}));
    EXPECT_EQ(unit.Stat().TakenDam(), 31 * 40);
    unit.SetTakenHPAdd(std::numeric_limits<int32_t>::min(), false);  // no overflow on negation or sum
    EXPECT_EQ(unit.Stat().TakenDam(), int64_t{31 * 40} + std::numeric_limits<int32_t>::min());
}

// The charge stays within the skill's RequiredCount of 3: 1 + 5 stops at 3 and switches
// UnitSkillActive on, and taking one back gives 2 and switches it off again. The overload with an
// ActionType adds one only if the skill charges on that action, which is moving for this unit.
TEST(BattleUnitTest, SkillChargeIsCappedAndCanBeTakenBack) {
    TestBattle battle = MakeBattle({1}, {1});
    UnitCommonInfo& unit = battle.Unit(10);
    unit.UnitSkill->CurrentCount = 1;
    unit.AddSkillActionValue(5);
    EXPECT_EQ(unit.UnitSkill->CurrentCount, 3);
    EXPECT_TRUE(unit.UnitSkillActive);
    unit.AddSkillActionValue(-1);
    EXPECT_EQ(unit.UnitSkill->CurrentCount, 2);
    EXPECT_FALSE(unit.UnitSkillActive);
    unit.AddSkillActionValue(Skill::ActionType::Total_nNum_Attack);  // not the charging action
    EXPECT_EQ(unit.UnitSkill->CurrentCount, 2);
    unit.AddSkillActionValue(Skill::ActionType::Total_nNum_Move);
    EXPECT_TRUE(unit.UnitSkillActive);
    EXPECT_EQ(unit.UnitSkill->LeftCount(), 0);
    unit.ResetActionValue();
    EXPECT_EQ(unit.UnitSkill->CurrentCount, 0);
}

// Adds three states to the standard tables and starts a battle with them: 3100 a shield that lasts
// one count, 3200 a stun without a count limit, and 3300 a temporary stat change.
class UnitAbStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto tables = StandardTables();
        SkillAbStateData shield;
        shield.ID = 3100;
        shield.AddOption = Skill::AddOption::Shield;
        shield.DurationCount = 1;
        shield.Duration = 4;
        tables->abStates[3100] = shield;
        // The stun and the AP state start as copies of the shield, so a field they don't set
        // again, such as Duration 4, is the shield's. A change to the shield row above reaches
        // them too.
        SkillAbStateData stun = shield;
        stun.ID = 3200;
        stun.AddOption = Skill::AddOption::Stun;
        stun.Group = Skill::AbStateGroup::STUN;
        stun.DurationCount = 0;
        tables->abStates[3200] = stun;
        SkillAbStateData apUp = shield;
        apUp.ID = 3300;
        apUp.AddOption = Skill::AddOption::StatTemporary;
        // Points to stat row 4300 added below, whose type says that the state concerns AP.
        apUp.StatID = 4300;
        tables->abStates[3300] = apUp;
        SkillStatData apStat;
        apStat.ID = 4300;
        apStat.Type = Skill::SkillType::TargetUnit_AP_ValueVary;
        tables->stats[4300] = apStat;
        battle = MakeBattle({1}, {1}, tables);
    }
    // Puts a state on unit 10 and returns the same object the unit holds, so a test can watch its
    // count and delete mark change. The state gets a plain pointer to the battle's data and must
    // not be used once the battle is gone.
    std::shared_ptr<UnitAbStateInfo> Place(int32_t abId, int32_t origin, int32_t value = 0) {
        auto ab = std::make_shared<UnitAbStateInfo>(
            origin, battle.database->GetCommonSkillAbStateData(abId, 1, 1, {}), 0, value, TeamIndex::Second,
            &battle.Data(), true);
        battle.Unit(10).AddAbState(ab);
        return ab;
    }
    TestBattle battle;
};

TEST_F(UnitAbStateTest, ShieldCountsDownAndUnlimitedNeverEnds) {
    UnitCommonInfo& unit = battle.Unit(10);
    auto shield = Place(3100, 1);
    unit.ReduceAbStateCount(Skill::AddOption::Shield, 1);
    EXPECT_TRUE(shield->IsDelete());
    // A DurationCount of 0 starts ShieldCount at -1. Counting down then moves away from zero, -1
    // to -2, and the state never ends this way, while the shield went from 1 to 0 and was marked
    // deleted.
    auto stun = Place(3200, 2);
    EXPECT_EQ(stun->ShieldCount, -1);
    unit.ReduceAbStateCount(Skill::AddOption::Stun, 1);
    EXPECT_FALSE(stun->IsDelete());
    EXPECT_EQ(stun->ShieldCount, -2);
}

TEST_F(UnitAbStateTest, StatesDecideTheCantStates) {
    UnitCommonInfo& unit = battle.Unit(10);
    unit.SetActionCount(0);
    EXPECT_TRUE(unit.IsCantAttackState());
    EXPECT_FALSE(unit.IsCantCharmAttackState());
    // An action is given back first, so that from here on the stun alone is what stops the unit.
    unit.SetActionCount(1);
    EXPECT_FALSE(unit.IsCantMoveState());
    auto stun = Place(3200, 2);
    EXPECT_TRUE(unit.IsCantAttackState());
    EXPECT_TRUE(unit.IsCantMoveState());
    EXPECT_TRUE(unit.IsCantUnitSkillActiveAbstate());
    EXPECT_EQ(unit.GetAbStates(Skill::AbStateGroup::STUN), stun.get());
    unit.RemoveAbState(*stun);
    EXPECT_FALSE(unit.IsCantAttackState());
    EXPECT_EQ(unit.AbStates.size(), 1u);  // marked, not swept
}

// Placing the state does not touch AP; SetAPAdd stands in for the effect that raised it. Removal
// takes the state's value off again: 150 + 30 - 30 = 150. If placing added the 30 as well, 180
// would be left.
TEST_F(UnitAbStateTest, RemovingATemporaryStatReversesIt) {
    UnitCommonInfo& unit = battle.Unit(10);
    unit.SetAPAdd(30);
    auto ab = Place(3300, 3, 30);
    unit.RemoveAbState(*ab);
    EXPECT_EQ(unit.Stat().AP(), 150);
    EXPECT_TRUE(unit.ContainChange(ChangeValue::AbState_Delete));
}

// The text is 49 letters, but the grid is not stored in the order of the text. The one-letter
// second pattern shows that the first letter lands at [3][3], which leaves [0][0] and [0][4] for
// letter 24, the middle one, and its neighbour 25. The sum makes sure no other cell was set.
TEST(BattleUnitTest, MovePatternTextMapsToTheGrid) {
    UnitCommonInfo unit;
    std::string text(49, '-');
    text[0] = 'm';
    text[24] = 'm';
    text[25] = 'm';
    unit.UnitData.MovePattern = text;
    unit.UnitData.MovePatternP2 = "m";  // short texts leave the rest empty
    unit.SetMovePattern();
    EXPECT_EQ(unit.moveP01[3][3], 1);
    EXPECT_EQ(unit.moveP01[0][0], 1);
    EXPECT_EQ(unit.moveP01[0][4], 1);
    int sum = 0;
    for (const auto& row : unit.moveP01)
        for (int cell : row) sum += cell;
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(unit.moveP02[3][3], 1);
}

TEST(BattleUnitTest, MissingRowsGiveAnEmptyUnitNotACrash) {
    // The tables hold no rows at all, so each lookup for unit 555 fails. The second half switches
    // the same record to a monster to take the monster lookup as well; both must end with zero
    // stats.
    auto tables = std::make_shared<FakeTables>();
    auto db = std::make_shared<BattleDataBase>(tables);
    // GameData takes the context the database made for itself, so the two read the same tables.
    GameData data(db->ContextPtr());
    auto start = UnitStart(555, 1);
    BattleUnitInfo unit(*start, 10, &data, *db, true, 0, GameMode::StoryPvE);
    EXPECT_EQ(unit.CurrentInfo->Stat().HP(), 0);
    start->IsMonster = true;
    start->Grade = 9;
    BattleUnitInfo monster(*start, 11, &data, *db, true, 0, GameMode::StoryPvE);
    EXPECT_EQ(monster.CurrentInfo->Stat().AP(), 0);
}

TEST(BattleUnitTest, CloneBelongsToTheCloneAndDropsTracking) {
    TestBattle battle = MakeBattle({1}, {1});
    auto& unit = battle.Unit(10);
    unit.SetActionCount(2);
    auto ab = std::make_shared<UnitAbStateInfo>(1, battle.database->GetCommonSkillAbStateData(3001, 1, 1, {}),
                                                0, 5, TeamIndex::Second, &battle.Data(), true);
    unit.AddAbState(ab);
    // A removed state is only marked and stays in the list, which is why the clone has a state to
    // copy.
    unit.RemoveAbState(*ab);
    auto clone = battle.info->GetUnitInfo(10)->Clone();
    // The copied CurrentInfo must point back to the clone; pointing to the original, changes meant
    // for the clone could reach the real unit. The action count of 2, the gameData pointer and the
    // delete mark are not taken over, while HP and the list of states are.
    EXPECT_EQ(clone->CurrentInfo->BattleUnit, clone.get());
    EXPECT_EQ(clone->CurrentInfo->ActionCount(), 0);
    EXPECT_EQ(clone->CurrentInfo->gameData, nullptr);
    ASSERT_EQ(clone->CurrentInfo->AbStates.size(), 1u);
    EXPECT_FALSE(clone->CurrentInfo->AbStates[0]->IsDelete());
    EXPECT_EQ(clone->CurrentInfo->Stat().HP(), 300);
}

}  // namespace

}  // namespace battle_unit_test
