// The monster table: its sheets' cell rules, line-up slots, AI value sets (a broken set rejected
// alone), equipment sets, AI weights, the auto-battle lookups, the stage rules of the same file,
// and the table's behaviour on bad input.
#include <gtest/gtest.h>

#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "state/EquipmentItem.h"
#include "state/PveTestSupport.h"
#include "data/StateServices.h"
#include "state/UserDeckSlot.h"

namespace pve_monster_tables_test {

using BattleCommon::AiUtil::AiMagicNumber;
using BattleCommon::AiUtil::AiOption;

namespace {

// Loads the full monster.json before each test. Tests that need their own first load use the
// separate bad-input class further down.
class MonsterTableTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        MonsterDataBase::I().InitDataTable(PveFixture("monster.json"));
    }
    // Looks the singleton up on each call, so no test holds on to an older instance.
    MonsterDataBase& db() { return MonsterDataBase::I(); }
};

TEST_F(MonsterTableTest, MonsterRowsReadTheirUnitModelStatsAndGrowthLists) {
    auto m = db().GetAIUnitStatData(9002);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->UnitData.ID, 9002);
    // JobType is stored as a plain int32_t while Type and Rarity are enums, hence the cast on this
    // line alone.
    EXPECT_EQ(m->UnitData.JobType, static_cast<int32_t>(EUtil::UnitJobType::Archer));
    EXPECT_EQ(m->UnitData.Type, EUtil::UnitType::NORMAL);
    EXPECT_FALSE(m->UnitData.MoveJump);
    EXPECT_TRUE(m->UnitData.AttackJump);
    EXPECT_EQ(m->UnitData.Rarity, EUtil::Rarity::Monster);
    EXPECT_EQ(m->UnitData.MeshName, "Orc_Sp_Archer");
    // AddUnitSkills can be absent, so it is checked before it is dereferenced.
    ASSERT_TRUE(m->UnitData.AddUnitSkills);
    EXPECT_EQ(*m->UnitData.AddUnitSkills, (std::vector<int32_t>{501, 502}));
    EXPECT_FLOAT_EQ(m->UnitStatData.apBase, 800);
    EXPECT_FLOAT_EQ(m->UnitStatRTData.MoveSpeed, 2.5f);
    EXPECT_FLOAT_EQ(m->size, 1.5f);
    // A growth cell becomes one list entry per step, in cell order: 100 first, then 200.
    EXPECT_EQ(m->apUpEle, (std::vector<float>{100, 200}));
    EXPECT_EQ(m->hpRTUpPer, (std::vector<float>{0.1f, 0.2f}));
    // Without the optional column the list stays absent.
    EXPECT_FALSE(db().GetAIUnitStatData(9001)->UnitData.AddUnitSkills);
    EXPECT_FALSE(db().GetAIUnitStatData(1));
}

// A line-up has numbered slots and some may be empty. The list holds the filled ones only, so an
// index in it is not a board position.
TEST_F(MonsterTableTest, LineUpSlotsSkipEmptySlotsAndAnAbsentLineUpAnswersByItsKind) {
    auto slots = db().GetAiMonsterUnitSlotInfos(10101);
    ASSERT_TRUE(slots);
    // Collecting the fields into vectors compares the entire line-up at once, so a failure prints
    // all of it, including a wrong length.
    std::vector<int32_t> ids, poses, levels;
    for (const auto& s : *slots) {
        ids.push_back(s->ID);
        poses.push_back(s->Pos);
        levels.push_back(s->Level);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{9001, 9002, 9003, 9004}));
    // Pos keeps the slot's own number after empty slots are skipped: the third entry, index 2,
    // stands at 13, not at 2 or 3.
    EXPECT_EQ(poses, (std::vector<int32_t>{3, 7, 13, 18}));
    EXPECT_EQ(levels, (std::vector<int32_t>{10, 12, 11, 9}));
    EXPECT_EQ((*slots)[2]->Grade, 2);
    EXPECT_FALSE((*slots)[0]->IsSync);

    // The two kinds differ on a missing id. The monster lookup answers null, which a caller must
    // test before use, while the user lookup answers an empty list that can be walked directly.
    EXPECT_EQ(db().GetAiMonsterUnitSlotInfos(4242), nullptr);
    EXPECT_TRUE(db().GetAiUserUnitSlotInfos(4242).empty());
    EXPECT_TRUE(LoggedLine("[Log] [GetAIUnitData] data is null, ID : 4242"));
}

