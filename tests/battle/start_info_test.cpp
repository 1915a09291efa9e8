/*
 * Checks how the data that opens a battle is put together, from numbering the units of the decks
 * to reading players out of JSON. Plain tests build a GameStartInfo by hand, while the equipment
 * tests share a fixture whose tables are filled before each test and passed to SetAiMonsterSet,
 * with the game mode choosing the bonus path. The JSON tests run text through the readers and look
 * at the records that come back. Bad player data has to come back as a result with an error and no
 * value.
 */
#include <gtest/gtest.h>

#include "base/SocketJSONObject.h"
#include "battle/rules/GameStartInfo.h"
#include "battle_test_tables.h"

namespace start_info_test {

namespace {

using namespace BattleCommon;
using namespace battle_test;

TEST(GameStartInfoTest, SetUnitOriginNumbersDecksInOrder) {
    struct Case {
        std::vector<int32_t> first, second;
        int32_t firstOfSecond;
    };
    // With the counter at 10, the first case numbers its first deck 10 to 12 and its second 13 to
    // 16. In the second case seven units take 10 to 16, so the other deck starts at 17.
    const Case cases[] = {{{1, 2, 3}, {1, 2, 3, 4}, 13}, {{1, 2, 3, 4, 5, 6, 7}, {1}, 17}};
    for (const Case& c : cases) {
        GameStartInfo info;
        info.UserInfo.push_back(UserStart(7, TeamIndex::First, c.first, 1001));
        info.UserInfo.push_back(UserStart(8, TeamIndex::Second, c.second, 1001));
        int32_t counter = 10;
        // The counter is taken by reference and runs on from one user's deck to the next, so
        // OriginIDs are unique across both sides. It ends on the next free number, 17 in the first
        // case. The call also copies each user's team onto the units.
        info.SetUnitOrigin(counter);
        for (std::size_t i = 0; i < c.first.size(); ++i) {
            EXPECT_EQ(info.UserInfo[0]->UnitDeck[i]->OriginID, 10 + static_cast<int32_t>(i));
            EXPECT_EQ(info.UserInfo[0]->UnitDeck[i]->TeamIndex, TeamIndex::First);
        }
        for (std::size_t i = 0; i < c.second.size(); ++i) {
            EXPECT_EQ(info.UserInfo[1]->UnitDeck[i]->OriginID, c.firstOfSecond + static_cast<int32_t>(i));
            EXPECT_EQ(info.UserInfo[1]->UnitDeck[i]->TeamIndex, TeamIndex::Second);
        }
        EXPECT_EQ(counter, 10 + static_cast<int32_t>(c.first.size() + c.second.size()));
    }
}

TEST(GameStartInfoTest, ExtraRatiosRoundHalfToEven) {
    BattleUnitStartExtraInfo extra;
    extra.HpRatio = 0.5;
    // A half goes to the even neighbour: 5 x 0.5 = 2.5 gives 2, while 7 x 0.5 = 3.5 gives 4.
    // Rounding halves up would give 3 for the first. Skill counts follow the same rule.
    EXPECT_EQ(extra.GetHp(5), 2);
    EXPECT_EQ(extra.GetHp(7), 4);
    extra.SkillCountRatio = 0.5;
    EXPECT_EQ(extra.GetSkillCount(5), 2);
    EXPECT_EQ(extra.GetSkillCount(7), 4);
    // An extra info with no ratio set leaves the value as it is.
    EXPECT_EQ(BattleUnitStartExtraInfo{}.GetHp(300), 300);
}

TEST(GameStartInfoTest, ServerOnAndSides) {
    GameStartInfo info;
    for (GameMode m :
         {GameMode::RealTimePvP, GameMode::FairArena, GameMode::NoSpellArena, GameMode::RelationArena}) {
        info.GameMode = m;
        EXPECT_FALSE(info.ServerOn());
    }
    info.GameMode = GameMode::StoryPvE;
    EXPECT_TRUE(info.ServerOn());
    // The mode is still StoryPvE, which had just answered true, so the replay data alone switches
    // the server off.
    info.ReplayData = std::make_shared<ReplayPlayData>();
    EXPECT_FALSE(info.ServerOn());
    // With no users in the list, My answers null instead of failing.
    EXPECT_EQ(info.My(), nullptr);
    auto enemy = UserStart(8, TeamIndex::Second, {}, 0);
    // Enemy finds the user by BattleArea, so this has to be set along with the team.
    enemy->BattleArea = BattleArea::Enemy;
    enemy->IsDummy = true;
    info.UserInfo.push_back(enemy);
    EXPECT_EQ(info.Enemy(), enemy.get());
    EXPECT_TRUE(info.IsDummyMatch());
}

// Equipment bonuses of a unit start info, on the turn-battle and the real-time path.
class EquipmentBonusTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables = StandardTables();
        tables->baseStats[1001] = {100, 1000};
        EquipmentData attack;
        attack.ID = 1;
        attack.Type = EquipmentSlotType::Attack;
        attack.AP = 1999;
        attack.HP = 250;
        attack.UnitCondition = 1001;
        attack.SetSkillInfoID = 77;
        tables->equipment[1] = attack;
        // The copy keeps the unit condition 1001 and the set 77, so both items belong to the same
        // set. Only the fields assigned below differ.
        EquipmentData defence = attack;
        defence.ID = 2;
        defence.Type = EquipmentSlotType::Defense;
        defence.AP = 0;
        defence.HP = 1000;
        tables->equipment[2] = defence;
        // This copy also keeps set 77, but its UnitCondition is cleared to 0 and its bonus comes
        // from a rate instead of fixed AP or HP.
        EquipmentData acce = attack;
        acce.ID = 3;
        acce.Type = EquipmentSlotType::Accessory1;
        acce.AP = 0;
        acce.HP = 0;
        acce.apRate = 1000;  // a tenth of the previous AP
        acce.UnitCondition = 0;
        tables->equipment[3] = acce;
        tables->equipmentSets[77] = {77, 5001, 30, 40};
        tables->optionStats[1] = {2.9f, -2.9f};
    }

