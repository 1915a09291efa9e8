// The unit, skill, equipment, item and costume records and their small companions.
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "enums/BattleClientEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/SkillCommonData.h"
#include "state/EquipmentItem.h"
#include "state/RaidRankingRecords.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/User.h"

namespace records_test {

using namespace qoDB;

namespace {

class RecordsTest : public StateTest {
protected:
    void SetUp() override {
        // The base set-up runs first so that it cannot undo the tables loaded after it.
        StateTest::SetUp();
        LoadUnitAndSkillTables();
        InstallEquipmentTable();
    }
};

TEST_F(RecordsTest, OwnUnitReadsItsSlotsAndRecordsWornItemsOnce) {
    // One worn item is listed beforehand. Slot 2 holds the same id and is not added again, slot 1
    // is appended behind it, and the zero slots add nothing.
    std::vector<int64_t> worn{90000000002};
    auto unit = Unitinfo::GetUnitinfo(Json(R"({"grade": 1, "level": 10, "id": 70000000001, "unitId": 1001,
        "costumeId": 0, "slot1": 90000000001, "slot2": 90000000002, "slot3": 0, "slot4": 0})"),
                                      &worn);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->ObjectID, 70000000001);
    EXPECT_EQ(unit->OwnerID, 0);  // no "userId"
    EXPECT_EQ(unit->Pos, 0);      // no "pos"
    EXPECT_TRUE(unit->IsHave);
    // Empty slots are stored too, so four entries exist although only two items are worn.
    EXPECT_EQ(unit->userEquipSlotID.Count(), 4);
    EXPECT_EQ(unit->userEquipSlotID.At(EUtil::EquipmentType::Attack), 90000000001);
    EXPECT_EQ(worn, (std::vector<int64_t>{90000000002, 90000000001}));
    // A second set of slots on the same record is refused.
    EXPECT_THROW(unit->SetEquipSlot(*Json(R"({"slot1": 1, "slot2": 0, "slot3": 0, "slot4": 0})"), nullptr),
                 RecordParseError);
    // The record lacks "slot4": even an empty slot has to be sent as 0. The null list of worn
    // items is allowed.
    EXPECT_THROW(Unitinfo::GetUnitinfo(Json(R"({"grade": 1, "level": 10, "id": 1, "unitId": 1001,
        "costumeId": 0, "slot1": 0, "slot2": 0, "slot3": 0})"),
                                       nullptr),
                 RecordParseError);
    EXPECT_EQ(Unitinfo::GetUnitinfo(nullptr, nullptr), nullptr);
}

TEST_F(RecordsTest, OtherPlayersUnitAndCopies) {
    // Two readers differ only in the case of one letter: GetUnitInfo takes another player's unit,
    // with a position and no slots, while GetUnitinfo takes an own unit with its four slots.
    auto other = Unitinfo::GetUnitInfo(Json(
        R"({"level": 30, "grade": 2, "userId": 9007199254740993, "unitId": 1004, "costumeId": 5002, "pos": 3})"));
    EXPECT_EQ(other->pOwnerID, 9007199254740993LL);
    EXPECT_EQ(other->pUnitID, 1004);
    EXPECT_EQ(other->syncLevel, 30);
    EXPECT_FALSE(other->IsSync);
    EXPECT_EQ(other->SyncLevel(), 30);
    // With IsSync set, the method answers from the syncLevel field, so the 50 written next comes
    // straight back.
    other->IsSync = true;
    other->syncLevel = 50;
    EXPECT_EQ(other->SyncLevel(), 50);

    auto item = std::make_shared<EquipmentItem>();
    other->SetOtherUnitEquipmentItem(EUtil::EquipmentType::Defense, item);
    Unitinfo copy(*other);
    EXPECT_EQ(copy.syncLevel, 50);
    EXPECT_EQ(copy.powerPointA, -1);
    EXPECT_EQ(copy.GetOtherUnitEquipmentItem(EUtil::EquipmentType::Defense), item);
    // Copying a unit does not duplicate its map of items. An Attack item set on the copy also
    // appears on the source, which then finds two.
    copy.SetOtherUnitEquipmentItem(EUtil::EquipmentType::Attack, item);  // shared with the source
    EXPECT_EQ(other->GetOtherUnitEquipmentItems({EUtil::EquipmentType::Attack, EUtil::EquipmentType::Defense})
                  .size(),
              2u);
    EXPECT_TRUE(copy.userEquipSlotID.Empty());
}