// Rows of one set may lie apart in the sheet. They are gathered by id, then by phase and aiOption.
TEST_F(MonsterTableTest, AiSetsGatherSpreadRowsKeepTheFirstDuplicateAndDropOnlyTheBrokenSet) {
    auto five = db().GetAiSetData(5);
    ASSERT_TRUE(five);
    const auto& dict = five->AiDataDictionary;
    EXPECT_EQ(dict.ID, 5);
    // The first row of phase 1 / Equal (base 10) wins over the later duplicate (base 99).
    EXPECT_FLOAT_EQ(dict.GetAIValue(1, AiOption::Equal, AiMagicNumber::Dmg_Dp_Rate), 10);
    // Expected values are written as row base plus column offset. The Adv row has base 20 and this
    // column offset 26, so 46 is right, and a neighbouring column or another row would give a
    // different number.
    EXPECT_FLOAT_EQ(dict.GetAIValue(1, AiOption::Adv, AiMagicNumber::Trap_Enemy_Unit_Rate), 20 + 26);
    // Each column lands on the value the AI reads under its magic number.
    EXPECT_FLOAT_EQ(dict.GetAIValue(1, AiOption::Dis, AiMagicNumber::Heal_Card_Heal_Rate), 30 + 9);
    EXPECT_FLOAT_EQ(dict.GetAIValue(1, AiOption::Dis, AiMagicNumber::Mn_Value_On_Buffblock), 30 + 15);

    // Set 7 skips phase 2: it alone is left out, with a line naming it; sets 5 and 6 stay.
    EXPECT_FALSE(db().GetAiSetData(7));
    EXPECT_TRUE(db().GetAiSetData(6));
    // Of the three sets in the sheet two remain, so a set with a missing phase costs only itself
    // and not the load.
    EXPECT_EQ(db().AISetDatas()->size(), 2u);
    // LogContains looks for a part of a line, as the message goes on after this text.
    EXPECT_TRUE(LogContains("LocalDataTable, Load Fail : AI set 7 is left out"));
}

// The set builds an item only where the slot has an equipment id. The items are then grouped by
// battle mode: weapon and armour under Turn, accessories under Real.
TEST_F(MonsterTableTest, EquipmentSetsMakeItemsOnlyForFilledSlots) {
    auto set = db().GetMonsterEquipmentSetData(40, EUtil::UnitJobType::Warrior);
    ASSERT_TRUE(set);
    // An empty slot shows in three ways that must agree: no key in the list, id 0 and a null item.
    EXPECT_FALSE(set->equipmentList.ContainsKey(EUtil::EquipmentType::Accessory1));
    EXPECT_EQ(set->GetEquipmentIdFromType(EUtil::EquipmentType::Accessory1), 0);
    EXPECT_EQ(set->GetEquipmentItemFromType(EUtil::EquipmentType::Accessory1), nullptr);
    auto real = set->GetEquipmentItemsFromBattleMode(qoDB::BattleMode::Real);
    ASSERT_TRUE(real);
    ASSERT_EQ(real->size(), 1u);
    EXPECT_EQ((*real)[0]->EquipmentID, 7104);
    // An item made from a set carries no rolled state: no options, grade 0 and equipUnitId -1.
    EXPECT_TRUE((*real)[0]->option.empty());
    EXPECT_EQ((*real)[0]->grade, 0);
    EXPECT_EQ((*real)[0]->equipUnitId, -1);
    auto turn = set->GetEquipmentItemsFromBattleMode(qoDB::BattleMode::Turn);
    // The size is asserted first, because the next line indexes the second item.
    ASSERT_EQ(turn->size(), 2u);
    EXPECT_EQ((*turn)[1]->EquipmentID, 7102);
    // A number outside the named modes gives no list at all, which differs from an empty list.
    EXPECT_FALSE(set->GetEquipmentItemsFromBattleMode(static_cast<qoDB::BattleMode>(7)));
    // The key is the id together with the job. Set 40 exists for Warrior, yet asking for Wizard
    // finds nothing.
    EXPECT_FALSE(db().GetMonsterEquipmentSetData(40, EUtil::UnitJobType::Wizard));
}

