// Contract attendance: the recommendation from the configuration, the list order and the first
// selection, the contract question, the job filter, the restore cost (a missing key disables the
// restore), the progress popup's days and cancel button, and the review question after them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../lobby/LobbyTestSupport.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "screens/missions/UIListItem_AttendanceReward.h"
#include "engine/ui/UIDriver.h"
#include "screens/missions/UIContractAttendance.h"
#include "screens/events/UIEvent.h"
#include "data/qoLocalization.h"
#include "ui/framework/UICommonPopup.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "state/EventRecords.h"
#include "state/UserContractAttendanceInfo.h"

namespace contract_attendance_test {

namespace {

using PS = EUtil::ProcessState;
using ContractAttendance::Entries;
using ContractAttendance::Entry;

// Each call makes a new record, so two calls with equal arguments still give different objects.
// Event 3001 and contract 10 are the same for all entries, which leaves Seq and the unit to tell
// them apart. The defaults describe a contract that was never started: no state and reward day 0.
Entry Contract(int32_t seq, int32_t unit, PS state = PS::None, int32_t rewardDay = 0) {
    auto e = std::make_shared<qoDB::UserContractAttendanceInfo>();
    e->EventID = 3001;
    e->ContractID = 10;
    e->Seq = seq;
    e->ProcessState = state;
    e->RewardDay = rewardDay;
    qoDB::ContractAttendanceRow row;
    row.ID = 10;
    row.Seq = seq;
    row.UnitID = unit;
    // Group ids follow the zero-based index: day 1 is group 100, day 2 is 101 and day 3 is 102.
    // The reward preview rows further down rely on these numbers.
    for (size_t d = 0; d < row.Day_RewardGroupID.size(); ++d) row.Day_RewardGroupID[d] = 100 + static_cast<int32_t>(d);
    e->data = row;
    return e;
}

// Reduces a list to its unit ids, so one comparison checks the whole order.
std::vector<int32_t> Units(const Entries& list) {
    std::vector<int32_t> u;
    for (const auto& e : list) u.push_back(ContractAttendance::UnitOf(*e));
    return u;
}

// The popups and the config table are reached through static instances that outlast a single test,
// so the fixture clears them after each one.
class ContractAttendanceTest : public LobbyTest {
protected:
    // Takes the rows as JSON objects without the surrounding array. The instance is reset before
    // loading, so the table starts from these rows alone.
    void Config(const std::string& rows) {
        ConfigDataBase::ResetInstanceForTests();
        ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"configClient": [)" + rows + "]}"));
    }
    // Runs after a failed ASSERT as well, so a test that stops halfway still gives up its popups.
    // They are destroyed before the base fixture is torn down.
    void TearDown() override {
        // GetInst is null for a popup the test did not open, so each one is checked before
        // gameObject() is called on it.
        for (auto* go : {UIChattendanc1_Popup::GetInst() ? UIChattendanc1_Popup::GetInst()->gameObject() : nullptr,
                         UIChattendanc2_Popup::GetInst() ? UIChattendanc2_Popup::GetInst()->gameObject() : nullptr,
                         UIChattendanc3_Popup::GetInst() ? UIChattendanc3_Popup::GetInst()->gameObject() : nullptr})
            if (go) engine::Object::DestroyImmediate(go);
        ConfigDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
};

// The three calls work on the same entries, so each step starts from the marks the previous one
// left. Units run 9, 7, 3, 5 by Seq, which shows that the unmarked rest is sorted by unit id and
// not by Seq.
TEST_F(ContractAttendanceTest, TheRecommendationMarksOneUnitOrAListAndPutsThemFirst) {
    const Entries list = {Contract(1, 9), Contract(2, 7), Contract(3, 3), Contract(4, 5)};
    ContractAttendance::Recommend(list, 5, std::nullopt);
    EXPECT_EQ(Units(ContractAttendance::RecommendedOrder(list)), (std::vector<int32_t>{5, 3, 7, 9}));
    // A list leaves the marks it does not name: 5 stays marked.
    ContractAttendance::Recommend(list, -1, std::vector<std::string>{"3", "7"});
    // Marked are 3, 5 and 7, in ascending order, and the unmarked 9 comes last.
    EXPECT_EQ(Units(ContractAttendance::RecommendedOrder(list)), (std::vector<int32_t>{3, 5, 7, 9}));
    // A single number clears every other mark.
    ContractAttendance::Recommend(list, 9, std::nullopt);
    // Had the marks on 3, 5 and 7 stayed, the order would be 3, 5, 7, 9; 9 in front proves they
    // were cleared.
    EXPECT_EQ(Units(ContractAttendance::RecommendedOrder(list)), (std::vector<int32_t>{9, 3, 5, 7}));
}

TEST_F(ContractAttendanceTest, TheRestoreCostComesFromTheDaysKeyAndAMissingKeyGivesNone) {
    // The lambda captures nothing, so it converts to a plain function pointer. A negative value
    // stands for a missing key, which keeps it apart from a real price of 0.
    static float (*config)(const std::string&) = [](const std::string& key) -> float {
        if (key == "RESTORE_GEM_DAY5") return 250;
        if (key == "RESTORE_GEM_DAY1") return 0;
        return -1;  // a missing key
    };
    EXPECT_EQ(ContractAttendance::RestoreCost(5, config), 250);
    EXPECT_EQ(ContractAttendance::RestoreCost(1, config), 0);
    // The stub has no key for day 0 or day 15 either, yet both cost 0 while day 6 gives nullopt.
    // The day itself decides here, not the lookup.
    EXPECT_EQ(ContractAttendance::RestoreCost(0, config), 0);
    EXPECT_EQ(ContractAttendance::RestoreCost(15, config), 0);
    EXPECT_EQ(ContractAttendance::RestoreCost(6, config), std::nullopt);

    // Only day 5 has a price in the table, so the popup for day 6 meets the missing key.
    Config(R"({"config": "RESTORE_GEM_DAY5", "value": 250})");
    UIChattendanc2_Popup::InitUII(Contract(1, 3, PS::Stop, 6));
    UIChattendanc2_Popup* p = UIChattendanc2_Popup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->costKnown);
    EXPECT_FALSE(p->btn_Restore->activeSelf());
    EXPECT_TRUE(Logged(engine::LogType::Error, "no restore cost for reward day 6"));
    // The same popup is filled again, so the restore button hidden for day 6 has to come back.
    p->Initialize(Contract(1, 3, PS::Stop, 5));
    EXPECT_EQ(p->cost, 250);
    EXPECT_TRUE(p->btn_Restore->activeSelf());
    // Days count from 1 and cells from 0. With reward day 5, cells 0 to 4 are marked as received,
    // day 5 included.
    for (int32_t d = 1; d <= UIChattendanc2_Popup::kDays; ++d)
        EXPECT_EQ(p->com_Attendance[d - 1].obj_Get->activeSelf(), d <= 5) << d;
}

