// Unit stats and battle power.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "StateTestSupport.h"
#include "enums/ContentEnums.h"
#include "enums/UnitEnums.h"
#include "state/EquipmentItem.h"
#include "state/RealTimeBattleRecords.h"
#include "state/Skill.h"
#include "state/UnitStat.h"

namespace unit_stat_test {

using namespace qoDB;

namespace {

class UnitStatTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        LoadUnitAndSkillTables();
        InstallEquipmentTable();
    }

    static std::shared_ptr<EquipmentItem> Item(int64_t id, int32_t equipmentId,
                                               std::vector<int32_t> options = {}, int32_t grade = 0) {
        auto item = EquipmentItem::GetEquipmentItem(Json("{}"));
        item->ID = id;
        item->EquipmentID = equipmentId;
        item->option = std::move(options);
        item->grade = grade;
        item->equipment_Type = StateServices::EquipmentData(equipmentId)->Type;
        return item;
    }
    // An owned unit 1001 at level 10, grade 1, wearing the given items in their slots.
    static std::shared_ptr<Unitinfo> OwnUnit(const std::vector<std::shared_ptr<EquipmentItem>>& items) {
        qoTables& lt = LT();
        auto unit = std::make_shared<Unitinfo>();
        unit->UnitID = 1001;
        unit->Level = 10;
        unit->Grade = 1;
        lt.EquipItems.emplace();
        for (int k = 1; k <= 4; ++k) unit->userEquipSlotID.Add(static_cast<EUtil::EquipmentType>(k), 0);
        for (const auto& item : items) {
            unit->userEquipSlotID.Set(item->EquipmentType(), item->ID);
            lt.EquipItems->push_back(item);
        }
        lt.Units.push_back(unit);
        return unit;
    }
};

TEST_F(UnitStatTest, FloorToIntReadsTheFloatAtSevenDigits) {
    const float product = 0.036f * 750.0f;  // 26.999998 in single precision
    EXPECT_LT(product, 27.0f);
    EXPECT_EQ(UnitStat::FloorToInt(product), 27);
    EXPECT_EQ(UnitStat::FloorToInt(15.65f), 15);
    EXPECT_EQ(UnitStat::FloorToInt(-0.5f), -1);
    EXPECT_EQ(UnitStat::FloorToInt(12345678.0f), 12345680);
    EXPECT_EQ(UnitStat::FloorToInt(-3.0f), -3);
    EXPECT_EQ(UnitStat::FloorToInt(1e20f), std::numeric_limits<int32_t>::max());  // clamped
}

TEST_F(UnitStatTest, TurnStatOfAUnitFollowsTheWorkedExample) {
    auto stat = UnitStat::GetStatValue(1001, false, 10, 1, -1, 1.0f, 1.0f);
    ASSERT_TRUE(stat);
    EXPECT_FLOAT_EQ(stat->ap, 22);
    EXPECT_FLOAT_EQ(stat->hp, 238);
    // Level 1 takes the base only; grade 0 has no bonus here; the multipliers apply last.
    EXPECT_FLOAT_EQ(UnitStat::GetStatValue(1001, false, 1, 0, -1, 1, 1)->ap, 12);
    EXPECT_FLOAT_EQ(UnitStat::GetStatValue(1001, false, 10, 1, -1, 1.5f, 1)->ap, 33);
    // No elevate row for grade 4: no grade bonus.
    EXPECT_FLOAT_EQ(UnitStat::GetStatValue(1001, false, 10, 4, -1, 1, 1)->ap, 15);
    EXPECT_FALSE(UnitStat::GetStatValue(9999, false, 10, 1, -1, 1, 1));
    EXPECT_TRUE(LoggedLine("[UI] <color=#8CFFB1>GetStatValue StatID  NULL unitid :9999</color>"));
}