// The steps run from -4 to 4 and each has its own weight. A step outside that range reads 0 and is
// not clamped to the nearest weight: step 4 gives 0.4, step 5 gives 0.
TEST_F(MonsterTableTest, FormationWeightsReadBySignedStepAndTheNoTargetGroupNeedsItsFirstColumn) {
    auto warrior = db().GetAiFormationData(EUtil::UnitJobType::Warrior);
    ASSERT_TRUE(warrior);
    struct Case {
        int32_t step;
        float atk, adv;
    };
    for (const Case& c : {Case{4, 0.4f, 0.4f}, Case{1, 0.1f, 0.1f}, Case{0, 0.5f, 0.5f},
                          Case{-1, -0.1f, -0.1f}, Case{-4, -0.4f, -0.4f}, Case{5, 0, 0}, Case{-5, 0, 0}}) {
        EXPECT_FLOAT_EQ(warrior->GetAtkRate(c.step), c.atk) << c.step;
        // Attack and move share the expected value atk, since both groups carry the same numbers
        // for the Warrior.
        EXPECT_FLOAT_EQ(warrior->GetMoveRate(c.step), c.atk) << c.step;
        EXPECT_FLOAT_EQ(warrior->GetAdvRate(c.step), c.adv) << c.step;
    }
    EXPECT_FLOAT_EQ(warrior->GetNoTargetRate(4), 5);
    EXPECT_FLOAT_EQ(warrior->GetNoTargetRate(5), 0);
    auto archer = db().GetAiFormationData(EUtil::UnitJobType::Archer);
    ASSERT_TRUE(archer);
    EXPECT_FLOAT_EQ(archer->noTargetDiff1, 0);  // present, but its group's first column is not
    EXPECT_FALSE(db().GetAiFormationData(EUtil::UnitJobType::Thief));
    // The message prints the job by its enum name, not by its number.
    EXPECT_TRUE(LoggedLine("[Log] [GetAiFormationData] Not Found, jobType : Thief"));
}

TEST_F(MonsterTableTest, SkillSetAutoBattleAndRangeLookups) {
    EXPECT_EQ(db().GetAISkillRarity(300, 6002), EUtil::Rarity::Hero);
    // A skill that the group does not list reads as Normal, so a caller cannot tell a miss from a
    // Normal skill here.
    EXPECT_EQ(db().GetAISkillRarity(300, 1234), EUtil::Rarity::Normal);
    EXPECT_EQ(db().GetPvEAIUserSkillGroupData(300, 4), 6004);
    // Here -1 means no such step. The group has five rows, yet seq 5 is not among them.
    EXPECT_EQ(db().GetPvEAIUserSkillGroupData(300, 5), -1);
    EXPECT_EQ(db().GetAISkillSetDatas(300).size(), 5u);
    EXPECT_EQ(db().GetAISkillData(6004)->Seq, 4);

    EXPECT_EQ(db().GetAutoBattleLastClearStageStr(2), "3-15");
    EXPECT_EQ(db().GetAutoBattleLastClearStageStr(77), "0-0");
    // Starting both at -1 shows that the call really writes them, as neither expected value is
    // negative.
    int32_t index = -1, maxIndex = -1;
    db().GetAutoBattleRewardIndex(2, 30215, index, maxIndex);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(maxIndex, 2);
    db().GetAutoBattleRewardIndex(2, 1, index, maxIndex);
    // The variables are reused and index was 1 before this call, so the 0 was written by it: a
    // stage below the reward steps falls back to the first index.
    EXPECT_EQ(index, 0);

    EXPECT_EQ(db().GetAutoBattleMonster(1)->monsterList, (std::vector<int32_t>{9001, 9002}));
    EXPECT_FALSE(db().GetAutoBattleMonster(2)->monsterList);  // empty text: no list, not an empty one
    EXPECT_FLOAT_EQ(db().GetAiRangeData(1)->SturnCardRangeRate, 0.4f);
    EXPECT_EQ(db().GetAiPVPRangeData(3)->MaxAiID, 20);
    EXPECT_EQ(db().AIPVERangeDatas()->at(0).WinCondition, EUtil::WinCondition::KillAll);

    auto lineUp = db().GetAIUnitData(10102);
    ASSERT_TRUE(lineUp);
    EXPECT_TRUE(lineUp->IsBoss);
    // Rate is compared as a double, unlike the float fields around it.
    EXPECT_DOUBLE_EQ(lineUp->Rate, 1.5);
    EXPECT_FALSE(lineUp->SkillInfos);
}