TEST_F(ContractAttendanceTest, AStoppedEntryIsSelectedWithTheRestoreButtonAndTheQuestionNamesTheOtherRestore) {
    const Entries list = {Contract(1, 1001), Contract(2, 1002, PS::Stop, 3), Contract(3, 1003)};
    // The user's records and the popup's list share the same pointers, so selectInfo can be
    // compared with a list entry by identity.
    t->userContractAttendanceInfos = qoTables::List<qoDB::UserContractAttendanceInfo>{list[0], list[1], list[2]};
    UIChattendanc1_Popup::InitUII(list);
    UIChattendanc1_Popup* p = UIChattendanc1_Popup::GetInst();
    ASSERT_TRUE(p);
    // The second entry is selected although another stands before it, because it is the stopped
    // one.
    EXPECT_EQ(p->selectInfo, list[1]);
    EXPECT_TRUE(p->obj_RestoreContractBtn->activeSelf());
    EXPECT_FALSE(p->obj_ContractBtn->activeSelf());
    EXPECT_FALSE(p->obj_ContractDisBtn->activeSelf());
    EXPECT_EQ(p->ContractQuestion(), "Txt_ConfirmPopup_Contract");

    // The units show on small cards with the stopped mark and the selection frame.
    ASSERT_EQ(p->cards.size(), 3u);
    // GetComponent may return null, hence the ASSERT on the cards before their fields are read.
    auto card = [&](size_t i) { return p->cards[i]->GetComponent<UIListItem_Ch_S>(); };
    ASSERT_TRUE(card(0) && card(1));
    EXPECT_TRUE(card(1)->gContractCancel->activeSelf());
    EXPECT_FALSE(card(0)->gContractCancel->activeSelf());
    EXPECT_TRUE(card(1)->select_Mark->activeSelf());
    EXPECT_EQ(card(0)->chID, 1001);

    // A touch on a card selects its entry and moves the frame.
    engine::ui::UIDriver::Click(p->cards[0].get());
    EXPECT_EQ(p->selectInfo, list[0]);
    EXPECT_TRUE(card(0)->select_Mark->activeSelf());
    EXPECT_FALSE(card(1)->select_Mark->activeSelf());
    EXPECT_TRUE(p->obj_ContractBtn->activeSelf());
    // Entry 2 is still stopped while entry 1 is now selected, so the question changes from the
    // plain one to the one about the other restore.
    EXPECT_EQ(p->ContractQuestion(), "Txt_ConfirmPopup_Contract_Other_Restore");
}