TEST_F(UnitStatTest, OwnedUnitStatUsesTheRecordOrLevelZero) {
    // No record: level 0 (base minus one step of growth), grade 0.
    auto none = UnitStat::GetStatValue(1001, false);
    EXPECT_FLOAT_EQ(none->ap, 12);  // (1250 - 35) x 0.01 = 12.15
    auto unit = OwnUnit({});
    unit->IsSync = true;
    unit->syncLevel = 10;
    unit->Level = 3;
    EXPECT_FLOAT_EQ(UnitStat::GetStatValue(1001, false)->ap, 22);
}

TEST_F(UnitStatTest, MonsterStatsTakeTheTeamMultipliers) {
    auto& h = StateServices::hooks();
    h.monsterStat = [](int32_t id) -> std::optional<StateServices::MonsterStatRow> {
        if (id != 50) return std::nullopt;
        StateServices::MonsterStatRow m;
        m.ID = 50;
        m.Rarity = EUtil::Rarity::Hero;
        m.apBase = 1000;
        m.hpBase = 5000;
        m.apUp = 100;
        m.hpUp = 0;
        m.statRT.apBaseRT = 2000;
        m.statRT.hpBaseRT = 2000;
        m.apUpEle = {500};
        m.hpUpEle = {0};
        m.apUpPer = {0.5f};
        m.hpUpPer = {0};
        return m;
    };
    h.monsterTeam = [](int32_t aiId) -> std::optional<StateServices::MonsterTeamRow> {
        if (aiId == 8) return StateServices::MonsterTeamRow{2.0f, 3.0f};
        return std::nullopt;
    };
    // Level 2: (1000 + 100) x 0.01 = 11; grade 1: (11 + 5) x 1.5 = 24.
    EXPECT_FLOAT_EQ(UnitStat::GetStatValue(50, true, 2, 1, -1, 1, 1)->ap, 24);
    EXPECT_FLOAT_EQ(UnitStat::GetStatValue(50, true, 2, 0, -1, 1.5f, 1)->ap,
                    16);  // aiId -1 keeps the arguments
    EXPECT_FLOAT_EQ(UnitStat::GetStatValue(50, true, 2, 1, 8, 1, 1)->ap, 48);
    EXPECT_FLOAT_EQ(UnitStat::GetStatValue(50, true, 2, 1, 8, 1, 1)->hp, 150);
    EXPECT_FLOAT_EQ(UnitStat::GetStatValue(50, true, 2, 3, -1, 1, 1)->ap, 11);  // grade past the lists
    EXPECT_FLOAT_EQ(UnitStat::GetStatValue(50, true)->ap, 10);
    // Real time: no team row gives 1 and 1; with one, its multipliers.
    EXPECT_FLOAT_EQ(UnitStat::GetStatValueRT(50, true, 1, 0, -1)->ap, 20);
    EXPECT_FLOAT_EQ(UnitStat::GetStatValueRT(50, true, 1, 0, 8)->ap, 40);
    EXPECT_FLOAT_EQ(UnitStat::GetStatValueRT(1001, false, 1, 1, 8)->ap, 27);  // (20 + 5) x 1.1, no multiplier
}

