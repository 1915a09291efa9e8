// What the player holds: wearable equipment, item counts by kind, tickets and emblems.
#include "RewardsTestSupport.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "data/EquipmentDataBase.h"
#include "state/Inventory.h"

namespace rewards_inventory_test {

namespace {

using IT = EUtil::ItemType;
using ET = EUtil::EquipmentType;

// Equipment 8001-8004 and 8006 are weapons: 8001 any job, 8002 warriors, 8003 wizards, 8004 only
// unit 1002, 8006 only unit 1001; 8005 is an armour. Unit 1001 is a warrior.
class InventoryTest : public RewardsTest {
protected:
    // Items 8001 to 8006 use their equipment id as their unique id too, which keeps the expected
    // lists readable. Two more are worn and lie in EquipItems: 9001 on unit 1001 and 9002 on unit
    // 1003.
    void SetUp() override {
        RewardsTest::SetUp();
        LoadRewardTables();
        EquipmentDataBase::I().InitDataTable(StateFixture("rewards/equipment.json"));
        qoTables& lt = LT();
        // Both lists are optionals, and pushing into one that has no value would be undefined
        // behaviour.
        lt.InventoryItems.emplace();
        lt.EquipItems.emplace();
        for (int32_t id : {8001, 8002, 8003, 8004, 8005, 8006})
            lt.InventoryItems->push_back(Equipment(id, id));
        auto wornHere = Equipment(9001, 8001);
        wornHere->equipUnitId = 1001;
        auto wornElsewhere = Equipment(9002, 8002);
        wornElsewhere->equipUnitId = 1003;
        lt.EquipItems->push_back(wornHere);
        lt.EquipItems->push_back(wornElsewhere);
    }
    void TearDown() override {
        EquipmentDataBase::ResetInstanceForTests();
        RewardsTest::TearDown();
    }
    // Turns a result into unique ids in list order, so the comparisons below check the order as
    // well as the content.
    static std::vector<int64_t> Ids(const qoTables::List<qoDB::EquipmentItem>& items) {
        std::vector<int64_t> ids;
        for (const auto& i : items) ids.push_back(i->ID);
        return ids;
    }
};

TEST_F(InventoryTest, AUnitGetsTheUnwornItemsItsJobAndIdMayWear) {
    qoTables& lt = LT();
    // An any-job weapon that lies in the inventory list but is marked as worn by unit 1004. Its
    // absence from both results shows that equipUnitId is tested, not just which list holds the
    // item.
    auto worn = Equipment(8010, 8001);
    worn->equipUnitId = 1004;
    lt.InventoryItems->push_back(worn);
    // Of the six items, 8003 falls out by job, 8004 by unit id and 8005 by type, which leaves
    // 8001, 8002 and 8006.
    EXPECT_EQ(Ids(lt.GetInventoryItems(1001, ET::Attack)), (std::vector<int64_t>{8001, 8002, 8006}));
    // None lifts the type filter, so the armour 8005 joins; the job and unit rules still hold.
    EXPECT_EQ(Ids(lt.GetInventoryItems(1001, ET::None)), (std::vector<int64_t>{8001, 8002, 8005, 8006}));
    EXPECT_TRUE(lt.InventoryItemsCheck(1001, ET::Defense));
    EXPECT_FALSE(lt.InventoryItemsCheck(1001, ET::Accessory1));
    // Items worn by other units, never the unit's own.
    EXPECT_EQ(Ids(lt.GetChangePossibleEquipItems(1001, ET::Attack)), std::vector<int64_t>{9002});
}

TEST_F(InventoryTest, AnItemWithoutItsTableRowIsLoggedAndLeftOut) {
    LT().InventoryItems->push_back(Equipment(8099, 8099));
    // The three weapons from SetUp are still answered: one item without a row does not end the
    // search.
    EXPECT_EQ(LT().GetInventoryItems(1001, ET::Attack).size(), 3u);
    EXPECT_TRUE(LogContains("SetInventoryItem Defense EquipData null : 8099"));
}

TEST_F(InventoryTest, CountsByKind) {
    qoTables& lt = LT();
    lt.InventoryItems->push_back(Equipment(8011, 8001, 0));
    lt.InventoryItems->push_back(Equipment(8012, 8001, 2));
    // Of equipment 8001 the player has 8001 and 8011 at step 0, 8012 at step 2 and the worn 9001.
    // Asking for step 0 leaves two.
    EXPECT_EQ(lt.GetEquipmentItemCount(8001, 0), 2);  // worn and reinforced items do not count
    // This count ignores the step, so 8012 joins and makes three; 9001 stays out because it is in
    // the worn list.
    EXPECT_EQ(lt.GetItemCount(IT::EquipItem, 8001), 3);
    lt.LocalGetRewardsNone(0, 0, {Item(IT::CostumeItem, 5001, 3, 0, 1), Item(IT::Currency, 2, 4, 6)},
                           EUtil::UIRewardStartType::None);
    // The reward said 3, but a costume is either owned or not, so it counts as one.
    EXPECT_EQ(lt.GetItemCount(IT::CostumeItem, 5001), 1);
    EXPECT_EQ(lt.GetItemCount(IT::CostumeItem, 5002), 0);
    // The two amounts of a currency reward add up: 4 + 6 = 10.
    EXPECT_EQ(lt.GetItemCount(IT::Currency, 2), 10);
    EXPECT_EQ(lt.GetItemCount(IT::Currency, 3), 0);
}

TEST_F(InventoryTest, UpdatingAnItemReplacesItWhereverItIsHeld) {
    qoTables& lt = LT();
    lt.EquipItems->push_back(Equipment(8005, 8005));  // the same unique id in both lists
    auto upgraded = Equipment(8005, 8005, 3);
    lt.UpdateEquipmentItem(upgraded);
    // These compare pointers, so they hold only if the new object itself was put in. SetUp already
    // placed 8005 in the inventory, so one update has to replace it in both lists.
    EXPECT_EQ(lt.GetEquipmentItemFromUniqId(8005), upgraded);
    EXPECT_EQ(lt.EquipItems->back(), upgraded);
    EXPECT_EQ(lt.GetEquipmentItem(8005), upgraded);
}

TEST_F(InventoryTest, TicketsAndEmblemsOfNoRecordAnswerEmpty) {
    qoTables& lt = LT();
    EXPECT_EQ(lt.GetUserTicketAmount(8000102), 0);
    EXPECT_EQ(lt.GetUserTicketBuyCount(8000102), 0);
    // The answer is an instant, not a length. Without a record it is the present moment, which
    // reads as no wait left.
    EXPECT_EQ(lt.GetUserTicketRemainTime(8000102), now);
    EXPECT_FALSE(lt.GetEmblem(1));
    auto ticket = std::make_shared<qoDB::UserTicketInfo>();
    ticket->SetUserTicketInfo(
        *Json(R"({"id":1,"ticketId":8000102,"amount":4,"buyCount":2,"resetTime":"2024-05-10 13:00:00"})"));
    lt.TicketInfo.emplace();
    lt.TicketInfo->Set(8000102, ticket);
    EXPECT_EQ(lt.GetUserTicketAmount(8000102), 4);
    EXPECT_EQ(lt.GetUserTicketBuyCount(8000102), 2);
    // With the record above, the instant lies one hour after the fixture's now.
    EXPECT_EQ(lt.GetUserTicketRemainTime(8000102), now.AddHours(1));
}

}  // namespace

}  // namespace rewards_inventory_test
