// The mission screen: each row's state from the player's record and the table, the display
// order, the buttons a state shows, the achievement targets (cumulative and repeating), the
// reward boxes of the points gauge, and the tab toggles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../lobby/LobbyTestSupport.h"
#include "data/MissionDataBase.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/UIBuyGem_Popup.h"
#include "state/PassAttendanceRecords.h"

namespace mission_screen_test {

namespace {

using MT = EUtil::MissionType;
using MP = EUtil::MissionProcessType;

std::shared_ptr<qoDB::MissionData> Record(int32_t group, int32_t count, MP state, int32_t seq = 0) {
    auto m = std::make_shared<qoDB::MissionData>();
    m->groupId = group;
    m->missionCount = count;
    m->receiveReward = state;
    m->rewardSep = seq;
    return m;
}

std::string MissionRow(int type, int group, int contents = 1, int uiCategory = 0) {
    return R"({"type":)" + std::to_string(type) + R"(,"uiCategory":)" + std::to_string(uiCategory) +
           R"(,"dayCategory":0,"guideCategory":0,"missionGroupid":)" + std::to_string(group) + R"(,"contents":)" +
           std::to_string(contents) + R"(,"eventId":0,"startDate":"","endDate":"","targetUi":"","targetValue":""})";
}
std::string StepRow(int group, int category, int seq, int count, int param = 0) {
    return R"({"groupid":)" + std::to_string(group) + R"(,"id":1,"category":)" + std::to_string(category) +
           R"(,"seq":)" + std::to_string(seq) + R"(,"param":")" + std::to_string(param) + R"(","count":)" +
           std::to_string(count) + R"(,"rewardGroupId":8001,"titleId":"MG_T","descId":"MG_D"})";
}
std::string Join(const std::vector<std::string>& rows) {
    std::string s;
    for (const auto& r : rows) s += (s.empty() ? "" : ",") + r;
    return s;
}

class MissionScreenTest : public LobbyTest {
protected:
    void Load(const std::vector<std::string>& missions, const std::vector<std::string>& steps) {
        MissionDataBase::ResetInstanceForTests();
        MissionDataBase::I().InitDataTable(
            SocketJSONObject::Create(R"({"mission":[)" + Join(missions) + R"(],"missionGroup":[)" + Join(steps) + "]}"));
    }
    void TearDown() override {
        if (UIAllmissionPopup* p = UIAllmissionPopup::GetInst()) engine::Object::DestroyImmediate(p->gameObject());
        if (UIBuyGem_Popup* p = UIBuyGem_Popup::GetInst()) engine::Object::DestroyImmediate(p->gameObject());
        MissionDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    static std::vector<int32_t> Groups(const std::vector<MissionDataInfo>& rows) {
        std::vector<int32_t> g;
        for (const auto& r : rows) g.push_back(r.mData->missionGroupid);
        return g;
    }
};

TEST_F(MissionScreenTest, DailyRowsTakeTheirStateFromTheRecordAndSortLockedLastThenByStateAndRatio) {
    // Group 7 is the points box, group 8 a gem mission; group 6 is of no content (locked).
    Load({MissionRow(1, 1), MissionRow(1, 2), MissionRow(1, 3), MissionRow(1, 4), MissionRow(1, 5), MissionRow(1, 6, 1000),
          MissionRow(1, 7), MissionRow(1, 8, 1, 2), MissionRow(1, 9)},
         {StepRow(1, 7, 0, 10), StepRow(2, 7, 0, 10), StepRow(3, 7, 0, 10), StepRow(4, 7, 0, 10), StepRow(5, 7, 0, 10),
          StepRow(6, 7, 0, 10), StepRow(7, 16, 0, 50), StepRow(8, 7, 0, 10), StepRow(9, 7, 0, 10)});
    t->DailyMission = {Record(2, 5, MP::process), Record(3, 10, MP::process), Record(4, 0, MP::complete),
                       Record(5, 20, MP::received), Record(6, 10, MP::complete), Record(9, 5, MP::process)};
    t->Userinfo->DayMissionPoint = 60;

    UIAllmissionPopup::Open();
    UIAllmissionPopup* p = UIAllmissionPopup::GetInst();
    ASSERT_TRUE(p);
    // Claimable by ratio (3 reached its target while the record said in progress; 4 keeps the
    // server's state), then in progress by ratio with equal ratios in table order, then received;
    // the locked row last whatever its state.
    EXPECT_EQ(Groups(p->Shown()), (std::vector<int32_t>{3, 4, 2, 9, 1, 5, 6}));
    const struct {
        size_t row;
        const char* button;
        float per;
    } cases[] = {{0, "claim", 1.0f}, {1, "claim", 0.0f}, {2, "go", 0.5f}, {4, "go", 0.0f}, {5, "disabled", 2.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(p->Rows()[c.row]->ShownButton(), c.button) << "row " << c.row;
        EXPECT_FLOAT_EQ(p->Shown()[c.row].Per, c.per) << "row " << c.row;
    }
    EXPECT_TRUE(p->Rows()[5]->gComplete->activeSelf());  // the received mark
    EXPECT_TRUE(p->Rows()[6]->gLock->activeSelf());
    EXPECT_FALSE(p->Rows()[6]->gMain->activeSelf());
    EXPECT_TRUE(p->Btn_AllReward->activeSelf());
    EXPECT_FALSE(p->Btn_DisAllReward->activeSelf());

    // One box: the first layout, its box lit since the points reach its threshold.
    ASSERT_EQ(Groups(p->Boxes()), (std::vector<int32_t>{7}));
    EXPECT_TRUE(p->gRewardBox[0]->activeSelf());
    for (size_t i = 1; i < p->gRewardBox.size(); ++i) EXPECT_FALSE(p->gRewardBox[i]->activeSelf());
    auto* box = p->gRewardBox[0]->transform()->Find("r_0")->gameObject()->GetComponent<UIListItem_missionReward>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->nPoint, 50);
    EXPECT_EQ(box->nGroupId, 7);
    EXPECT_TRUE(box->notice->activeSelf());

    // Toggling the showing tab does not rebuild; the weekly tab (no rows, no boxes) does.
    const int32_t builds = p->Builds();
    engine::GameObject* tabs = p->transform()->Find("Tabs")->gameObject();
    p->OnToogle_Click(tabs->transform()->Find("Toggle_Day")->gameObject());
    EXPECT_EQ(p->Builds(), builds);
    p->OnToogle_Click(tabs->transform()->Find("Toggle_Weekly")->gameObject());
    EXPECT_EQ(p->Builds(), builds + 1);
    EXPECT_TRUE(p->Shown().empty());
    EXPECT_FALSE(p->Btn_AllReward->activeSelf());  // nothing to collect: the disabled twin
    EXPECT_TRUE(p->Btn_DisAllReward->activeSelf());
    for (const auto& layout : p->gRewardBox) EXPECT_FALSE(layout->activeSelf());
}

TEST_F(MissionScreenTest, AchievementTargetsAreCumulativeRepeatAndEndWithTheLastStep) {
    // 20: steps 10 and 20 and a repeating 5; 21: steps 10 and 20 only; 22: a tower floor;
    // 23: no step rows (a table fault: not shown).
    Load({MissionRow(3, 20), MissionRow(3, 21), MissionRow(3, 22), MissionRow(3, 23), MissionRow(3, 24)},
         {StepRow(20, 7, 0, 10), StepRow(20, 7, 1, 20), StepRow(20, 7, -1, 5), StepRow(21, 7, 0, 10), StepRow(21, 7, 1, 20),
          StepRow(22, 40, 0, 1, 5), StepRow(24, 7, 0, 10), StepRow(24, 7, 1, 20)});
    t->AchievementMission = {Record(20, 34, MP::process, 2), Record(21, 30, MP::process, 2), Record(22, 0, MP::process, 0),
                             Record(24, 30, MP::process, 1)};
    t->Userinfo->LastTowerFloor = 5;  // equal to the floor asked: not yet reached

    UIAllmissionPopup::Open();
    UIAllmissionPopup* p = UIAllmissionPopup::GetInst();
    ASSERT_TRUE(p);
    p->SetData(MT::Achievement);
    EXPECT_FALSE(p->gAllMissionInfo->activeSelf());
    EXPECT_FALSE(p->gTime->activeSelf());
    auto find = [&](int32_t group) -> size_t {
        for (size_t i = 0; i < p->Shown().size(); ++i)
            if (p->Shown()[i].mData->missionGroupid == group) return i;
        return SIZE_MAX;
    };
    EXPECT_EQ(find(23), SIZE_MAX);
    const struct {
        int32_t group, target;
        MP state;
        const char* button;
    } cases[] = {
        {20, 35, MP::process, "disabled"},   // 30 + (2 - 3 + 2) x 5
        {21, 30, MP::received, "disabled"},  // past the last fixed step
        {22, 1, MP::process, "disabled"},
        {24, 30, MP::complete, "claim"},     // 10 + 20 reached
    };
    for (const auto& c : cases) {
        const size_t i = find(c.group);
        ASSERT_NE(i, SIZE_MAX) << c.group;
        EXPECT_EQ(p->Shown()[i].checkCount, c.target) << c.group;
        EXPECT_EQ(p->Shown()[i].mData->receiveReward, c.state) << c.group;
        EXPECT_EQ(p->Rows()[i]->ShownButton(), c.button) << c.group;
    }
    EXPECT_TRUE(p->Rows()[find(21)]->gComplete->activeSelf());
    EXPECT_EQ(p->Rows()[find(21)]->unabledBtnText->text(), "Txt_Button_NotDone");
    EXPECT_EQ(find(24), 0u);  // the claimable one leads
}

TEST_F(MissionScreenTest, WeeklyBoxesFillTheLayoutOfTheirNumberInTableOrderAndOnlyAReachedOneIdles) {
    // Three weekly point boxes among ordinary rows; 41 is received, 42 reached, 43 not yet.
    Load({MissionRow(2, 43), MissionRow(2, 40), MissionRow(2, 41), MissionRow(2, 42)},
         {StepRow(43, 17, 0, 30), StepRow(40, 7, 0, 10), StepRow(41, 17, 0, 10), StepRow(42, 17, 0, 20)});
    t->WeeklyMission = {Record(41, 10, MP::received)};
    t->Userinfo->WeekMissionPoint = 20;

    UIAllmissionPopup::Open();
    UIAllmissionPopup* p = UIAllmissionPopup::GetInst();
    ASSERT_TRUE(p);
    p->SetData(MT::Weekly);
    EXPECT_EQ(Groups(p->Shown()), (std::vector<int32_t>{40}));
    ASSERT_EQ(Groups(p->Boxes()), (std::vector<int32_t>{43, 41, 42}));
    for (size_t i = 0; i < p->gRewardBox.size(); ++i) EXPECT_EQ(p->gRewardBox[i]->activeSelf(), i == 2) << i;
    const struct {
        int32_t group;
        bool open, notice, idle;
    } cases[] = {{43, false, false, false}, {41, true, false, false}, {42, false, true, true}};
    for (size_t i = 0; i < 3; ++i) {
        auto* box = p->gRewardBox[2]->transform()->Find("r_" + std::to_string(i))->gameObject()->GetComponent<UIListItem_missionReward>();
        ASSERT_TRUE(box) << i;
        EXPECT_EQ(box->nGroupId, cases[i].group) << i;
        EXPECT_EQ(box->backgroundOpen->activeSelf(), cases[i].open) << i;
        EXPECT_EQ(box->notice->activeSelf(), cases[i].notice) << i;
        ASSERT_TRUE(box->boxopenAni) << i;
        EXPECT_EQ(box->boxopenAni->IsPlaying(UIListItem_missionReward::kIdleClip), cases[i].idle) << i;
    }
}

TEST_F(MissionScreenTest, AStoryAchievementsGaugeReadsTheClearedStageWhileItsButtonWaitsForTheNextOne) {
    // Category 27 asks for main story stage 105: cleared, but the next stage is the same id.
    Load({MissionRow(3, 50), MissionRow(3, 51)}, {StepRow(50, 27, 0, 1, 105), StepRow(51, 7, 0, 10)});
    t->AchievementMission = {Record(51, 1, MP::process, 0)};
    t->Userinfo->clearNormalStoryPvEId = 105;
    t->Userinfo->nextNormalStoryPvEId = 105;

    UIAllmissionPopup::Open();
    UIAllmissionPopup* p = UIAllmissionPopup::GetInst();
    ASSERT_TRUE(p);
    p->SetData(MT::Achievement);
    // Both in progress: the story row (no progress ratio) after the one a tenth done.
    ASSERT_EQ(Groups(p->Shown()), (std::vector<int32_t>{51, 50}));
    EXPECT_EQ(p->Shown()[1].mData->receiveReward, MP::process);
    EXPECT_EQ(p->Rows()[1]->uGaugeLabel->text(), "1/1");
    EXPECT_EQ(p->Rows()[1]->ShownButton(), "disabled");

    // Once the next stage is past it the row leads, claimable.
    t->Userinfo->nextNormalStoryPvEId = 106;
    p->SetData(MT::Achievement);
    ASSERT_EQ(Groups(p->Shown()), (std::vector<int32_t>{50, 51}));
    EXPECT_EQ(p->Rows()[0]->ShownButton(), "claim");
}

TEST_F(MissionScreenTest, GemMissionsFollowTheirRecordsAndOnlyCompleteRecordsEnableReceiveAll) {
    // Gem rows (uiCategory above 0) of the daily period; an ordinary daily row of group 30 is not
    // one of them. Group 34 has a zero target.
    Load({MissionRow(1, 30), MissionRow(1, 31, 1, 1), MissionRow(1, 32, 1, 1), MissionRow(1, 33, 1, 1), MissionRow(1, 34, 1, 1),
          MissionRow(8, 35, 1, 1)},
         {StepRow(30, 7, 0, 10), StepRow(31, 7, 0, 10), StepRow(32, 7, 0, 10), StepRow(33, 7, 0, 10), StepRow(34, 7, 0, 0),
          StepRow(35, 7, 0, 10)});
    t->GemDailyMission = {Record(31, 4, MP::process), Record(32, 10, MP::process), Record(33, 10, MP::received)};
    t->GemMonthlyMission = {Record(35, 10, MP::complete)};

    UIBuyGem_Popup::Open();
    UIBuyGem_Popup* p = UIBuyGem_Popup::GetInst();
    ASSERT_TRUE(p);
    // 32 reached its target (shown claimable), then in progress by ratio (34 has no record and a
    // zero target: no progress), then the received one.
    EXPECT_EQ(Groups(p->Shown()), (std::vector<int32_t>{32, 31, 34, 33}));
    auto shown = [](const UIListItem_BuyGem& row) {
        if (row.btn_Receive->activeSelf()) return std::string("receive");
        if (row.btn_ReceiveDis->activeSelf()) return std::string("disabled");
        if (row.btn_ReceiveComplete->activeSelf()) return std::string("received");
        return std::string();
    };
    const std::vector<std::string> buttons = {"receive", "disabled", "disabled", "received"};
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(shown(*p->Rows()[i]), buttons[i]) << i;
    EXPECT_EQ(p->Rows()[1]->uCnt->text(), "(4/10)");
    // No record in the complete state: receive-all stays disabled and the daily dot off.
    EXPECT_FALSE(p->Btn_AllReward->activeSelf());
    EXPECT_TRUE(p->Btn_DisAllReward->activeSelf());
    EXPECT_FALSE(p->dNoti->activeSelf());
    EXPECT_TRUE(p->mNoti->activeSelf());

    const int32_t builds = p->Builds();
    engine::GameObject* tabs = p->transform()->Find("Tabs")->gameObject();
    p->OnToogle_Click(tabs->transform()->Find("Toggle_Day")->gameObject());
    EXPECT_EQ(p->Builds(), builds);
    p->OnToogle_Click(tabs->transform()->Find("Toggle_Monthly")->gameObject());
    EXPECT_EQ(Groups(p->Shown()), (std::vector<int32_t>{35}));
    EXPECT_TRUE(p->Btn_AllReward->activeSelf());
}

}  // namespace

}  // namespace mission_screen_test