TEST_F(UnitStatTest, EquipmentBonusOfAnOwnedUnit) {
    auto weapon = Item(1, 7001, {3});           // AP 10; AP_PER 0.1
    auto armour = Item(2, 7002);                // HP 50
    auto accessory = Item(3, 7003, {0, 0, 7});  // rates 5 % and 10 %; HP_PER 0.2
    OwnUnit({weapon, armour, accessory});
    // base 22 / 238; weapon and armour: prev 32 / 288.
    const StatInfo bonus = UnitStat::GetEquipItemStat(1001);
    // ap: 10 + floor(0.05 x 32) = 1 + floor(0.1 x 32) = 3 -> 14
    // hp: 50 + floor(0.1 x 288) = 28 + floor(0.2 x 288) = 57 -> 135
    EXPECT_FLOAT_EQ(bonus.ap, 14);
    EXPECT_FLOAT_EQ(bonus.hp, 135);
    EXPECT_FLOAT_EQ(UnitStat::GetEquipItemStat(1004).ap, 0);  // no record, no items
    auto unknownOption = Item(4, 7001, {4});
    EXPECT_FLOAT_EQ(UnitStat::GetEquipAddOptionStat(unknownOption.get(), 100, 100).ap, 0);
    EXPECT_TRUE(
        LoggedLine("[Log] <color=#ff0000>Not EquipAddOption EquipId : 7001 EquipOption : 4 Seq 0</color>"));
    // Two options of one kind are summed before the multiplication.
    auto doubled = Item(5, 7001, {9, 9});
    EXPECT_FLOAT_EQ(UnitStat::GetEquipAddOptionStat(doubled.get(), 100, 0).ap, 10);
    auto own = Item(6, 7001, {8});  // EQUIP_AP_PER 0.5 of the item's own AP (10)
    EXPECT_FLOAT_EQ(UnitStat::GetEquipAddOptionStat(own.get(), 0, 0).ap, 5);
    EXPECT_FLOAT_EQ(UnitStat::GetEquipItemStatAcceRate(nullptr, false, 10, 10).ap, 0);
}

TEST_F(UnitStatTest, RealTimeEquipmentTotalTakesTheAccessorysTurnRates) {
    const auto unit = OwnUnit({Item(3, 7003)});  // rates 5 % and 10 %; its real-time rates are 2.5 % each
    const auto own = UnitStat::GetStatValueRT(1001, false, std::max(unit->SyncLevel(), 1), unit->Grade, -1);
    ASSERT_TRUE(own);
    const StatInfoRT total = EquipStatRT::GetEquipItemStatRT(1001);
    EXPECT_FLOAT_EQ(total.ap, std::floor(0.05f * own->ap));
    EXPECT_FLOAT_EQ(total.hp, std::floor(0.10f * own->hp));
    EXPECT_GT(total.hp, std::floor(0.025f * own->hp)) << "not the real-time rate";
    const StatInfoRT none = EquipStatRT::GetEquipItemStatRT(1004);  // no record, no items
    EXPECT_FLOAT_EQ(none.ap, 0);
    EXPECT_FLOAT_EQ(none.hp, 0);
}

TEST_F(UnitStatTest, BattlePowerFollowsTheWorkedExample) {
    // Unit power 1000 / 2000; weapon power 100 AP with an AP_PER option of 0.1; armour 300 HP;
    // an accessory with a 5 % attack rate and no power.
    auto weapon = Item(1, 7001, {3});
    auto armour = Item(2, 7002);
    auto accessory = Item(3, 7004);
    BattlePowerExtraInfo extra;
    EXPECT_EQ(UnitStat::GetPowerPointByUnit(1001, 1, 10, {weapon, armour, accessory}, false, false, 0, extra),
              3465);
    EXPECT_EQ(UnitStat::GetPowerPointByUnit(1001, 1, 10, {}, false, false, 0, extra), 3000);
    EXPECT_EQ(UnitStat::GetPowerPointByUnit(9999, 1, 10, {}, false, false, 0, extra), 0);
    // A known unit at a level the power table has no row for counts nothing of its own.
    EXPECT_EQ(UnitStat::GetPowerPointByUnit(1001, 1, 11, {}, false, false, 0, extra), 0);
    // Real time: the real-time rates and each item's elevate power.
    weapon->grade = 3;
    EXPECT_EQ(UnitStat::GetPowerPointByUnit(1001, 1, 10, {weapon, nullptr}, false, true, 0, extra),
              30 + static_cast<int32_t>(2000 + 1.0f * (110 + 1000)));
    // A fallen unit keeps only its attack term; 0.3 counts as alive.
    extra.DailyUnitInfo = std::make_shared<DailyUnitInfo>();
    extra.DailyUnitInfo->Hp = 0;
    EXPECT_EQ(UnitStat::GetPowerPointByUnit(1001, 1, 10, {}, false, false, 0, extra), 1000);
    extra.DailyUnitInfo->Hp = 0.3f;
    extra.DailyUnitInfo->Buffs = {{EUtil::DailyDungeonRewardType::APUp, 0.5f}};
    EXPECT_EQ(UnitStat::GetPowerPointByUnit(1001, 1, 10, {}, false, false, 0, extra), 2000 + 1500);
    extra.DailyUnitInfo.reset();
    extra.GuildUnitInfo = std::make_shared<GuildBattleUnitInfo>();
    EXPECT_EQ(UnitStat::GetPowerPointByUnit(1001, 1, 10, {}, false, false, 0, extra), 1000);
}

