// The enemy side of a PvE stage built from the fixture monster and equipment tables: units, cards,
// equipment bonuses and the exclusive set bonus in turn and real-time modes, AI users, deck
// records, the descriptor the battle rules start from, and the real-time unit records.
#include <gtest/gtest.h>

#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "data/PveBattleTables.h"
#include "state/EnemyTeam.h"
#include "state/PveTestSupport.h"
#include "state/RealTimeBattleRecords.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"

namespace pve_enemy_team_test {

namespace {

using qoDB::EnemyTeam;
using StartUnit = BattleCommon::BattleUnitStartInfo;

class EnemyTeamTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        LoadMonsterAndEquipment();
    }
    static const StartUnit& Unit(const EnemyTeam::StartUnits& units, int32_t unitId, int32_t pos) {
        for (const auto& u : units)
            if (u->UnitID == unitId && u->Pos == pos) return *u;
        throw std::runtime_error("no such unit");
    }
};

TEST_F(EnemyTeamTest, AStageBuildsItsUnitsInSlotOrderAndItsCards) {
    EnemyTeam::StartUnits units;
    EnemyTeam::StartCards cards;
    EnemyTeam::StageInfoConvertSlot(10101, &units, &cards, true, GameMode::StoryPvE);
    ASSERT_EQ(units.size(), 4u);
    std::vector<int32_t> ids;
    for (const auto& u : units) ids.push_back(u->UnitID);
    EXPECT_EQ(ids, (std::vector<int32_t>{9001, 9002, 9003, 9004}));
    EXPECT_EQ(units[1]->Pos, 7);
    EXPECT_EQ(units[1]->Level, 12);
    EXPECT_EQ(units[2]->Grade, 2);
    EXPECT_TRUE(units[0]->IsMonster);
    EXPECT_FLOAT_EQ(units[0]->modAp, 1);
    EXPECT_FLOAT_EQ(units[0]->modHp, 1);

    // Places 1, 2 and 4 hold cards; place 3 holds none and place 9 is never read.
    ASSERT_EQ(cards.size(), 3u);
    std::vector<int32_t> indexes;
    for (const auto& c : cards) indexes.push_back(c->Index);
    EXPECT_EQ(indexes, (std::vector<int32_t>{0, 1, 3}));
    EXPECT_EQ(cards[0]->SkillID, 6001);
    EXPECT_EQ(cards[0]->Level, 2);
    EXPECT_EQ(cards[0]->Grade, 0);
    EXPECT_EQ(cards[0]->Engrave, 1);  // the set's grade becomes the engrave level
}

TEST_F(EnemyTeamTest, TurnBattleEquipmentUsesTheTurnValuesAndTheAccessoryRates) {
    EnemyTeam::StartUnits units;
    EnemyTeam::StageInfoConvertSlot(10101, &units, nullptr, true, GameMode::StoryPvE);
    const StartUnit& warrior = Unit(units, 9001, 3);
    ASSERT_TRUE(warrior.AttackEquip);
    EXPECT_EQ(warrior.AttackEquip->EquipmentID, 7101);
    EXPECT_EQ(warrior.AttackEquip->PlusAP, 12);  // 1250 hundredths, floored
    EXPECT_EQ(warrior.AttackEquip->OriginID, 0);
    EXPECT_FLOAT_EQ(warrior.AttackEquip->PlusAtkSpd, 0);  // the turn battle sets no speed
    ASSERT_TRUE(warrior.DefenceEquip);
    EXPECT_EQ(warrior.DefenceEquip->PlusHP, 30);
    EXPECT_FALSE(warrior.Acce1Equip);  // "equip3" 0 in the warrior's set
    ASSERT_TRUE(warrior.Acce2Equip);
    // 10% of the running attack: the items' 12 plus the monster's 22 at level 10, grade 1.
    EXPECT_EQ(warrior.Acce2Equip->PlusAP, 3);
    EXPECT_EQ(warrior.Acce2Equip->PlusHP, 0);
    EXPECT_FALSE(warrior.ExclusiveEquipStat);

    // The wizard's job has no set row; the thief's set names an item without a row.
    const StartUnit& wizard = Unit(units, 9003, 13);
    EXPECT_FALSE(wizard.AttackEquip || wizard.DefenceEquip || wizard.Acce1Equip || wizard.Acce2Equip);
    const StartUnit& thief = Unit(units, 9004, 18);
    EXPECT_FALSE(thief.AttackEquip);
    EXPECT_TRUE(LogContains("no equipment row 7999, unitId : 9004"));
}