TEST_F(MonsterTableTest, StageRulesOfTheSameFile) {
    // Rule 900 fills the optional columns and rule 901 leaves them out, which reads as empty text
    // and 0 instead of failing the load.
    auto rule = db().GetAIExpandRuleData(900);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->BillBoard, "Board");
    EXPECT_EQ(rule->WinConditionGroupId, 1);
    auto bare = db().GetAIExpandRuleData(901);
    EXPECT_EQ(bare->BillBoard, "");
    EXPECT_EQ(bare->WinConditionGroupId, 0);

    auto groups = db().GetAiWinConditionGroups(1);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_TRUE(groups[0].IsWinLoseCondition);
    EXPECT_EQ(groups[0].WinOptionValueOp, EUtil::WinOptionValue::Unit);
    // One text cell is split into an operator and its numbers: Unit with 1001 and 1002. An
    // operator without numbers, as in the next row, leaves the list absent instead of empty.
    EXPECT_EQ(groups[0].WinOptionValueValues, (std::vector<int32_t>{1001, 1002}));
    EXPECT_FALSE(groups[1].IsWinLoseCondition);  // 2 is not 1
    EXPECT_EQ(groups[1].WinOptionValueOp, EUtil::WinOptionValue::AllEnemy);
    EXPECT_FALSE(groups[1].WinOptionValueValues);
    EXPECT_EQ(groups[2].WinOption, EUtil::WinOption::AtkUp);  // by number
    // With no text in the cell the operator is None and the raw text reads empty.
    EXPECT_EQ(groups[2].WinOptionValueOp, EUtil::WinOptionValue::None);
    EXPECT_EQ(groups[2].WinOptionValue, "");

    auto steps = db().GetStageGimmickDatas(800);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_TRUE(steps[0].AllConditionCheck);
    EXPECT_EQ(steps[0].ActiveCondition_1, EUtil::GimmickActiveCondition::TurnStart);
    EXPECT_EQ(steps[0].ExpandRule, EUtil::ExpandRuleType::SetStartTurn);
    EXPECT_TRUE(db().ContainsStageGimmickDatas(800));
    EXPECT_FALSE(db().ContainsStageGimmickDatas(801));

    auto lines = db().GetGimmickConversationDatas(50);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].IsLeft);  // "unitPos" 2
    // Only the first line of the conversation differs in "unitPos", so the pair shows that the
    // flag follows the cell; an absent cell also counts as not left.
    EXPECT_TRUE(lines[1].IsLeft);
    EXPECT_FALSE(db().GetGimmickConversationDatas(51)[0].IsLeft);  // absent
    EXPECT_EQ(lines[0].Emotion, EUtil::CharEmotion::Angry);
    EXPECT_FLOAT_EQ(lines[0].UnitXPosition, -2.5f);

    EXPECT_EQ(db().GetGimmickSkillData(70)->SKillID, 8001);
    EXPECT_FALSE(db().GetGimmickSkillData(71));
    EXPECT_TRUE(LoggedLine("[Log] [GetGimmickSkillData] Not Found, id : 71"));
    EXPECT_FALSE(db().GetAiGimmickTurnData(800, 1));
    // The file has no rows for this table. The container still exists and is empty, so it can be
    // dereferenced without a null check.
    EXPECT_TRUE(db().AIGimmickDatas()->empty());
}

// The hooks are the way the state code reaches this table. The test does not register them itself,
// so they have to be in place after SetUp.
TEST_F(MonsterTableTest, RegistrationAnswersTheStateHooksAndTheFileName) {
    auto& hooks = qoDB::StateServices::hooks();
    // The hook itself is checked before it is called; an unset one could not answer.
    ASSERT_TRUE(hooks.monsterStat);
    auto stat = hooks.monsterStat(9003);
    ASSERT_TRUE(stat);
    EXPECT_FLOAT_EQ(stat->apBase, 1200);
    EXPECT_EQ(stat->apUpPer, (std::vector<float>{0.1f, 0.2f}));
    // A monster's real-time block reaches the unit table whole: the info panel shows its combat stats.
    auto rt = UnitDataBase::GetUnitStatRTDataByUnitID(9003, true);
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->ID, 9003);
    EXPECT_FLOAT_EQ(rt->apBaseRT, 2400);
    EXPECT_FLOAT_EQ(rt->hpUpRT, 1000);
    EXPECT_FLOAT_EQ(rt->AttackSpeed, 1.2f);
    EXPECT_FLOAT_EQ(rt->CriticalDamage, 1.5f);
    EXPECT_FLOAT_EQ(rt->Penetration, 0.02f);
    EXPECT_FALSE(UnitDataBase::GetUnitStatRTDataByUnitID(1, true));
    EXPECT_FLOAT_EQ(hooks.monsterTeam(20001)->modAp, 1.2f);
    EXPECT_EQ(hooks.monsterSkillRarity(6004), EUtil::Rarity::Legend);
    // Through the hook an unknown skill has no value, whereas GetAISkillRarity above answers
    // Normal for one.
    EXPECT_FALSE(hooks.monsterSkillRarity(1));
}