TEST_F(ContractAttendanceTest, TheProgressPopupMarksTodayOnlyOnItsFirstShowAndOffersCancelOnlyWhileRunning) {
    UIChattendanc3_Popup::InitUII(Contract(1, 1001, PS::Processing, 3), true);
    UIChattendanc3_Popup* p = UIChattendanc3_Popup::GetInst();
    ASSERT_TRUE(p);
    // Reward day 3 is cell 2. On the first show it carries the today mark in place of the received
    // mark, while day 2 already counts as received.
    EXPECT_TRUE(p->com_Attendance[2].obj_Today->activeSelf());
    EXPECT_FALSE(p->com_Attendance[2].obj_Get->activeSelf());
    EXPECT_TRUE(p->com_Attendance[1].obj_Get->activeSelf());
    EXPECT_TRUE(p->obj_Cancel->activeSelf());

    // Two inputs change at once: the false flag turns day 3 from today into received, and the Stop
    // state takes the cancel button away.
    p->Initialize(Contract(1, 1001, PS::Stop, 3), false);  // from the lobby's button
    EXPECT_FALSE(p->com_Attendance[2].obj_Today->activeSelf());
    EXPECT_TRUE(p->com_Attendance[2].obj_Get->activeSelf());
    EXPECT_EQ(p->label_GetItem->text(), "");
    EXPECT_FALSE(p->obj_Cancel->activeSelf());
}

// Each day cell shows its reward group's first reward as an icon with its count; a day whose group
// has no row shows none. On the first show the received slot gets today's reward as well.
TEST_F(ContractAttendanceTest, EachDayCellShowsItsRewardAndTheReceivedSlotTodays) {
    // Group 102 has two rows, so day 3 must show item 2 with 20 and not item 1 with 5. Group 101,
    // day 2, is left out on purpose.
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"rewardPreview": [
        {"rewardGroupId": 100, "itemType": 1, "itemId": 1, "freeAmount": 1000, "paidAmount": 0},
        {"rewardGroupId": 102, "itemType": 1, "itemId": 2, "freeAmount": 20, "paidAmount": 0},
        {"rewardGroupId": 102, "itemType": 1, "itemId": 1, "freeAmount": 5, "paidAmount": 0}]})"));
    UIChattendanc3_Popup::InitUII(Contract(1, 1001, PS::Processing, 3), true);
    UIChattendanc3_Popup* p = UIChattendanc3_Popup::GetInst();
    ASSERT_TRUE(p);
    struct Day { int32_t day, itemId; int64_t count; };
    for (const Day& d : {Day{1, 1, 1000}, Day{3, 2, 20}}) {
        UIListItem_AttendanceReward* cell = p->com_Attendance[d.day - 1].item.get();
        ASSERT_TRUE(cell && cell->Item()) << d.day;
        EXPECT_EQ(cell->Item()->ItemID, d.itemId) << d.day;
        EXPECT_EQ(cell->Item()->FreeAmount, d.count) << d.day;
        EXPECT_TRUE(cell->gameObject()->activeInHierarchy()) << d.day;
        EXPECT_FALSE(cell->label_ItemNumber->text().empty()) << d.day;
    }
    EXPECT_FALSE(p->com_Attendance[1].item.get());  // group 101 has no row
    ASSERT_TRUE(p->tr_GetItemReward);
    // Exactly one child is required before GetChild(0) reads it.
    ASSERT_EQ(p->tr_GetItemReward->transform()->childCount(), 1);
    auto* today = p->tr_GetItemReward->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_AttendanceReward>();
    ASSERT_TRUE(today && today->Item());
    EXPECT_EQ(today->Item()->ItemID, 2);

    p->Initialize(Contract(1, 1001, PS::Processing, 3), false);  // shown again: a fresh cell, no received one
    // One child, not two: the cell from the first show is gone before the new one is added.
    EXPECT_EQ(p->com_Attendance[0].tr_attendance->transform()->childCount(), 1);
    EXPECT_EQ(p->tr_GetItemReward->transform()->childCount(), 0);
    // The fixture's own TearDown resets only the config table, so the item rows are dropped here.
    ItemDataBase::ResetInstanceForTests();
}