TEST_F(EnemyTeamTest, RealTimeEquipmentUsesTheRealTimeValues) {
    EnemyTeam::StartUnits units;
    EnemyTeam::StageInfoConvertSlot(10101, &units, nullptr, true, GameMode::InfinityTower);
    const StartUnit& warrior = Unit(units, 9001, 3);
    EXPECT_EQ(warrior.AttackEquip->PlusAP, 8);  // apRT 800
    EXPECT_EQ(warrior.DefenceEquip->PlusHP, 20);
    // 4% (real-time rate) of 8 + 42.
    EXPECT_EQ(warrior.Acce2Equip->PlusAP, 2);
}

TEST_F(EnemyTeamTest, TheExclusiveBonusNeedsTheModesPairOfExclusiveItems) {
    struct Case {
        GameMode mode;
        int32_t unitId, pos;
        int32_t skill;  // 0: no bonus
        int32_t ap, hp;
    };
    const Case cases[] = {
        {GameMode::StoryPvE, 9001, 3, 8801, 250, 1000},      // exclusive weapon and armour
        {GameMode::InfinityTower, 9001, 3, 8802, 300, 550},  // exclusive accessories
        {GameMode::StoryPvE, 9002, 8, 8801, 250, 1000},  // exclusive weapon and armour of the archer's set
        {GameMode::WorldRaid, 9002, 8, 0, 0, 0},         // its accessories are not exclusive
    };
    for (const Case& c : cases) {
        EnemyTeam::StartUnits units;
        EnemyTeam::StageInfoConvertSlot(10102, &units, nullptr, true, c.mode);
        const StartUnit& u = Unit(units, c.unitId, c.pos);
        if (c.skill == 0) {
            EXPECT_FALSE(u.ExclusiveEquipStat) << static_cast<int>(c.mode);
            continue;
        }
        ASSERT_TRUE(u.ExclusiveEquipStat) << static_cast<int>(c.mode);
        EXPECT_EQ(u.ExclusiveEquipStat->SkillID, c.skill);
        EXPECT_EQ(u.ExclusiveEquipStat->PlusAP, c.ap);
        EXPECT_EQ(u.ExclusiveEquipStat->PlusHP, c.hp);
    }
}

TEST_F(EnemyTeamTest, AnAiUserTakesItsRowsMultipliersAndLogsTheMissingLineUpZero) {
    EnemyTeam::StartUnits units;
    EnemyTeam::StartCards cards;
    EnemyTeam::StageInfoConvertAiUserSlot(20001, &units, &cards, true, GameMode::StoryPvE);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_FLOAT_EQ(units[0]->modAp, 1.2f);
    EXPECT_FLOAT_EQ(units[1]->modHp, 0.8f);
    EXPECT_EQ(cards.size(), 3u);
    EXPECT_TRUE(LoggedLine("[Log] [GetAIUnitData] data is null, ID : 0"));
}

TEST_F(EnemyTeamTest, LineUpsWithoutRowsOrMonstersBuildWhatTheyCan) {
    EnemyTeam::StartUnits units;
    EnemyTeam::StartCards cards;
    EnemyTeam::StageInfoConvertSlot(4242, &units, &cards, true, GameMode::StoryPvE);
    EXPECT_TRUE(units.empty());
    EXPECT_TRUE(cards.empty());
    EXPECT_TRUE(LogContains("stage 4242 has no line-up"));
    // A monster without a row stands in the line-up, unequipped.
    EnemyTeam::StageInfoConvertSlot(10199, &units, nullptr, true, GameMode::StoryPvE);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_FALSE(units[0]->AttackEquip);
    EXPECT_TRUE(LogContains("no monster row, unitId : 9999"));
    // Null lists are skipped.
    EnemyTeam::StageInfoConvertSlot(10101, nullptr, nullptr, true, GameMode::StoryPvE);
    // Units already in the caller's list are not equipped again by a later stage.
    EnemyTeam::StartUnits mixed;
    EnemyTeam::StageInfoConvertSlot(10101, &mixed, nullptr, true, GameMode::StoryPvE);
    auto firstWeapon = mixed[0]->AttackEquip;
    EnemyTeam::StageInfoConvertSlot(10102, &mixed, nullptr, true, GameMode::StoryPvE);
    EXPECT_EQ(mixed[0]->AttackEquip, firstWeapon);
    EXPECT_EQ(mixed.size(), 7u);
}