TEST_F(UnitStatTest, RecordPowerIsCachedPerBattleKindAndComputedAtLevelOneAtLeast) {
    auto weapon = Item(1, 7001, {3});
    auto unit = OwnUnit({weapon});
    EXPECT_EQ(unit->PowerPoint(false, true, 0, nullptr), static_cast<int32_t>(2000 + 1.0f * (110 + 1000)));
    auto& lt = LT();
    lt.EquipItems->clear();  // changes show only after a reset
    EXPECT_EQ(unit->PowerPoint(false, true, 0, nullptr), 3110);
    unit->ResetBattlePower();
    EXPECT_EQ(unit->PowerPoint(false, true, 0, nullptr), 3000);
    unit->Level = 0;  // level 0 is computed at level 1: no power row there
    unit->ResetBattlePower();
    EXPECT_EQ(unit->PowerPoint(false, true, 0, nullptr), 0);
    // A monster record uses its team's multipliers even over the caller's.
    StateServices::hooks().monsterStat = [](int32_t) {
        StateServices::MonsterStatRow m;
        m.Rarity = EUtil::Rarity::Hero;
        return std::optional<StateServices::MonsterStatRow>(m);
    };
    StateServices::hooks().monsterTeam = [](int32_t) {
        return std::optional<StateServices::MonsterTeamRow>(StateServices::MonsterTeamRow{2, 2});
    };
    BattlePowerExtraInfo extra;
    extra.ModAP = 5;
    EXPECT_EQ(UnitStat::GetPowerPointByUnit(1, 1, 10, {}, true, false, 3, extra), 6000);
}

TEST_F(UnitStatTest, SpellPowerAndSums) {
    EXPECT_EQ(UnitStat::GetBattlePowerPointSkill(301, 5), 120);
    EXPECT_EQ(UnitStat::GetBattlePowerPointSkill(301, 6), 0);
    EXPECT_EQ(UnitStat::GetSkillRarity(9999), EUtil::Rarity::Normal);
    auto a = std::make_shared<Skill>(301, 5, 0, 0);
    auto b = std::make_shared<Skill>(302, 1, 0, 0);
    EXPECT_EQ(UnitStat::GetBattlePowerPointSkills({a, b, nullptr}), 420);
    auto unit = OwnUnit({});
    std::vector<std::shared_ptr<DailyUnitInfo>> daily;
    auto fallen = std::make_shared<DailyUnitInfo>();
    fallen->UnitID = 1001;
    fallen->Hp = 0;
    daily.push_back(fallen);
    EXPECT_EQ(UnitStat::GetBattlePowerPointUnit({unit}, false, true, false, 0, &daily), 1000);
}

TEST_F(UnitStatTest, WearerOfAnItem) {
    auto weapon = Item(1, 7001);
    auto spare = Item(2, 7001);
    OwnUnit({weapon});
    EXPECT_EQ(weapon->GetUnitID(), 1001);
    EXPECT_EQ(spare->GetUnitID(), 0);
    LT().Units.front()->IsHave = false;    // an unowned record wears nothing
    EXPECT_EQ(weapon->GetUnitID(), 1001);  // cached until reset
    weapon->ResetEquipUnitId();
    EXPECT_EQ(weapon->GetUnitID(), 0);
}

}  // namespace

}  // namespace unit_stat_test