// The review question a tutorial asks for comes once, when the last contract popup closes: the
// flag moves from the choice popup to the progress popup the contract opens; a player who has
// reviewed is not asked.
TEST_F(ContractAttendanceTest, TheReviewQuestionComesWhenTheLastContractPopupCloses) {
    const Entries list = {Contract(1, 1001, PS::Processing, 1)};
    t->userContractAttendanceInfos = qoTables::List<qoDB::UserContractAttendanceInfo>{list[0]};
    UIChattendanc1_Popup::InitUII(list);
    ASSERT_TRUE(UIChattendanc1_Popup::GetActive());
    // Asked while the choice popup is open, so the request has to outlast that popup's close.
    ContractReview::AskAfterContractPopups();
    UIChattendanc1_Popup::GetInst()->AfterContract();
    Frame();
    EXPECT_FALSE(UICommonPopup::GetActive()) << "the choice popup's close does not ask";
    ASSERT_TRUE(UIChattendanc3_Popup::GetActive());
    UIChattendanc3_Popup::GetInst()->OnClick_Exit();
    Frame();
    ASSERT_TRUE(UICommonPopup::GetActive());
    EXPECT_NE(UICommonPopup::GetInst()->popupDesc.find(qoLocalization::Get("Txt_Review_info")), std::string::npos);
    // Closed here so that the final check cannot see this first question.
    UICommonPopup::SetActive(false);

    // The second round repeats the request with the reviewed flag set, starting directly from the
    // progress popup.
    t->Userinfo->IsInAppReview = true;
    UIChattendanc3_Popup::InitUII(list[0], false);
    ContractReview::AskAfterContractPopups();
    UIChattendanc3_Popup::GetInst()->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UICommonPopup::GetActive());
}

// The events screen's contract panel: one card per contract record, up to its cards; its button
// leaves the events screen for the contract attendance.
TEST_F(ContractAttendanceTest, TheContractEventPanelShowsTheContractedUnits) {
    // Four records against three cards: unit 1004 is the one that finds no place.
    const Entries list = {Contract(1, 1001), Contract(2, 1002), Contract(3, 1003), Contract(4, 1004)};
    t->userContractAttendanceInfos = qoTables::List<qoDB::UserContractAttendanceInfo>{list[0], list[1], list[2], list[3]};
    auto e = std::make_shared<qoDB::EventInfo>();
    // The same event id that Contract() writes into its records.
    e->EventID = 3001;
    e->Forever = true;
    qoDB::EventDataRow row;
    row.ID = 3001;
    row.EventType = EUtil::EventDataType::ContractAttendance;
    row.EventPrefabType = 10;
    e->Data = row;
    UIEvent::InitUI({e}, 3001);
    Frame();
    Frame();
    ASSERT_TRUE(UIEvent::GetActive());
    auto panels = UIEvent::GetInst()->Panels<UIListItem_EventPackage_Type10>();
    // Checked before front(), which is undefined on an empty vector.
    ASSERT_EQ(panels.size(), 1u);
    UIListItem_EventPackage_Type10* p = panels.front();
    EXPECT_TRUE(p->gameObject()->activeSelf()) << "shown at once";
    ASSERT_EQ(p->com_Units.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(p->com_Units[i]->gameObject()->activeSelf());
        // Cards follow the order of the records: 1001, 1002, 1003.
        EXPECT_EQ(p->com_Units[i]->unit, 1001 + static_cast<int32_t>(i));
    }
    p->OnClick_GoContract();
    Frame();
    EXPECT_FALSE(UIEvent::GetActive());
}

}  // namespace

}  // namespace contract_attendance_test