TEST_F(RecordsTest, PiecesDecideWhetherAnUnownedUnitCanBeObtained) {
    Unitinfo unit;
    unit.UnitID = 1001;  // grade-0 upgrade row needs 30 pieces
    // Setting the pieces also works out whether the unit can be obtained: 29 of 30 is too few, and
    // exactly 30 is enough.
    unit.Piece(29);
    EXPECT_FALSE(unit.GetEnableGet());
    unit.Piece(30);
    EXPECT_TRUE(unit.GetEnableGet());
    // A level of 1 marks the unit as owned. Piece(0) then leaves the EnableGet field at the true
    // set by the 30 pieces, while GetEnableGet() answers false, so the field alone does not tell
    // whether the unit can be obtained.
    unit.Level = 1;
    unit.Piece(0);  // owned: the pieces are only stored
    EXPECT_TRUE(unit.EnableGet);
    EXPECT_FALSE(unit.GetEnableGet());
    unit.SetCompleteGet(31);
    EXPECT_TRUE(unit.IsCompleteGet);
    unit.SetCompleteGet(0);
    EXPECT_TRUE(unit.IsCompleteGet);  // never cleared

    Unitinfo unknown;
    unknown.UnitID = 9999;
    unknown.Piece(100);  // a unit without a table row logs and stays not obtainable
    EXPECT_FALSE(unknown.EnableGet);
    EXPECT_TRUE(LoggedLine("[Error] unit SetEnableGet Error : 9999"));
}

TEST_F(RecordsTest, UnitSkillsAreMadeOnFirstUse) {
    Unitinfo unit;
    // The grade is set before the first lookup because the skill model takes its level from it
    // when it is made.
    unit.Grade = 3;
    auto model = unit.GetSkill(301);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Level(), 3);  // the unit's grade as the skill level
    // The second lookup returns the same object, so callers share one model per skill.
    EXPECT_EQ(unit.GetSkill(301), model);
    EXPECT_EQ(unit.Skills->size(), 1u);
    EXPECT_EQ(unit.GetSkill(9999), nullptr);
    // The failed lookup leaves an entry too: the map grows to two even though the result for 9999
    // is null.
    EXPECT_EQ(unit.Skills->size(), 2u);
}

TEST_F(RecordsTest, SkillRecords) {
    auto skill = Skill::GetSkill(Json(R"({"skillId": 301, "level": 5, "grade": 1, "engrave": 0,
        "id": 80000000001, "userId": 9007199254740993, "piece": 3})"));
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->ObjectID, 80000000001);  // 64-bit ids stay whole
    EXPECT_EQ(skill->UserID, 9007199254740993LL);
    ASSERT_TRUE(skill->Data);
    EXPECT_EQ(skill->Data->Data().UseUnitID, 1000001);
    // Skill id 0 still gives a record, just one without a model, so Data needs a check before use.
    // The "userId" key may be left out.
    auto none =
        Skill::GetSkill(Json(R"({"skillId": 0, "level": 0, "grade": 0, "engrave": 0, "id": 1, "piece": 0})"));
    EXPECT_FALSE(none->Data);
    skill->IsLock = true;
    skill->IsGetCheck = true;
    // A copy keeps the lock and has a model of its own to read, but the IsGetCheck mark is not
    // carried over.
    Skill copy(*skill);
    EXPECT_TRUE(copy.IsLock);
    EXPECT_FALSE(copy.IsGetCheck);
    EXPECT_TRUE(copy.Data);
    Skill missing(9999, 1, 0, 0);
    Skill missingCopy(missing);  // no model instead of a failure
    EXPECT_FALSE(missingCopy.Data);
}

TEST_F(RecordsTest, EquipmentItemsTakeKindAndRarityFromTheTable) {
    auto item = EquipmentItem::GetEquipmentItem(
        Json(R"({"id": 90000000001, "itemId": 7001, "grade": 2, "tryCount": 1, "options": [3, null, 7]})"));
    EXPECT_EQ(item->ID, 90000000001);
    EXPECT_EQ(item->EquipmentType(), EUtil::EquipmentType::Attack);
    EXPECT_EQ(item->Rarity(), EUtil::Rarity::Hero);
    // The null element is skipped, not stored as 0, so three elements become two and the later one
    // moves forward.
    EXPECT_EQ(item->option, (std::vector<int32_t>{3, 7}));
    EXPECT_THROW(EquipmentItem::GetEquipmentItem(Json(R"({"options": ["3"]})")), RecordParseError);
    EquipmentItem unknown;
    // Setting the id looks nothing up. The missing row shows only when Rarity() is asked, which
    // logs an error and answers None.
    unknown.EquipmentID = 55;
    EXPECT_EQ(unknown.Rarity(), EUtil::Rarity::None);
    EXPECT_TRUE(LoggedLine("[Error] Equip Data is null, ID 55"));
}