TEST_F(EnemyTeamTest, DeckRecordsAndLeaders) {
    std::vector<std::shared_ptr<qoDB::Slot>> slots;
    std::vector<std::shared_ptr<qoDB::Unitinfo>> units;
    std::vector<std::shared_ptr<qoDB::Skill>> skills;
    EnemyTeam::StageInfoConvertSlot(10101, &slots, &units, &skills, true);
    ASSERT_EQ(units.size(), 4u);
    EXPECT_EQ(units[0]->ObjectID, 9001);
    EXPECT_TRUE(units[0]->IsMonster);
    EXPECT_FALSE(units[0]->IsLeader);
    // Every present place 1..8 is a card here, the empty one included.
    ASSERT_EQ(skills.size(), 4u);
    EXPECT_EQ(skills[2]->SkillID, 0);
    EXPECT_EQ(skills[3]->Engrave, 2);
    ASSERT_EQ(slots.size(), 8u);
    EXPECT_EQ(slots[0]->DeckIndex, 1);
    EXPECT_EQ(slots[0]->Pos, 3);
    EXPECT_EQ(slots[4]->DeckIndex, 101);
    EXPECT_EQ(slots[7]->Pos, 4);
    EXPECT_EQ(slots[7]->ItemID, 6004);

    qoTables tables;
    EnemyTeam::MakeLeader(tables, 999, 3, 1);
    EnemyTeam::MakeLeader(tables, 999, 7, 2);
    ASSERT_EQ(tables.Leaders.size(), 1u);
    EXPECT_EQ(tables.Leaders[0]->Grade, 3);
    EXPECT_EQ(tables.Leaders[0]->DeckIndex, 1);
}

TEST_F(EnemyTeamTest, TheBattleRulesStartFromTheBuiltEnemySide) {
    auto enemy = std::make_shared<BattleCommon::BattleUserStartInfo>();
    enemy->UserID = -1;
    enemy->TeamIndex = BattleCommon::TeamIndex::Second;
    enemy->BattleArea = BattleCommon::BattleArea::Enemy;
    EnemyTeam::StageInfoConvertSlot(10101, &enemy->UnitDeck, &enemy->SkillDeck, true, GameMode::StoryPvE);
    auto me = std::make_shared<BattleCommon::BattleUserStartInfo>();
    me->UserID = 77;
    me->TeamIndex = BattleCommon::TeamIndex::First;
    auto start = BattleCommon::GameLogic_Common::GetGameStartInfo(GameMode::StoryPvE, me, enemy);
    start->AiID = 10101;
    int32_t origin = 1;
    start->SetUnitOrigin(origin);

    auto tables = std::make_shared<PveBattleTables>();
    BattleCommon::BattleDataBase db(std::make_shared<BattleCommon::BattleContext>(tables, 5));
    auto info = BattleCommon::GameLogic_Common::InitBattleInfo(*start, db);
    ASSERT_TRUE(info && info->Data);
    BattleCommon::GameLogic_Common::InitUnitInfo(enemy->UnitDeck, *info, db, start->AiID, GameMode::StoryPvE);

    auto units = info->GetUnits(BattleCommon::TeamIndex::Second);
    ASSERT_EQ(units.size(), 4u);
    const auto* warrior = info->GetUnitInfo(1);
    ASSERT_TRUE(warrior && warrior->StartInfo);
    EXPECT_EQ(warrior->StartInfo->UnitID, 9001);
    // The monster's own 22 / 110 at level 10, grade 1, plus the equipment: 12 + 3 and 30.
    EXPECT_EQ(warrior->StartInfo->Stat().AP(), 37);
    EXPECT_EQ(warrior->StartInfo->Stat().MaxHP(), 140);
    EXPECT_EQ(warrior->StartInfo->Pos(), 3);
    // The stage's win conditions came through the same table source.
    ASSERT_TRUE(info->Data->Rule->StartRule->WinCondition);
    EXPECT_EQ(info->Data->Rule->StartRule->WinCondition->size(), 3u);
}

// ---- real-time units ---------------------------------------------------------------------------------