    // Builds a level 10 unit 1001 wearing the given items. The ids must be rows that SetUp put
    // into the equipment table, because the slot type is read from there.
    BattleUserUnit Unit(std::vector<int32_t> items) {
        BattleUserUnit unit;
        unit.unitSlots.ID = 1001;
        unit.unitSlots.Level = 10;
        unit.unitSlots.Grade = 2;
        unit.unitSlots.Pos = 4;
        for (int32_t id : items) {
            EquipmentItem item;
            // The id of the owned item differs from its table id, so a mix-up of the two would
            // show: item 1 must come out with OriginID 901.
            item.ID = 900 + id;
            item.EquipmentID = id;
            item.EquipmentType = tables->equipment[id].Type;
            unit.equipItems.push_back(item);
        }
        return unit;
    }

    std::shared_ptr<FakeTables> tables;
};

TEST_F(EquipmentBonusTest, TurnBattlePathFloorsTruncatesAndGivesTheExclusiveSet) {
    std::vector<std::shared_ptr<BattleUnitStartInfo>> list;
    // StoryPvE takes the turn-battle path. One unit wears all three items, so fixed bonuses, the
    // rate and the set are worked out together.
    SetAiMonsterSet(list, {Unit({1, 2, 3})}, GameMode::StoryPvE, 0, false, 1, 1, *tables);
    ASSERT_EQ(list.size(), 1u);
    const BattleUnitStartInfo& info = *list[0];
    EXPECT_EQ(info.Level, 10);
    EXPECT_EQ(info.Pos, 4);
    ASSERT_TRUE(info.AttackEquip);
    EXPECT_EQ(info.AttackEquip->OriginID, 901);
    // floor(1999 x 0.01) = 19, plus the added option 2.9 truncated to 2.
    EXPECT_EQ(info.AttackEquip->PlusAP, 21);
    // floor(250 x 0.01) = 2, plus -2.9 truncated to -2.
    EXPECT_EQ(info.AttackEquip->PlusHP, 0);
    // 1000 x 0.01 = 10. The added option does not show here; with its -2 the result would be 8.
    EXPECT_EQ(info.DefenceEquip->PlusHP, 10);
    // The accessory rate reads the previous AP: base 100 + equipment 19 + 0 = 119 -> 11.
    ASSERT_TRUE(info.Acce1Equip);
    // The 2 points from the attack item's option are not part of the base: 121 would give 12
    // instead of 11.
    EXPECT_EQ(info.Acce1Equip->PlusAP, 11);
    ASSERT_TRUE(info.ExclusiveEquipStat);
    EXPECT_EQ(info.ExclusiveEquipStat->PlusAP, 30);
    EXPECT_EQ(info.ExclusiveEquipStat->SkillID, 5001);
}

