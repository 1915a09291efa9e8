// The equipment table: row operations by slot kind, option places and codes, the lookups with
// their "always a value" and logging answers, composition costs, and the state's hooks.
#include <gtest/gtest.h>

#include "enums/UnitEnums.h"
#include "state/EquipmentItem.h"
#include "state/PveTestSupport.h"
#include "data/StateServices.h"

namespace pve_equipment_tables_test {

namespace {

using ET = EUtil::EquipmentType;

// Gives each test the equipment.json rows, loaded after the base set-up has run.
class EquipmentTableTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        EquipmentDataBase::I().InitDataTable(PveFixture("equipment.json"));
    }
    // Asks for the instance on each call instead of keeping a reference, so it stays right if the
    // singleton is replaced.
    EquipmentDataBase& db() { return EquipmentDataBase::I(); }
};

TEST_F(EquipmentTableTest, RowValuesFollowTheSlotKind) {
    // The expected answers of one row. The flag of GetAPRate picks the column: false reads the
    // turn rate, true the real-time rate, which is 500 against 200 for accessory 7103.
    struct Case {
        int32_t id;
        float ap, apRate, apRateRT;
        qoDB::BattleMode mode;
    };
    const Case cases[] = {
        {7101, 1250, 0, 0, qoDB::BattleMode::Turn},     // weapon: turn AP
        {7103, 300, 500, 200, qoDB::BattleMode::Real},  // accessory: real-time AP even in a turn battle
        {7301, 0, 0, 0, qoDB::BattleMode::Real},        // Etc
        {7302, 0, 0, 0, qoDB::BattleMode::Real},        // None
    };
    for (const Case& c : cases) {
        auto row = db().GetEquipmentData(c.id);
        // A missing row ends the whole test, not just this round of the loop; the streamed id
        // tells which one it was.
        ASSERT_TRUE(row) << c.id;
        EXPECT_FLOAT_EQ(row->GetAP(), c.ap) << c.id;
        EXPECT_FLOAT_EQ(row->GetAPRate(false), c.apRate) << c.id;
        EXPECT_FLOAT_EQ(row->GetAPRate(true), c.apRateRT) << c.id;
        EXPECT_EQ(row->GetBattleMode(), c.mode) << c.id;
    }
    EXPECT_FLOAT_EQ(db().GetEquipmentData(7102)->GetHP(), 3000);
    EXPECT_EQ(db().GetEquipmentData(7104)->SellPrice, 17);  // from "breakCount"
    // Optional texts read empty when absent.
    EXPECT_EQ(db().GetEquipmentData(7104)->NameID, "");
    EXPECT_EQ(db().GetEquipmentData(7101)->NameID, "Txt_Equip_7101");
    EXPECT_EQ(db().GetEquipmentSetSkillData(61)->DescID, "");
}

TEST_F(EquipmentTableTest, OptionPlacesAndTheOptionAnItemCodeSelects) {
    EXPECT_EQ(db().GetEquipmentData(7303)->optionGroupId, (std::vector<int32_t>{7}));
    // Repeated groups are kept and stay in order, because an option's place is an index into this
    // list: places 0 and 1 both mean group 7.
    EXPECT_EQ(db().GetEquipmentData(7302)->optionGroupId, (std::vector<int32_t>{7, 7, 9}));
    auto row = *db().GetEquipmentData(7301);  // groups 7 and 9
    // The place selects the group and the item code selects the row in it. Place 1 of {7, 9} is
    // group 9, and code 12 leads to seq 3 there.
    auto option = db().GetEquipmentOption(row, 12, 1);
    ASSERT_TRUE(option);
    EXPECT_EQ(option->id, 9);
    EXPECT_EQ(option->seq, 3);
    // A place the row does not have, and a code without a row: logged errors, no value.
    EXPECT_FALSE(db().GetEquipmentOption(row, 12, 2));
    // Place 0 exists and names group 7, but code 20 leads to seq 13, which that group lacks. The
    // log line names both numbers.
    EXPECT_FALSE(db().GetEquipmentOption(row, 20, 0));
    EXPECT_TRUE(LoggedLine("[Error] EquipmentOptionGroupData is Null, id : 7, seq : 13"));

    EXPECT_FLOAT_EQ(db().GetEquipmentOptionGroupTypeMaxValue(5, EUtil::EquipAddStatType::AP_PER), 0);
    // The answer is the highest AP_PER value among the rows of the group, and 0 stands for no such
    // value, as for group 5 above.
    EXPECT_FLOAT_EQ(db().GetEquipmentOptionGroupTypeMaxValue(6, EUtil::EquipAddStatType::AP_PER), 8);
    EXPECT_EQ(db().GetEquipmentOptionGroup(6).size(), 4u);
}