TEST_F(EnemyTeamTest, RealTimeMonsterUnitsTakeTheirModelStatsAndBonuses) {
    StartUnit goblin;
    goblin.UnitID = 9001;
    goblin.IsMonster = true;
    goblin.Level = 10;
    goblin.Grade = 1;
    goblin.Pos = 3;
    auto bare = qoDB::FreeBattle_UnitInfo::Create(11, goblin, false, 2, false, false, -1);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->ModelPath, "Goblin");  // "Sp_" removed
    EXPECT_EQ(bare->Stat.AP, 42);          // exactly the real-time base: no equipment, no revision
    EXPECT_EQ(bare->Stat.HP, 214);
    EXPECT_EQ(bare->Stat.MaxHP, 214);
    EXPECT_FLOAT_EQ(bare->Stat.MoveSpeed, 2.5f);
    EXPECT_FLOAT_EQ(bare->Stat.CritialRate, 0.1f);
    EXPECT_EQ(bare->TeamIndex, 2);
    EXPECT_EQ(bare->ExclusiveSkillId, 0);

    StartUnit archer = goblin;
    archer.UnitID = 9002;
    EXPECT_EQ(qoDB::FreeBattle_UnitInfo::Create(12, archer, false, 2, false, false, -1)->ModelPath,
              "Orc_Archer");

    // Both accessories made for this unit: the set's AP and HP in hundredths, and its skill.
    goblin.Acce1Equip = std::make_shared<BattleCommon::EquipmentInfo>();
    goblin.Acce1Equip->EquipmentID = 7203;
    goblin.Acce2Equip = std::make_shared<BattleCommon::EquipmentInfo>();
    goblin.Acce2Equip->EquipmentID = 7204;
    goblin.Acce2Equip->PlusAtkSpd = 0.25f;
    auto exclusive = qoDB::FreeBattle_UnitInfo::Create(11, goblin, false, 2, false, false, -1);
    ASSERT_TRUE(exclusive);
    EXPECT_EQ(exclusive->Stat.AP, 45);   // 42 + 300 / 100
    EXPECT_EQ(exclusive->Stat.HP, 219);  // 214 + 550 / 100
    EXPECT_EQ(exclusive->ExclusiveSkillId, 8802);
    EXPECT_FLOAT_EQ(exclusive->Stat.AttackSpeed, 1.2f + 0.25f);

    // A world boss whose season stands at the base row's HP step starts empty at full maximum.
    EXPECT_FALSE(qoDB::FreeBattle_UnitInfo::Create(11, goblin, false, 2, false, true, -1));
    qoDB::FreeBattle_UnitInfo::WorldBossSource() = [] {
        return std::optional<qoDB::WorldBossStat>(qoDB::WorldBossStat{5000, 40, 1000000, 40});
    };
    auto boss = qoDB::FreeBattle_UnitInfo::Create(11, goblin, false, 2, false, true, -1);
    qoDB::FreeBattle_UnitInfo::WorldBossSource() = nullptr;
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->IsWorldBoss);
    EXPECT_EQ(boss->Stat.HP, 0 + 5);  // the exclusive set still adds its HP
    EXPECT_EQ(boss->Stat.MaxHP, 40000000);

    StartUnit unknown = goblin;
    unknown.UnitID = 9999;
    EXPECT_FALSE(qoDB::FreeBattle_UnitInfo::Create(1, unknown, false, 2, false, false, -1));
}

TEST_F(EnemyTeamTest, RealTimeStatsTakeAStartRatioAndTheTurnEndSummaryPrints) {
    qoDB::FreeBattle_UnitStat stat;
    stat.HP = 1001;
    BattleCommon::BattleUnitStartExtraInfo extra;
    extra.HpRatio = 0.5;
    stat.SetExtra(&extra);
    EXPECT_EQ(stat.HP, 500);  // 500.5 to even
    EXPECT_EQ(stat.MaxHP, 500);

    qoDB::InGameClientAction action;
    action.curHalfTurn = 3;
    action.myStartActionCount = 5;
    action.myActions.push_back({BattleCommon::ActionType::Move, 9001, 12, 1});
    EXPECT_EQ(action.ToJson()->ToString(),
              R"({"no":3,"stmyCnt":5,"stenCnt":0,"myCnt":0,"enCnt":0,)"
              R"("myAction":[{"actionType":6,"useId":9001,"useValue":1,"target":12}],"enAction":[]})");
}

}  // namespace

}  // namespace pve_enemy_team_test