TEST_F(EquipmentBonusTest, RealTimePathCountsOnlyTheAccessoryPairForTheSet) {
    std::vector<std::shared_ptr<BattleUnitStartInfo>> list;
    // InfinityTower takes the real-time path. Items 1 and 2 both name set 77, yet an attack and a
    // defence item do not complete it here.
    SetAiMonsterSet(list, {Unit({1, 2})}, GameMode::InfinityTower, 0, false, 1, 1, *tables);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0]->ExclusiveEquipStat);
}

TEST_F(EquipmentBonusTest, AMissingSetRowOrStatRowLosesNothingElse) {
    tables->equipmentSets.clear();
    std::vector<std::shared_ptr<BattleUnitStartInfo>> list;
    BattleUserUnit noStat = Unit({});
    noStat.unitSlots.ID = 4242;
    SetAiMonsterSet(list, {Unit({1, 2}), noStat}, GameMode::StoryPvE, 0, false, 1, 1, *tables);
    // Unit 4242 has no base stat row and is left out of the list, while the unit before it is
    // kept. That one loses only the set bonus and still gets its 19 + 2 = 21 AP.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0]->ExclusiveEquipStat);
    EXPECT_EQ(list[0]->AttackEquip->PlusAP, 21);
}

TEST(GameStartInfoJsonTest, ReadsPlayersDecksAndUnitLinks) {
    auto tables = StandardTables();
    tables->baseStats[1001] = {100, 1000};
    tables->baseStats[1002] = {100, 1000};
    const auto players = SocketJSONObject::Create(
        R"([{"userId":7,"name":"Ann","point":10,"exp":5,"level":3,"userType":0,"wIcon":"ic",)"
        R"("userDeck":{"skillSymbolId":4,"units":[{"pos":1,"unit":1001,"grade":1,"level":5,"equip":[]},)"
        R"({"pos":2,"unit":1002,"grade":1,"level":6,"equip":[],"costume":3}],)"
        R"("skills":[{"skillId":1201,"pos":0,"grade":1,"level":2,"engrave":1}]},)"
        R"("unitLink":{"syncProc":true,"syncLevel":1,"orderSlot":1,"syncSlot":1,"maxSlot":1,)"
        R"("syncUnits":[{"slot":1,"unitId":1002,"level":40,"status":1,"coolTime":""}]}},)"
        R"({"userId":9,"name":"Bot","point":0,"exp":0,"level":1,"userType":1}])");
    // The id 7 tells the reader which player is the local one: that user gets the area My, the
    // other one Enemy.
    const auto result = GameLogic_Common::GetGameStartInfo(*players, 7, GameMode::RealTimePvP, *tables);
    ASSERT_TRUE(result.Ok()) << result.Error;
    const GameStartInfo& info = *result.Value;
    ASSERT_EQ(info.UserInfo.size(), 2u);
    const BattleUserStartInfo& me = *info.UserInfo[0];
    EXPECT_EQ(me.BattleArea, BattleArea::My);
    EXPECT_EQ(me.SkillSymbolID, 4);
    EXPECT_EQ(me.wIcon, "ic");
    ASSERT_EQ(me.UnitDeck.size(), 2u);
    EXPECT_EQ(me.UnitDeck[0]->Level, 5);
    // The deck entry says level 6, but the unit link lists unit 1002 at level 40, and that level
    // wins. Unit 1001 is not linked and keeps its 5.
    EXPECT_EQ(me.UnitDeck[1]->Level, 40);  // synced
    EXPECT_EQ(me.UnitDeck[1]->CostumeID, 3);
    ASSERT_EQ(me.SkillDeck.size(), 1u);
    EXPECT_EQ(me.SkillDeck[0]->SkillID, 1201);
    EXPECT_EQ(me.SkillDeck[0]->Engrave, 0);
    EXPECT_EQ(me.SkillDeck[0]->Level, 2);
    const BattleUserStartInfo& bot = *info.UserInfo[1];
    EXPECT_EQ(bot.BattleArea, BattleArea::Enemy);
    // A userType of 1 marks the player as a dummy. This one has no userDeck at all, which is
    // accepted and gives an empty deck.
    EXPECT_TRUE(bot.IsDummy);
    EXPECT_TRUE(bot.UnitDeck.empty());
    EXPECT_EQ(info.AiID, 0);
}

