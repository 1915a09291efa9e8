// The waiting room's roster: which units it lists and in what order, and its job tabs.
#include <gtest/gtest.h>

#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UIListItem_Ch_L.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "screens/units/UnitInfoPanes.h"
#include "screens/units/UnitPresentations.h"
#include "tutorial/TargetChecks.h"
#include "tutorial/TutorialFunc.h"
#include "ui/framework/UIScrollView3.h"
#include "screens/units/UnitScreensTestSupport.h"

namespace waiting_room_test {

namespace {

class WaitingRoomTest : public UnitScreensTest {
protected:
    void TearDown() override {
        UIChInfoShowPopup::SetActive(false);
        UIWaitingRoom_Popup::SetActive(false);
        Frame();
        UnitScreensTest::TearDown();
    }
    UIWaitingRoom_Unit* Open() {
        UIWaitingRoom_Popup::SetActive(true);
        RunFrames(3);
        UIWaitingRoom_Popup* p = UIWaitingRoom_Popup::GetInst();
        EXPECT_TRUE(p && p->Unit.get());
        return p ? p->Unit.get() : nullptr;
    }
    static std::string Ids(const UIWaitingRoom_Unit& u) {
        std::string s;
        for (const auto& row : u.Units()) s += std::to_string(row.ID) + " ";
        return s;
    }
    int CountLogsWith(const std::string& text) const {
        int n = 0;
        for (const auto& m : logs()) n += m.condition.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

// Sign of the comparison of two table rows against the records set up by each case.
TEST_F(WaitingRoomTest, TheComparisonPutsRecordsReadinessLevelRarityAndIdInThatOrder) {
    struct Case {
        const char* name;
        int32_t left, right;
        std::function<void(qoTables&)> setup;
        int32_t sign;  // of Compare(left, right)
    };
    auto level = [](qoTables& t, int32_t id, int32_t lv) { t.GetUnit(id)->Level = lv; };
    const std::vector<Case> cases = {
        {"a record before none", 1001, 1003,
         [](qoTables& t) { std::erase_if(t.Units, [](const auto& u) { return u->UnitID == 1003; }); }, -1},
        {"none after a record", 1003, 1001,
         [](qoTables& t) { std::erase_if(t.Units, [](const auto& u) { return u->UnitID == 1003; }); }, 1},
        {"a record not owned still counts as one", 1003, 1005, [](qoTables& t) { t.GetUnit(1003)->IsHave = false; },
         -1},
        // Group 100's row for level 1 asks 50 pieces; there is none for level 3.
        {"ready at level 1 before not ready at level 3", 1001, 1003,
         [&](qoTables& t) {
             level(t, 1001, 1);
             t.GetUnit(1001)->piece = 50;
             level(t, 1003, 3);
         },
         -1},
        {"not ready (49 pieces) after a higher level", 1001, 1003,
         [&](qoTables& t) {
             level(t, 1001, 1);
             t.GetUnit(1001)->piece = 49;
             level(t, 1003, 3);
         },
         1},
        {"the higher level first", 1001, 1004, [&](qoTables& t) { level(t, 1001, 20); }, -1},
        {"same level: the higher rarity first", 1001, 1002,
         [&](qoTables& t) {
             level(t, 1001, 12);
             level(t, 1002, 12);
         },
         1},
        {"same level and rarity: the higher id first", 1001, 1003,
         [&](qoTables& t) {
             level(t, 1001, 12);
             level(t, 1003, 12);
         },
         1},
        {"both without records: by rarity", 1002, 1005,
         [](qoTables& t) { std::erase_if(t.Units, [](const auto& u) { return u->UnitID == 1002; }); }, -1},
        {"the same unit", 1004, 1004, [](qoTables&) {}, 0},
    };
    UnitDataBase::I().InitDataTable(UnitTableWith(UnitRow(1005, 1, 3)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        for (int32_t id : {1001, 1002, 1003, 1004}) {
            auto u = std::make_shared<qoDB::Unitinfo>();
            u->UnitID = id;
            u->Level = 11;
            t->Units.push_back(u);
        }
        c.setup(*t);
        const int32_t got = UIWaitingRoom_Unit::Compare(*UnitDataBase::GetUnitMetaData(c.left),
                                                        *UnitDataBase::GetUnitMetaData(c.right));
        EXPECT_EQ((got > 0) - (got < 0), c.sign);
    }
}

TEST_F(WaitingRoomTest, ListsEachRecordedUnitOnceInOrderAndLogsADuplicateRow) {
    // 1003 twice in the table; 1005 has no record; 1006 is known by its pieces only.
    UnitDataBase::I().InitDataTable(
        UnitTableWith(UnitRow(1003, 1, 3) + UnitRow(1005, 1, 5) + UnitRow(1006, 4, 3)));
    auto pieces = std::make_shared<qoDB::Unitinfo>();
    pieces->UnitID = 1006;
    pieces->IsHave = false;
    t->Units.push_back(pieces);
    Record(1002)->Level = 1;
    Record(1002)->piece = 60;  // ready to level
    UIWaitingRoom_Unit* u = Open();
    ASSERT_TRUE(u);
    EXPECT_EQ(Ids(*u), "1002 1004 1003 1001 1006 ");
    EXPECT_EQ(CountLogsWith("UnitWrong, ID1003"), 1);
    EXPECT_EQ(u->JobCounts(), (std::vector<int32_t>{5, 2, 1, 0, 0, 1}));
    // A card per unit, the not-owned one included.
    EXPECT_FALSE(u->scroller->Items().empty());
    EXPECT_TRUE(u->GetUnitListItem(1002));

    // A job tab keeps only its job, in the same order; "all" brings back everyone.
    // The tabs are on the screen and take taps.
    ASSERT_TRUE(engine::ui::UIDriver::Click(u->toggles[1]->gameObject()));
    EXPECT_EQ(u->SortJobType(), EUtil::UnitJobType::Warrior);
    EXPECT_EQ(Ids(*u), "1003 1001 ");
    EXPECT_EQ(CountLogsWith("UnitWrong, ID1003"), 2);
    u->OnClick_Sort_Archer();
    EXPECT_EQ(Ids(*u), "1006 ");
    u->OnClick_Sort_Wizard();
    EXPECT_EQ(Ids(*u), "");
    ASSERT_TRUE(engine::ui::UIDriver::Click(u->toggles[0]->gameObject()));
    EXPECT_EQ(Ids(*u), "1002 1004 1003 1001 1006 ");
    RunFrames(2);
    EXPECT_TRUE(u->GetUnitListItem(1006));
}

TEST_F(WaitingRoomTest, OpeningAndClosingLeavesTheRecordsAlone) {
    Record(1003)->IsHave = false;
    const std::string before = RecordsSnapshot();
    UIWaitingRoom_Unit* u = Open();
    ASSERT_TRUE(u);
    u->ReInitializeOnUnit(1001);
    UIWaitingRoom_Popup::SetActive(false);
    Frame();
    EXPECT_EQ(RecordsSnapshot(), before);
}

// A tutorial step names a unit of the roster: it points at that unit's card, and acting for it
// opens that unit's detail (the card's own press does nothing in the roster).
TEST_F(WaitingRoomTest, ATutorialStepPointsAtAUnitsCardAndOpensItsDetail) {
    using Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    UIWaitingRoom_Unit* u = Open();
    ASSERT_TRUE(u);
    engine::GameObject* card = TutorialFunc::GetAlarmTransform(AlarmPosition::UIWaitRoom_Unit, 1003);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card, u->GetUnitListItem(1003)->gameObject());
    TutorialFunc::GetAlarmPosition(AlarmPosition::UIWaitRoom_Unit, 1003);
    EXPECT_TRUE(TutorialFunc::posCheck);
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(AlarmPosition::UIWaitRoom_Unit, 9999), nullptr) << "not in the roster";

    TutorialFunc::AlarmClickNext(AlarmPosition::UIWaitRoom_Unit, 9999);
    Frame();
    EXPECT_FALSE(UIChInfoShowPopup::GetActive()) << "a unit the table does not know opens nothing";
    TutorialFunc::AlarmClickNext(AlarmPosition::UIWaitRoom_Unit, 1003);
    Frame();
    ASSERT_TRUE(UIChInfoShowPopup::GetActive());
    ASSERT_TRUE(UIChInfoShowPopup::GetInst()->SelectUnit());
    EXPECT_EQ(UIChInfoShowPopup::GetInst()->SelectUnit()->UnitData().ID, 1003);

    // With the roster closed the step neither finds the card nor opens anything.
    UIChInfoShowPopup::SetActive(false);
    UIWaitingRoom_Popup::SetActive(false);
    Frame();
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(AlarmPosition::UIWaitRoom_Unit, 1003), nullptr);
    TutorialFunc::AlarmClickNext(AlarmPosition::UIWaitRoom_Unit, 1003);
    Frame();
    EXPECT_FALSE(UIChInfoShowPopup::GetActive());
}

// The unit detail a step opened from the wait room: its level-up target opens the level-up
// panel, whose confirmation resolves only while that panel shows; the upgrade presentation's
// close.
TEST_F(WaitingRoomTest, TheDetailsLevelUpTargetsResolveAndTheConfirmationOnlyWithItsPanel) {
    using P = Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    ASSERT_TRUE(Open());
    TutorialFunc::AlarmClickNext(P::UIWaitRoom_Unit, 1003);
    Frame();
    UIChInfoShowPopup* detail = UIChInfoShowPopup::GetInst();
    ASSERT_TRUE(detail && UIChInfoShowPopup::GetActive());
    EXPECT_EQ(ExpectShownTarget(P::UIWaitRoom_UnitLevelUp), detail->uLevelupBtn.get());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UIWaitRoom_UnitLevelUp_Confirm, 0), nullptr) << "no panel yet";
    TutorialFunc::AlarmClickNext(P::UIWaitRoom_UnitLevelUp, 0);
    Frame();
    ASSERT_TRUE(detail->UnitInfoLevelUpCom && detail->UnitInfoLevelUpCom->gameObject()->activeInHierarchy());
    ExpectShownTarget(P::UIWaitRoom_UnitLevelUp_Confirm);

    // The story's upgrade presentation shows no target; its step closes it, and leaves the
    // elevation result alone.
    UICharUpgradeDirCom::SetActive(true);
    UIUpGradeCh_Direction::SetActive(true);
    Frame();
    ASSERT_TRUE(UIUpGradeCh_Direction::GetActive());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::ChUpgradeClose, 0), nullptr);
    TutorialFunc::AlarmClickNext(P::ChUpgradeClose, 0);
    Frame();
    EXPECT_FALSE(UIUpGradeCh_Direction::GetActive());
    EXPECT_TRUE(UICharUpgradeDirCom::GetActive());
    UICharUpgradeDirCom::SetActive(false);
}

}  // namespace

}  // namespace waiting_room_test
