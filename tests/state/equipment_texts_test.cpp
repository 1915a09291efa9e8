// Equipment option sums, the wearer-free option bonus, the real-time option block, reinforcement
// ratios and the option and real-time stat texts.
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "data/EquipmentDataBase.h"
#include "state/EquipmentItem.h"
#include "state/EquipmentTexts.h"
#include "state/RealTimeBattleRecords.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "screens/equipment/UIListItem_AddAbility.h"

namespace equipment_texts_test {
namespace {

using EUtil::EquipAddStatType;

// Loads a small equipment table and matching texts, then checks option sums, item bonuses, upgrade
// ratios and display texts against numbers worked out by hand. The same items go through both
// EquipmentTexts and EquipStatRT, so the two calculations are held to the same base and the same
// summing by kind. The equipment table is a singleton, so it is filled before each test and
// dropped after it.
class EquipmentTextsTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // 9001: a weapon of AP 1234 with option places 20, 20, 22; 9002: an accessory of apRT 500
        // and hpRT 1000 with places 20, 21. Group 20 holds two EQUIP_AP_PER options (0.1 percent,
        // 0.2 fixed), 21 an EQUIP_HP_PER of 0.5, 22 a CRI_RATE of 0.15.
        EquipmentDataBase::I().InitDataTable(StateFixture("equipment_texts.json"));
        // Loaded before the language count is read. Each key below gets one text per table
        // language, all alike, so the expected strings do not depend on the language in use.
        TextStore::EnsureLoaded();
        const size_t n = TextStore::TableLanguages().size();
        TextStore::Install({{"Dat_Equip_Option_600", std::vector<std::string>(n, "Critical")},
                            {"Dat_Equip_Option_percent_simple", std::vector<std::string>(n, "{0}%")},
                            {"Dat_Equip_Option_fixed_simple", std::vector<std::string>(n, "+{0}")},
                            {"Txt_Critical_Rate", std::vector<std::string>(n, "Crit")},
                            {"Txt_Equip_Desc", std::vector<std::string>(n, "A plain sword")}});
    }
    void TearDown() override {
        // Without this reset the rows 9001 and 9002 would still be there for the next test in the
        // process.
        EquipmentDataBase::ResetInstanceForTests();
        StateTest::TearDown();
    }
    // An option number has a meaning only together with its place and item: 22 in second place is
    // AP 0.2 on weapon 9001 but HP 0.5 on accessory 9002, whose second group differs.
    static std::shared_ptr<qoDB::EquipmentItem> Item(int32_t equipmentId, std::vector<int32_t> options) {
        auto item = std::make_shared<qoDB::EquipmentItem>();
        item->EquipmentID = equipmentId;
        item->option = std::move(options);
        return item;
    }
};

TEST_F(EquipmentTextsTest, OptionsSumByKindAndOnlyTheWearerFreeOnesMakeTheFixedBonus) {
    const auto weapon = Item(9001, {21, 22, 23});
    const auto sums = EquipmentTexts::SumOptions(*weapon, false);
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0].type, EquipAddStatType::EQUIP_AP_PER);
    EXPECT_FLOAT_EQ(sums[0].value, 0.3f);
    EXPECT_TRUE(sums[0].isPercent) << "the first option of a kind gives its flag";
    EXPECT_EQ(sums[1].type, EquipAddStatType::CRI_RATE);

    const auto fix = EquipmentTexts::GetEquipAddOptionStatOnlyFix(weapon.get());
    // Both AP options are scaled, the 0.2 marked fixed as well: 1234 x 0.01 gives 12, and 0.3 x 12
    // = 3.6.
    EXPECT_FLOAT_EQ(fix.ap, 0.3f * 12) << "base AP 1234 x 0.01 rounded down";
    EXPECT_FLOAT_EQ(fix.hp, 0.0f);
    // An accessory's base comes from its real-time values.
    const auto acc = EquipmentTexts::GetEquipAddOptionStatOnlyFix(Item(9002, {21, 22}).get());
    // apRT 500 gives a base of 5 and hpRT 1000 one of 10, so the bonuses are 0.5 AP and 5 HP.
    EXPECT_FLOAT_EQ(acc.ap, 0.1f * 5);
    EXPECT_FLOAT_EQ(acc.hp, 0.5f * 10);
    EXPECT_FLOAT_EQ(EquipmentTexts::GetEquipAddOptionStatOnlyFix(nullptr).ap, 0.0f);

    // Cleared so that the message found below can only come from the unknown option.
    ClearLogs();
    // An option without a row is dropped from the sums, not added as an empty entry. The log
    // counts its place from 0.
    EXPECT_EQ(EquipmentTexts::SumOptions(*Item(9001, {29}), false).size(), 0u);
    EXPECT_TRUE(LogContains("Not EquipAddOption EquipId : 9001 EquipOption : 29 Seq 0"));
}

