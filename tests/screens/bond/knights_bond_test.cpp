// The knights bond screens: the slot list built from the slot table and the player's records,
// the opening effects of new slots on a driven clock, the unit choice, the release request and
// the cool-down price.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../units/UnitScreensTestSupport.h"
#include "data/CostumeDataBase.h"
#include "engine/ui/UILabel.h"
#include "screens/bond/UIKnightsBondPopup.h"
#include "screens/lobby/LobbyCharTouch.h"
#include "state/Unitinfo.h"
#include "state/User.h"

namespace knights_bond_test {

namespace {

using Status = qoDB::UserUnitLinkSlotData::SlotStatus;

// Builds the unlock table as JSON text, with slot ids from 1 to rows and a comma before each row
// but the first; 0 rows give an empty array. The rows differ only in slotId, so differences
// between slots in the tests come from the player's records and the device's memory, not from the
// table.
std::string SlotTable(int rows) {
    std::string s = R"({"KnightsBondSlotUnlockCondition":[)";
    for (int i = 1; i <= rows; ++i)
        s += std::string(i > 1 ? "," : "") + R"({"slotId":)" + std::to_string(i) +
             R"(,"slotType":1,"unlockCondition":0,"unlockConditionValue":0,"priceType":2,"price":100})";
    return s + "]}";
}

// One slot as the server would send it. A unitId of 0 stands for no unit and gives level 0; any
// other gives level 50, the same number as the syncLevel in SetBond.
std::string SlotRecord(int slot, int unitId, int status) {
    return R"({"slot":)" + std::to_string(slot) + R"(,"unitId":)" + std::to_string(unitId) + R"(,"level":)" +
           std::to_string(unitId ? 50 : 0) + R"(,"status":)" + std::to_string(status) +
           R"(,"coolTime":"2099-01-01T00:00:00"})";
}

class KnightsBondTest : public UnitScreensTest {
protected:
    void SetUp() override {
        UnitScreensTest::SetUp();
        // The opened slots are remembered per user in PlayerPrefs, outside the objects a test
        // builds. Without this a slot remembered earlier would start as 0 (empty) where a test
        // expects 4 (new).
        engine::PlayerPrefs::DeleteKey(KnightsBondSlots::OpenSlotKey(t->Userinfo->ObjectID));
        KnightsBondDataBase::I().InitDataTable(SocketJSONObject::Create(SlotTable(6)));
    }
    void TearDown() override {
        // The popups are closed, and a frame run, while the user and the slot table still exist.
        // The key is deleted after that, so a write made during closing goes too, and before the
        // base TearDown because it is built from the user's ObjectID.
        UIKnightsBondReleasePopup::SetActive(false);
        UIKnightsBondCharSelectPopup::SetActive(false);
        UIKnightsBondPopup::SetActive(false);
        Frame();
        engine::PlayerPrefs::DeleteKey(KnightsBondSlots::OpenSlotKey(t->Userinfo->ObjectID));
        KnightsBondDataBase::ResetInstanceForTests();
        UnitScreensTest::TearDown();
    }
    // The player's bond: the records given (JSON objects), order unit 1002 at the bond level.
    void SetBond(const std::string& records) {
        // The records are joined by commas without brackets, as they land inside syncUnits.
        // syncSlot stays 3 however many are passed; the expected states follow the number of
        // records instead.
        t->Userinfo->SetKnightsBond(
            std::make_shared<qoDB::KnightsBondData>(SocketJSONObject::Create(
                R"({"syncProc":true,"syncLevel":50,"orderSlot":1,"syncSlot":3,"maxSlot":6,"orderUnits":[)" +
                SlotRecord(1, 1002, 1) + R"(],"syncUnits":[)" + records + "]}")),
            t->Units);
    }
    UIKnightsBondPopup* Open() {
        UIKnightsBondPopup::Open();
        Frame();
        return UIKnightsBondPopup::GetInst();
    }
    // Writes "slot:status " for each slot in list order, with the enum as its number. The space
    // after the last entry stays, so expected strings must end in one.
    static std::string States(const UIKnightsBondPopup& p) {
        std::string s;
        for (const auto& slot : p.SyncSlots())
            s += std::to_string(slot->Slot) + ":" + std::to_string(static_cast<int>(slot->Status)) + " ";
        return s;
    }
    // Keeps the order of sending and drops requests with other prefixes, so unrelated traffic
    // cannot shift the counts and indexes. The list grows over the whole test.
    std::vector<std::string> BondEmits() const {
        std::vector<std::string> out;
        for (const auto& e : Emits())
            if (e.rfind("unitLink:", 0) == 0 || e.rfind("unit:setequip", 0) == 0) out.push_back(e);
        return out;
    }
};

TEST_F(KnightsBondTest, SlotsWithoutARecordAreBuyableThenLockedAndNewSlotsOpenOneAfterAnother) {
    // Slot 1 holds a unit, slots 2 and 3 are open and new to this device.
    SetBond(SlotRecord(1, 1001, 1) + "," + SlotRecord(2, 0, 0) + "," + SlotRecord(3, 0, 0));
    UIKnightsBondPopup* p = Open();
    ASSERT_TRUE(p);
    // Slots 2 and 3 were sent with status 0 but read 4, as this device has not yet shown them
    // open. Slot 4, the first without a record, reads 5 (buyable), and 5 and 6 after it read 3
    // (locked).
    EXPECT_EQ(States(*p), "1:1 2:4 3:4 4:5 5:3 6:3 ");
    ASSERT_EQ(p->Rows().size(), 6u);
    UIListItem_KnightsBond* second = p->Rows()[1];
    UIListItem_KnightsBond* third = p->Rows()[2];
    Frame(0.2);
    EXPECT_FALSE(second->IsActiveFxOpen());
    Frame(0.1);  // 0.3 s: the first new slot opens
    EXPECT_TRUE(second->IsActiveFxOpen());
    EXPECT_FALSE(third->IsActiveFxOpen());
    // The status is already EMPTY while the effect plays; the slot's objects are checked only
    // after a further 0.75 s.
    EXPECT_EQ(second->SlotData()->Status, Status::EMPTY);
    Frame(0.25);  // 0.55 s: the second one
    EXPECT_TRUE(third->IsActiveFxOpen());
    Frame(0.5);
    EXPECT_TRUE(second->goEmptySlot->activeSelf());
    EXPECT_FALSE(second->goActiveSlot->activeSelf());

    // The device remembers them: the next visit shows them empty, without the effect.
    UIKnightsBondPopup::SetActive(false);
    Frame();
    // The same records as before, so only what the device stored can turn the 4s into 0s.
    SetBond(SlotRecord(1, 1001, 1) + "," + SlotRecord(2, 0, 0) + "," + SlotRecord(3, 0, 0));
    p = Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(States(*p), "1:1 2:0 3:0 4:5 5:3 6:3 ");
}

TEST_F(KnightsBondTest, ChangingTheFilterEndsTheOpeningStateAndListsTheBoundUnitsOfTheJob) {
    SetBond(SlotRecord(1, 1001, 1) + "," + SlotRecord(2, 0, 0));
    UIKnightsBondPopup* p = Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(States(*p), "1:1 2:4 3:5 4:3 5:3 6:3 ");
    EXPECT_FALSE(p->popupList->activeSelf());  // the filter list opens from its button
    p->OnClick_SortOpen();
    Frame();
    // Setting the toggle runs the filter change, which moves slot 2 from 4 to 0; the buyable and
    // locked slots keep their states.
    p->toggleJob[0]->Set(true);  // warriors: unit 1001
    EXPECT_FALSE(p->IsAll());
    EXPECT_EQ(States(*p), "1:1 2:0 3:5 4:3 5:3 6:3 ");
    ASSERT_EQ(p->SyncUnits().size(), 1u);
    EXPECT_EQ(p->SyncUnits()[0]->UnitID, 1001);
    EXPECT_EQ(p->FilterText(UIKnightsBondPopup::All, 0), "Txt_All\n(1/1)");
}

TEST_F(KnightsBondTest, TheChoiceLeavesOutOrderAndBoundUnitsAndSendsTheChosenOne) {
    SetBond(SlotRecord(1, 1001, 1) + "," + SlotRecord(2, 0, 0));
    Record(1004)->Level = 30;
    Record(1003)->Level = 40;
    // The slot chosen here comes back as slotId 2 in the request below.
    UIKnightsBondCharSelectPopup::Open(2);
    Frame();
    UIKnightsBondCharSelectPopup* c = UIKnightsBondCharSelectPopup::GetInst();
    ASSERT_TRUE(c);
    std::string ids;
    for (const auto& u : c->Units()) ids += std::to_string(u->UnitID) + " ";
    EXPECT_EQ(ids, "1003 1004 ");  // 1001 is bound, 1002 an order unit; equal rarity: higher level first
    c->OnClick_Confirm();          // nothing chosen: a notice, no request
    EXPECT_TRUE(BondEmits().empty());
    c->OnClick_Unit(1004);
    EXPECT_TRUE(c->confirmButton->activeSelf());
    c->OnClick_Unit(1004);  // tapped again: unchosen
    EXPECT_EQ(c->SelectedUnit(), 0);
    EXPECT_FALSE(c->confirmButton->activeSelf());
    c->OnClick_Unit(1003);
    c->OnClick_Confirm();
    ASSERT_EQ(BondEmits().size(), 1u);
    EXPECT_EQ(BondEmits()[0], R"(unitLink:setSlot {"slotId":2,"unitId":1003})");
}

TEST_F(KnightsBondTest, ReleasingSendsTheEquipmentRemovalOnlyWithTheToggleOn) {
    SetBond(SlotRecord(1, 1001, 1));
    GiveItem(11, 7201, 1001);
    UIKnightsBondReleasePopup::Open(1, Record(1001));
    Frame();
    UIKnightsBondReleasePopup* r = UIKnightsBondReleasePopup::GetInst();
    ASSERT_TRUE(r);
    // The toggle starts on, so the case without removal has to switch it off first.
    EXPECT_TRUE(r->toggleEquipment->value());
    r->toggleEquipment->Set(false);
    r->OnClick_Confirm();
    ASSERT_EQ(BondEmits().size(), 1u);
    EXPECT_EQ(BondEmits()[0], R"(unitLink:unsetSlot {"slotId":1})");
    // The same popup is confirmed a second time with no frame between, so it must outlive its
    // first confirm.
    r->toggleEquipment->Set(true);
    r->OnClick_Confirm();
    // One request from the first confirm plus two from the second; the equipment removal is the
    // last, at index 2.
    ASSERT_EQ(BondEmits().size(), 3u);
    EXPECT_EQ(BondEmits()[2].rfind("unit:setequip", 0), 0u) << BondEmits()[2];
    EXPECT_NE(BondEmits()[2].find(R"("equipId":0)"), std::string::npos) << BondEmits()[2];
}

TEST_F(KnightsBondTest, TheOrderUnitAtTheBondLevelStandsInGreenAndAnswersItsTap) {
    SetBond(SlotRecord(1, 1001, 1));
    UIKnightsBondPopup* p = Open();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->orderSlots.size(), 3u);
    const auto& first = p->orderSlots[0];
    EXPECT_TRUE(first.goSlot->activeSelf());
    EXPECT_FALSE(p->orderSlots[1].goSlot->activeSelf());  // one order position only
    ASSERT_TRUE(first.labelLevel->gameObject()->activeSelf());
    EXPECT_EQ(first.labelLevel->color(), engine::Color(60 / 255.0f, 1.0f, 0.0f, 1.0f));  // at the bond level, 50
    // A tap says a line and changes the figure's expression.
    ASSERT_TRUE(first.charClick);
    // The argument is the position in orderSlots, not a unit id as in the choice popup's
    // OnClick_Unit.
    p->OnClick_Unit(0);
    EXPECT_EQ(first.charClick->currentPose, "Pose_Touch");
}

TEST(KnightsBondRulesTest, TheCoolDownCostsPerWholeMinuteLeft) {
    // 659 seconds hold 10 whole minutes, and 10 * 2.0 = 20; the 59 seconds left over are free.
    // Under a minute, or with the time already past, the cost is 0 and never negative.
    EXPECT_FLOAT_EQ(KnightsBondSlots::CoolTimeCost(10 * 60 + 59, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ(KnightsBondSlots::CoolTimeCost(40, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(KnightsBondSlots::CoolTimeCost(-5, 2.0f), 0.0f);
}

TEST(KnightsBondRulesTest, StoredSlotIdsSkipWhatIsNoNumber) {
    // A piece must be a number throughout: "3a" is dropped whole, not read as 3, and the empty
    // piece between two commas is skipped.
    EXPECT_EQ(KnightsBondSlots::ParseOpenSlots("1,2,x,3a,,4"), (std::set<int32_t>{1, 2, 4}));
    EXPECT_TRUE(KnightsBondSlots::ParseOpenSlots("").empty());
}

}  // namespace

}  // namespace knights_bond_test