TEST_F(EquipmentTableTest, LookupsAnswerTheirDefaultsAndLogTheirMisses) {
    EXPECT_FALSE(db().GetEquipmentData(1));
    // LoggedLine is given the complete text with its level tag and its odd spacing, so rewording a
    // message in the table breaks these checks.
    EXPECT_TRUE(LoggedLine("[Log] [EquipisNull] , 1"));
    EXPECT_FALSE(db().GetOriginEquipmentData(2));
    EXPECT_TRUE(LoggedLine("[Log] [Origin EquipisNull ] , 2"));
    EXPECT_EQ(db().GetOriginEquipmentData(7101)->ID, 7101);  // the level-1 row of the family

    // A combination without a row still answers an object, with both powers 0, where
    // GetEquipmentData answers nothing.
    auto power = db().GetEquipmentPower(ET::Defense, EUtil::Rarity::Legend, 9);
    ASSERT_TRUE(power);
    EXPECT_EQ(power->APPower, 0);
    EXPECT_EQ(power->HPPower, 0);
    EXPECT_EQ(db().GetEquipmentPower(ET::Attack, EUtil::Rarity::Hero, 1)->APPower, 15);

    // Level 0 works as a wildcard. The same job gives three rows for level 0 and one for level 2.
    EXPECT_EQ(db().GetJopTypeEquipmentDatas(EUtil::UnitJobType::Warrior, 0).size(), 3u);  // every level
    EXPECT_EQ(db().GetJopTypeEquipmentDatas(EUtil::UnitJobType::Warrior, 2).size(), 1u);
    EXPECT_EQ(db().GetEquipments_Tool(ET::Attack, EUtil::UnitJobType::Archer).size(), 1u);  // job 0 only
    EXPECT_EQ(db().GetTotalExclusiveEquipments().size(), 4u);
    EXPECT_EQ(db().GetElevateNeedGold(ET::Attack, EUtil::Rarity::Hero, 1), 900);
    // Gold and gems are separate answers per level; 0 here means no gem is asked for.
    EXPECT_EQ(db().GetElevateNeedRandomOptionGem(ET::Attack, EUtil::Rarity::Hero, 2), 0);
    EXPECT_EQ(db().GetEquipmentUpgradePriceData(ET::Attack, 1, EUtil::Rarity::Hero)->Gold, 500);
    EXPECT_EQ(db().GetEquipmentComposeData(7101)->resultId, 7201);
}

TEST_F(EquipmentTableTest, CompositionCostAddsEveryMatchingRowAndSkipsUnknownItems) {
    // Sets just the two fields this test varies. Level and rarity are not on the item: the cost
    // lookup has to find them through EquipmentID.
    auto item = [](int32_t equipmentId, int32_t grade) {
        auto e = std::make_shared<qoDB::EquipmentItem>();
        e->EquipmentID = equipmentId;
        e->grade = grade;
        return e;
    };
    EXPECT_EQ(db().GetEquipmentTotalComposeCost({}), 0);
    // Two cost rows match a level-1 Hero item: both count; the level-2 one has its own row.
    EXPECT_EQ(db().GetEquipmentTotalComposeCost({item(7101, 0), item(7303, 0)}), 15 + 30);
    // An id without an equipment row adds nothing to the sum and does not make the call fail.
    EXPECT_EQ(db().GetEquipmentTotalComposeCost({item(9999, 0)}), 0);
}

TEST_F(EquipmentTableTest, TheStateReadsItsEquipmentThroughTheHooks) {
    // The test registers nothing itself, so the hooks must already lead to this table when SetUp
    // ends.
    auto& hooks = qoDB::StateServices::hooks();
    auto row = hooks.equipmentData(7103);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Type, ET::Accessory1);
    EXPECT_FLOAT_EQ(row->hpRate, 1000);
    auto option = hooks.equipmentOption(*hooks.equipmentData(7301), 12, 1);
    ASSERT_TRUE(option);
    EXPECT_EQ(option->optionType, EUtil::EquipAddStatType::CRI_RATE);
    // This hook answers a plain object, read with a dot, so there is nothing for its callers to
    // check first.
    EXPECT_EQ(hooks.equipmentPower(ET::Attack, EUtil::Rarity::Hero, 1).APPower, 15);
    EXPECT_EQ(hooks.equipmentElevatePower(ET::Attack, EUtil::Rarity::Hero, 1), 40);
    // An owned item reads its kind from the table through the same hook.
    qoDB::EquipmentItem owned;
    // Only the id is set. The kind is looked up when asked for, so 7104 reads as Accessory2
    // without a stored type.
    owned.EquipmentID = 7104;
    EXPECT_EQ(owned.EquipmentType(), ET::Accessory2);
}

TEST_F(EquipmentTableTest, ABadOptionTextFailsTheLoadAndKeepsTheTable) {
    // Both rows are complete apart from optionGroupId, so nothing else can cause the throw. The
    // cell must be text with at least one group: the first row has empty text, the second the bare
    // number 7.
    const char* rows[] = {
        R"([{"id": 1, "originalId": 1, "type": 1, "rarity": 1, "level": 1, "jobCondition": 0, "unitCondition": 0,
             "ap": 1, "hp": 1, "dp": 0, "rp": 0, "apRT": 0, "hpRT": 0, "apRate": 0, "hpRate": 0, "apRateRT": 0,
             "hpRateRT": 0, "apSpd": 0, "criticalRate": 0, "criticalDamage": 0, "evasion": 0, "breakCount": 0,
             "upgradeEquipmentId": 0, "setSkillInfoId": 0, "optionGroupId": "", "alert": 0, "maxUpgrade": 1,
             "ratioInfo": 0}])",
        R"([{"id": 1, "originalId": 1, "type": 1, "rarity": 1, "level": 1, "jobCondition": 0, "unitCondition": 0,
             "ap": 1, "hp": 1, "dp": 0, "rp": 0, "apRT": 0, "hpRT": 0, "apRate": 0, "hpRate": 0, "apRateRT": 0,
             "hpRateRT": 0, "apSpd": 0, "criticalRate": 0, "criticalDamage": 0, "evasion": 0, "breakCount": 0,
             "upgradeEquipmentId": 0, "setSkillInfoId": 0, "optionGroupId": 7, "alert": 0, "maxUpgrade": 1,
             "ratioInfo": 0}])",
    };
    for (const char* r : rows) {
        EXPECT_THROW(db().InitDataTable(WithSheet("equipment.json", "equipment", r)), TableLoadError);
        // Row 7101 comes from the load in SetUp. It is still there, so a failing load does not
        // clear the table before it has read the new rows.
        EXPECT_TRUE(db().GetEquipmentData(7101));
    }
}

}  // namespace

}  // namespace pve_equipment_tables_test