// The real-time block takes every kind once, its options summed first; the item's own base comes
// from its turn values for a weapon and from its real-time values for an accessory.
TEST_F(EquipmentTextsTest, TheRealTimeOptionBlockAppliesEachKindsSumOnce) {
    // Neither 100 nor 50 shows in the checked values: the AP bonus is 0.3 x 12 = 3.6, from the
    // item's own base alone.
    const auto weapon = qoDB::EquipStatRT::GetEquipAddOptionStatRT(Item(9001, {21, 22, 23}).get(), 100, 50);
    // Compared exactly: the expectation repeats the order of the calculation, sum first and then
    // the base, so it needs no tolerance.
    EXPECT_EQ(weapon.ap, (0.1f + 0.2f) * 12.0f);
    EXPECT_FLOAT_EQ(weapon.hp, 0.0f);
    // A rate has no base to be scaled by, so 0.15 arrives as it is.
    EXPECT_FLOAT_EQ(weapon.criticalRateUp, 0.15f);
    EXPECT_FLOAT_EQ(weapon.criRate, 0.0f) << "the options add bonus rates, never the base stats";
    const auto acc = qoDB::EquipStatRT::GetEquipAddOptionStatRT(Item(9002, {21, 22}).get(), 100, 50);
    EXPECT_FLOAT_EQ(acc.ap, 0.1f * 5);
    EXPECT_FLOAT_EQ(acc.hp, 0.5f * 10);
    EXPECT_FLOAT_EQ(qoDB::EquipStatRT::GetEquipAddOptionStatRT(nullptr, 100, 50).ap, 0.0f);
    ClearLogs();
    // The unknown 29 does not end the loop: option 22 behind it still counts, giving 0.2 x 12 =
    // 2.4.
    EXPECT_FLOAT_EQ(qoDB::EquipStatRT::GetEquipAddOptionStatRT(Item(9001, {29, 22}).get(), 100, 50).ap, 0.2f * 12);
    EXPECT_TRUE(LogContains("Not EquipAddOption EquipId : 9001 EquipOption : 29 Seq 0"));
}

TEST_F(EquipmentTextsTest, RatiosOfALevelInPercent) {
    // The ratios come back through references. Starting at -1 shows whether the call wrote them; a
    // caller has to set them first, as a level without a row leaves the old value.
    float success = -1, supply = -1;
    EquipmentTexts::GetEquipmentRatio(EUtil::EquipmentType::Attack, EUtil::Rarity::Hero, 2, success, supply);
    EXPECT_FLOAT_EQ(success, 75.0f);
    EXPECT_FLOAT_EQ(supply, 12.5f);
    success = supply = -1;
    EquipmentTexts::GetEquipmentRatio(EUtil::EquipmentType::Attack, EUtil::Rarity::Hero, 9, success, supply);
    EXPECT_FLOAT_EQ(success, -1.0f) << "no cost row: unchanged";
}

TEST_F(EquipmentTextsTest, OptionAndStatTexts) {
    std::string desc, value;
    // A percent option is held as a fraction and multiplied by 100 for display, so 0.15 reads
    // 15.0%.
    EquipmentTexts::GetEquipmentOptionText(EquipAddStatType::CRI_RATE, 0.15f, true, false, desc, value);
    EXPECT_EQ(desc, "Critical");
    EXPECT_EQ(value, "15.0%");
    // A fixed value is printed unscaled. The second flag, set here, also appends the value to the
    // description.
    EquipmentTexts::GetEquipmentOptionText(EquipAddStatType::CRI_RATE, 30.0f, false, true, desc, value);
    EXPECT_EQ(value, "+30.0");
    EXPECT_EQ(desc, "Critical +30.0");

    struct Case {
        EUtil::UIStatType type;
        float stat, add;
        std::string name, statStr, addStr;
    } cases[] = {
        {EUtil::UIStatType::CRI_RATE, 12, 3, "Crit", "12%", "3%"},
        {EUtil::UIStatType::CRI_RATE, 12.5f, 3, "Crit", "12.5%", "3.0%"},
        {EUtil::UIStatType::PENETRATION, 7, 1, "unset", "7", "1"},
    };
    // The two numbers share one format: 12 with 3 prints no decimals, but 12.5 makes the 3 read
    // 3.0%. PENETRATION leaves the caller's name untouched and gets no percent sign.
    for (const auto& c : cases) {
        std::string name = "unset", s, a;
        EquipmentTexts::GetStatRTText(c.type, c.stat, c.add, name, s, a);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(s, c.statStr);
        EXPECT_EQ(a, c.addStr);
    }
}

// The detail popups' option rows: one row per kind (repeats merged), the rest hidden, and the
// no-option label only for an item without options, with the item's description.
TEST_F(EquipmentTextsTest, OptionRowsShowOneKindEachAndTheNoOptionLabelOnlyWithoutOptions) {
    engine::GameObject* list = engine::GameObject::Create("list_ability");
    const auto rows = UIListItem_AddAbility::MakeRows(list, 3);
    ASSERT_EQ(rows.size(), 3u);
    // Starts with a wrong text, so the later check proves that the description was really written.
    auto* label = engine::ui::Build::Label(list, "label_NotAddAbility", "stale");

    UIListItem_AddAbility::SetEquipAddOptionUI(*Item(9001, {21, 22, 23}), rows, true, label);
    EXPECT_TRUE(rows[0]->gameObject()->activeSelf());
    EXPECT_EQ(rows[1]->label_AddStatDesc->text(), "Critical");
    // Row numbers are shown from 0, so the second row reads 1.
    EXPECT_EQ(rows[1]->label_Index->text(), "1");
    EXPECT_FALSE(rows[2]->gameObject()->activeSelf()) << "two kinds fill two rows";
    EXPECT_FALSE(label->gameObject()->activeSelf());

    UIListItem_AddAbility::SetEquipAddOptionUI(*Item(9001, {}), rows, true, label);
    // The rows are reused between calls, so those filled by the call before have to be switched
    // off again.
    for (auto* r : rows) EXPECT_FALSE(r->gameObject()->activeSelf());
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), "A plain sword");
    // Rows and label were created under the list, so this removes them with it.
    engine::Object::DestroyImmediate(list);
}

}  // namespace
}  // namespace equipment_texts_test