TEST(GameStartInfoJsonTest, MalformedPlayersAreErrorsNotCrashes) {
    auto tables = StandardTables();
    // The texts are well-formed JSON with the wrong shape: an object instead of a list, a missing
    // id, an id as text, a number as name, a fractional point, a unit without its fields, units
    // that are no list, and an empty unit link.
    const char* cases[] = {
        R"({"userId":7})",
        R"([{"name":"x","point":1,"exp":1,"level":1,"userType":0}])",
        R"([{"userId":"7","name":"x","point":1,"exp":1,"level":1,"userType":0}])",
        R"([{"userId":7,"name":5,"point":1,"exp":1,"level":1,"userType":0}])",
        R"([{"userId":7,"name":"x","point":1.5,"exp":1,"level":1,"userType":0}])",
        R"([{"userId":7,"name":"x","point":1,"exp":1,"level":1,"userType":0,"userDeck":{"units":[{"pos":1}]}}])",
        R"([{"userId":7,"name":"x","point":1,"exp":1,"level":1,"userType":0,"userDeck":{"units":5}}])",
        R"([{"userId":7,"name":"x","point":1,"exp":1,"level":1,"userType":0,"userDeck":{},"unitLink":{}}])",
    };
    for (const char* text : cases) {
        const auto json = SocketJSONObject::Create(text);
        const auto result = GameLogic_Common::GetGameStartInfo(*json, 7, GameMode::RealTimePvP, *tables);
        EXPECT_FALSE(result.Ok()) << text;
        EXPECT_FALSE(result.Value) << text;
    }
}

TEST(GameStartInfoJsonTest, IdRecordsReadDecimalIntegers) {
    const auto skill = SocketJSONObject::Create(R"({"skillId":5,"grade":2,"id":77,"piece":3})");
    const auto parsed = GameSkillInfo::GetSkill(skill.get());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ObjectID, 77);
    // The text has no "level", and the record is still read, with the level at 0.
    EXPECT_EQ(parsed->Level, 0);
    // The unique ids are 64-bit: a skill's "id" and an equipment item's "id" past 32 bits read whole.
    const auto big = SocketJSONObject::Create(R"({"skillId":5,"grade":2,"id":4294967301,"piece":3})");
    ASSERT_TRUE(GameSkillInfo::GetSkill(big.get()));
    // 4294967301 is 2^32 + 5, so an id cut to 32 bits would come out as 5.
    EXPECT_EQ(GameSkillInfo::GetSkill(big.get())->ObjectID, 4294967301LL);
    const auto item = ReadEquipmentItem(*SocketJSONObject::Create(R"({"id":4294967301,"itemId":1001})"), *StandardTables());
    ASSERT_TRUE(item.Ok()) << item.Error;
    EXPECT_EQ(item.Value->ID, 4294967301LL);
    // A null object gives no skill, so callers may pass on a lookup that found nothing.
    EXPECT_FALSE(GameSkillInfo::GetSkill(nullptr));
    const auto slot = SocketJSONObject::Create(R"({"slot":1,"pos":2,"itemId":3000000000})");
    ASSERT_TRUE(GameSlot::GetSlot(slot.get()));
    // 3000000000 lies above the signed 32-bit maximum of 2147483647 and would turn negative in an
    // int32_t.
    EXPECT_EQ(GameSlot::GetSlot(slot.get())->ItemID, 3000000000LL);
}

}  // namespace

}  // namespace start_info_test