TEST_F(RecordsTest, ItemInfoForms) {
    // A "costumeId" decides both kind and id: the record has no type key, and the 99 in "itemId"
    // is ignored in favour of 12.
    auto costume = ItemInfo::GetItemInfo(Json(R"({"costumeId": 12, "id": 3, "itemId": 99})"));
    EXPECT_EQ(costume->ItemType, EUtil::ItemType::CostumeItem);
    EXPECT_EQ(costume->ItemID, 12);
    EXPECT_EQ(costume->ID, 3);
    // The two type keys disagree. Type 1 is used, so no equipment record is attached despite the 6
    // in "itemType". The free amount is capped, and the missing paid amount reads 0.
    auto currency =
        ItemInfo::GetItemInfo(Json(R"({"type": 1, "itemType": 6, "itemId": 2, "freeAmount": 3000000000})"));
    EXPECT_EQ(currency->ItemType, EUtil::ItemType::Currency);  // "type" wins
    EXPECT_EQ(currency->FreeAmount, 2147483646);
    EXPECT_EQ(currency->PaidAmount, 0);
    EXPECT_FALSE(currency->EquipmentItem);
    auto equip = ItemInfo::GetItemInfo(Json(R"({"itemType": 6, "itemId": 7002, "id": 90000000005})"));
    ASSERT_TRUE(equip->EquipmentItem);
    // The nested equipment record gets the same id as the item that holds it, so either can be
    // used to find the piece.
    EXPECT_EQ(equip->EquipmentItem->ID, equip->ID);
    EXPECT_TRUE(equip->IsEquip());
    // With no type key and no "costumeId" the kind cannot be told, so the read throws.
    EXPECT_THROW(ItemInfo::GetItemInfo(Json(R"({"itemId": 2})")), RecordParseError);

    // The null element is dropped, leaving two of three. The second argument marks the items as
    // hot-time.
    auto hot =
        ItemInfo::GetItemInfos(Json(R"([{"type": 5, "itemId": 1}, null, {"type": 5, "itemId": 2}])"), true);
    ASSERT_EQ(hot.size(), 2u);
    EXPECT_TRUE(hot[1]->IsHotTime);
    EXPECT_TRUE(ItemInfo::GetItemInfos(nullptr, false).empty());
    auto reward = ItemInfo::GetItemInfosReward(
        Json(R"({"costumes": [{"costumeId": 5001, "id": 1}], "items": [{"type": 5, "itemId": 1}]})"));
    // Items come before costumes in the result even though the JSON lists the costumes first.
    ASSERT_EQ(reward.size(), 2u);
    EXPECT_EQ(reward[1]->ItemType, EUtil::ItemType::CostumeItem);
}

TEST_F(RecordsTest, InGameRewardsKeepTheirWholeId) {
    // This is 4294967301, the id in the JSON below. Cut to 32 bits it would become 5.
    const int64_t id = (int64_t{1} << 32) + 5;
    auto rewards = InGameReward::GetInGameRewards(Json(
        R"([{"id": 4294967301, "itemId": 7001, "itemType": 6, "freeAmount": 1, "paidAmount": 0, "groupId": 2,
             "isHotevent": true, "addAmount": 4}])"));
    ASSERT_TRUE(rewards);
    const auto& r = *(*rewards)[0];
    EXPECT_EQ(r.Id, id);
    EXPECT_EQ(r.Info->ID, id);  // not cut to its low 32 bits
    // The amount shown is the 4 from "addAmount", not the free amount of 1.
    EXPECT_EQ(r.Info->ShowAmount, 4);
    EXPECT_TRUE(r.Info->IsHotTime);
    ASSERT_TRUE(r.Info->EquipmentItem);
    EXPECT_EQ(r.Info->EquipmentItem->ID, id);
    EXPECT_EQ(r.Info->EquipmentItem->EquipmentType(), EUtil::EquipmentType::Attack);
    EXPECT_FALSE(InGameReward::GetInGameRewards(nullptr));
    // A null reply gives an empty optional, and that converts to an empty list, so the two calls
    // can be chained without a check between them.
    EXPECT_TRUE(InGameReward::GetItemInfos(std::nullopt).empty());
    EXPECT_EQ(InGameReward::GetItemInfos(rewards).size(), 1u);
}