// ---- bad input -------------------------------------------------------------------------------

class MonsterTableBadInputTest : public PveTest {};

TEST_F(MonsterTableBadInputTest, AMissingCellOrAnEmptyGrowthListFailsTheLoadAndKeepsTheTable) {
    MonsterDataBase::I().InitDataTable(PveFixture("monster.json"));
    // The first good row is kept as text. Each case parses its own copy from it, so an edit for
    // one case cannot leak into the next or into the fixture.
    const std::string row = PveFixture("monster.json")->GetField("Monster")->list()[0]->ToString();
    struct Case {
        const char* what;
        std::string rows;
    };
    // Leaves out one field by rebuilding the object from the others. keys() and list() run in
    // parallel, so index i pairs a name with its cell.
    auto without = [&](const std::string& key) {
        auto r = SocketJSONObject::Create(row);
        auto out = SocketJSONObject::Create("{}");
        for (size_t i = 0; i < r->keys().size(); ++i)
            if (std::string_view(r->keys()[i]) != key) out->AddField(r->keys()[i], r->list()[i]);
        return "[" + out->ToString() + "]";
    };
    // The value is parsed as JSON before it is stored: "1" becomes a number and "\"9001\"" a
    // string, which the type cases depend on.
    auto with = [&](const std::string& key, const std::string& value) {
        auto r = SocketJSONObject::Create(row);
        r->SetField(key, SocketJSONObject::Create(value));
        return "[" + r->ToString() + "]";
    };
    // Each row is good but for one cell. add_Skill may be absent, as it is for monster 9001, but
    // once present it must not be empty. Cells are not converted either: an id in quotes fails,
    // and so does a job given as a number.
    const Case cases[] = {{"missing ap", without("ap")},
                          {"empty growth list", with("apUpPer", "\"\"")},
                          {"empty add_Skill", with("add_Skill", "\"\"")},
                          {"quoted number", with("id", "\"9001\"")},
                          {"job by number", with("job_Type", "1")}};
    for (const Case& c : cases) {
        // One good load before the loop is enough, because a load that throws leaves the stored
        // rows alone.
        EXPECT_THROW(MonsterDataBase::I().InitDataTable(WithSheet("monster.json", "Monster", c.rows)),
                     TableLoadError)
            << c.what;
        // The table keeps what the last good load stored.
        EXPECT_TRUE(MonsterDataBase::I().GetAIUnitStatData(9001)) << c.what;
        // The AI sets come from another sheet of the same document. Checking them as well shows
        // that a load is taken over whole or not at all.
        EXPECT_TRUE(MonsterDataBase::I().GetAiSetData(5)) << c.what;
    }
}

// A missing column is treated more strictly than a missing phase: the phase drops one set and logs
// it, the column throws and ends the load.
TEST_F(MonsterTableBadInputTest, AnAiRowWithoutOneOfItsValuesFailsTheLoadLoudly) {
    auto doc = WithSheet("monster.json", "AI", R"([{"id": 5, "phase": 1, "aiOption": 0, "dmg_dp_rate": 1}])");
    EXPECT_THROW(MonsterDataBase::I().InitDataTable(doc), TableLoadError);
}

TEST_F(MonsterTableBadInputTest, EmptyAndAbsentSheetsLoadAndAnswerEmpty) {
    // No table was loaded before in this test, so these answers come from this document. Two
    // sheets are present but empty and the others are absent; both cases load without a throw.
    MonsterDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"Monster": [], "AI": []})"));
    EXPECT_TRUE(LoggedLine("[Log] [MonsterDataBase] sheet Monster has no rows"));
    EXPECT_TRUE(LoggedLine("[Log] [MonsterDataBase] sheet AI has no rows"));
    EXPECT_FALSE(MonsterDataBase::I().GetAIUnitStatData(9001));
    EXPECT_FALSE(MonsterDataBase::I().GetAiSetData(5));
    EXPECT_TRUE(MonsterDataBase::I().MonsterDatas()->empty());
    EXPECT_EQ(MonsterDataBase::I().GetAiMonsterUnitSlotInfos(10101), nullptr);
}

}  // namespace

}  // namespace pve_monster_tables_test