TEST_F(RecordsTest, CostumeAndActiveTargetRecords) {
    auto costume = CostumeInfo::GetCostumeInfo(Json(
        R"({"id": 1, "userId": 9007199254740993, "costumeId": 5001, "createDtm": "2024-03-01 10:00:00"})"));
    EXPECT_EQ(costume->UserId, 9007199254740993LL);
    EXPECT_EQ(costume->CreateDtm, base::DateTime(2024, 3, 1, 10, 0, 0));
    // A date without a time of day is accepted here, but the key itself must be present.
    ActiveTargetData target(*Json(R"({"id": 2001, "type": 2, "activeTime": "2024-03-01"})"));
    EXPECT_EQ(target.type, EUtil::ItemType::UnitPiece);
    EXPECT_THROW(ActiveTargetData(*Json(R"({"id": 2001, "type": 2})")), RecordParseError);
}

TEST_F(RecordsTest, CheckFormsNameTheFirstShortfall) {
    // The rows below share this balance of 100 gold: needing 200 falls short, and needing exactly
    // 100 does not.
    LT().Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 100, 0);
    // A single shortfall names its own kind. Row two lacks both gold (200 against 100) and pieces
    // (1 of 5), and gets Default instead of either one.
    struct Case {
        int32_t needGold, curPiece, needPiece, cur1, need1, cur2, need2;
        EUtil::UpgradeImpossibleType expect;
    } cases[] = {
        {200, 5, 5, 0, 0, 0, 0, EUtil::UpgradeImpossibleType::Gold},
        {200, 1, 5, 0, 0, 0, 0, EUtil::UpgradeImpossibleType::Default},
        {100, 5, 5, 0, 0, 0, 0, EUtil::UpgradeImpossibleType::None},
        {0, 5, 5, 0, 1, 0, 0, EUtil::UpgradeImpossibleType::Material},
        {0, 5, 5, 0, 0, 0, 1, EUtil::UpgradeImpossibleType::Material2},
        {0, 4, 5, 0, 0, 0, 0, EUtil::UpgradeImpossibleType::Piece},
    };
    for (const auto& c : cases) {
        LevelupCheckForm form;
        form.NeedGold = c.needGold;
        form.CurPiece = c.curPiece;
        form.NeedPiece = c.needPiece;
        form.CurMaterial1 = c.cur1;
        form.NeedMaterial1 = c.need1;
        form.CurMaterial2 = c.cur2;
        form.NeedMaterial2 = c.need2;
        EXPECT_EQ(form.ImpossiblePopupType(), c.expect) << c.needGold << " " << c.curPiece;
    }
}

TEST_F(RecordsTest, BoxOpeningCostsOnePricePerStartedTenMinutes) {
    const base::DateTime now(2024, 3, 5, 12, 0, 0);
    auto& h = qoDB::StateServices::hooks();
    h.localNow = [&] { return now; };
    // Only the immediate opening has a price, so asking for another product type would not yield
    // the multiples of 7 expected below.
    h.conditionProductPrice = [](UserConditionProductType type, int32_t) -> std::optional<int32_t> {
        if (type == UserConditionProductType::BOX_OPEN_IMMEDIATELY) return 7;
        return std::nullopt;
    };
    Box box;
    box.BoxState = EUtil::BoxStateType::Running;
    box.m_StartTime = now.AddSeconds(-10);
    box.m_EndTime = now.AddSeconds(1);
    // One second left counts as a started step of ten minutes: 1 * 7 = 7.
    EXPECT_EQ(box.GetBoxOpenGem(), 7);
    box.m_EndTime = now.AddSeconds(600);
    // Exactly 600 seconds left already costs two steps, 2 * 7 = 14.
    EXPECT_EQ(box.GetBoxOpenGem(), 14);
    box.m_StartTime = now.AddSeconds(60);  // not started yet: its wait time counts
    box.m_EndTime = now.AddSeconds(1260);
    // The wait of 1200 seconds costs two steps, 14. Counting the 1260 seconds until the end would
    // reach a third step and give 21.
    box.WaitTime = 1200;
    EXPECT_EQ(box.GetBoxOpenGem(), 14);
    // The start lies 60 seconds ahead, so the box counts as reserved against a margin of 30
    // seconds but not against 90.
    EXPECT_TRUE(box.isReserveBox(30));
    EXPECT_FALSE(box.isReserveBox(90));
    box.BoxState = EUtil::BoxStateType::Open_Enable;
    // The state outweighs the clock: an openable box costs nothing although its end is still 1260
    // seconds away.
    EXPECT_EQ(box.GetBoxOpenGem(), 0);
    box.m_EndTime = now;
    EXPECT_EQ(box.GetBoxState(), EUtil::BoxStateType::Open_Enable);
    // The box has to be Running again, since an openable one costs 0 anyway and would not show the
    // effect of the missing price.
    box.BoxState = EUtil::BoxStateType::Running;
    h.conditionProductPrice = nullptr;
    EXPECT_EQ(box.GetBoxOpenGem(), 0);  // no price row: free, with an error line
    EXPECT_TRUE(LogContains("BOX_OPEN_IMMEDIATELY"));
}

TEST_F(RecordsTest, StatAccumulators) {
    StatInfoRT a(1, 2, 3, 4, 5, 6);
    a.penetration = 1;
    // Each argument equals its position, so a swapped parameter shows at once: the fourth is
    // HitDamageDown, the eighth EvasionUp and the eleventh RecoveryUp.
    a.AddStat_EquipAddOption(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
    EXPECT_FLOAT_EQ(a.HitDamageDown(), 4);
    EXPECT_FLOAT_EQ(a.EvasionUp(), 8);
    EXPECT_FLOAT_EQ(a.RecoveryUp(), 11);
    StatInfoRT b;
    b.AddStat(1, 1, 1, 1, 1, 1);
    b.AddCriDamUp(2);
    // Adding a whole set sums onto what is there: ap 1 + 1 = 2, critical damage 2 + 3 = 5, evasion
    // 1 + 6 = 7. Penetration comes along as well, although the six-number form has no place for
    // it.
    b.AddStat(a);
    EXPECT_FLOAT_EQ(b.ap, 2);
    EXPECT_FLOAT_EQ(b.Penetration(), 1);
    EXPECT_FLOAT_EQ(b.CriticalDamageUp(), 5);
    EXPECT_FLOAT_EQ(b.Evasion(), 7);
}

TEST_F(RecordsTest, CommunityRecords) {
    // The rate must arrive as quoted text here, and a plain number is refused. The average in the
    // detail record below is a plain number.
    UnitCharRanking ranking(Json(R"({"unitId": 1001, "count": 3, "rank": 1, "rate": "4.5"})"));
    EXPECT_DOUBLE_EQ(ranking.rate, 4.5);
    EXPECT_THROW(UnitCharRanking(Json(R"({"unitId": 1, "count": 3, "rank": 1, "rate": 4.5})")),
                 RecordParseError);
    UnitCharRankingDetail detail(
        Json(R"({"unitId": 1001, "page": 1, "order": 1, "canWrite": 1, "average": 3.5,
        "ranks": [{"mode": 70, "rank": 2, "day": 3}],
        "posts": [{"id": 1, "userId": 5, "userLevel": 9, "userName": "A", "boardText": "hi", "likeNum": 2, "myLike": 0}]})"));
    EXPECT_TRUE(detail.canWrite);
    EXPECT_EQ(detail.order, UnitCharRankingDetail::RankingOrder::Popular);
    // The mode is matched by its number, 70, and not by its place in the list.
    EXPECT_EQ(detail.ranks->at(0).mode, EUtil::BattleSlotMode::Colloseum);
    EXPECT_EQ(detail.posts->at(0).boardText, "hi");
}

// User ids are 64-bit in every record, the ranking rows and the board posts as much as profiles.
TEST_F(RecordsTest, RankingAndBoardRowsReadUserIdsAboveThirtyTwoBits) {
    UnitCharRankingDetail detail(Json(R"({"unitId": 1001, "page": 1, "order": 1, "canWrite": 1, "average": 3.5,
        "ranks": [], "posts": [{"id": 1, "userId": 9007199254740993, "userLevel": 9, "userName": "A",
        "boardText": "hi", "likeNum": 2, "myLike": 0}]})"));
    // The id is 2^53 + 1, so neither a 32-bit field nor a detour through a double would keep it
    // whole.
    EXPECT_EQ(detail.posts->at(0).userId, 9007199254740993LL);
    WorldRaidRankingInfo raid(*Json(R"({"userId": 4294967301, "hpStep": 2, "ranking": 3})"));
    // The id is 2^32 + 5 and would read as 5 if cut to 32 bits.
    EXPECT_EQ(raid.userId, 4294967301LL);
    EXPECT_EQ(raid.ranking, 3);
}

}  // namespace

}  // namespace records_test
