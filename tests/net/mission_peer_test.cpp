// The daily, weekly and gem missions against the local game server (tests/peers/game/mission.js):
// what each collection and push changes in the player state, with the server's own checks of
// every payload and key spelling.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/MissionDataBase.h"
#include "net/ContentRequests.h"
#include "net/MissionRequests.h"
#include "net/NetTestSupport.h"
#include "net/SocketRequests.h"
#include "state/CustomEvents.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "support/LocalServersFixture.h"
#include "support/NodePeer.h"

namespace mission_peer_test {

namespace {

using namespace MissionRequests;
using MP = EUtil::MissionProcessType;

constexpr int64_t kUser = 700001;

SocketJSONObject::Ptr MissionTable() {
    const auto path = std::filesystem::path(TOV_PEERS_DIR) / "fixtures" / "tables" / "mission.json";
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return SocketJSONObject::Create(text.str());
}

class Switch {
public:
    Switch(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
    ~Switch() { unsetenv(name_); }

private:
    const char* name_;
};

std::shared_ptr<qoDB::MissionData> Mission(int32_t group, int32_t count, MP state) {
    auto m = std::make_shared<qoDB::MissionData>();
    m->groupId = group;
    m->missionCount = count;
    m->receiveReward = state;
    return m;
}

class MissionPeerTest : public WithLocalServers<NetTest> {
protected:
    void SetUp() override {
        WithLocalServers<NetTest>::SetUp();
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = kUser;
        t->Userinfo->ObjectID = kUser;
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 100, 0);
        MissionDataBase::Register();
        MissionDataBase::I().InitDataTable(MissionTable());
        // What the server holds for the player at the start of its run.
        t->DailyMission = {Mission(100, 10, MP::complete), Mission(106, 4, MP::complete), Mission(104, 1, MP::process)};
        t->WeeklyMission = {Mission(101, 3, MP::complete)};
        t->GemDailyMission = {Mission(106, 1, MP::complete)};
        t->GemMonthlyMission = {Mission(107, 9, MP::complete)};
        qoDB::StateLinks::hooks().setMissionReddot = [this](bool on) { missionBadge.push_back(on); };
        qoDB::StateLinks::hooks().setGemMissionReddot = [this](bool on) { gemBadge.push_back(on); };
        SocketRequestHooks::Get().openStoreResultItems = [this](const SocketRequestHooks::Items& items,
                                                                std::shared_ptr<CustomEvent>) {
            resultPopups.push_back(items.size());
        };
        BattleContentHooks::Get().isOpen = [](std::string_view screen) { return screen == "UIAllmissionPopup"; };
        BattleContentHooks::Get().screen = [this](std::string_view call, const SocketJSONObject::Ptr&) {
            screens.emplace_back(call);
        };
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        qoDB::StateLinks::hooks().setMissionReddot = nullptr;
        qoDB::StateLinks::hooks().setGemMissionReddot = nullptr;
        MissionDataBase::ResetInstanceForTests();
        WithLocalServers<NetTest>::TearDown();
        qoDB::mgr::ResetForTests();
    }

    int Reported(std::string_view ev) const {
        int n = 0;
        for (const auto& e : servers->Events())
            if (e.ev == ev) ++n;
        return n;
    }
    bool Replied(int n) {
        return PumpUntil([&] { return Reported("missionReward") + Reported("refused") >= n; }) &&
               PumpUntil([&] { return static_cast<int>(resultPopups.size()) + Reported("refused") >= n; });
    }
    static MP StateOf(const qoTables::List<qoDB::MissionData>& list, int32_t group) {
        for (const auto& m : list)
            if (m && m->groupId == group) return m->receiveReward;
        return MP::none;
    }
    int64_t Gems() const { return t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem); }

    qoTables* t = nullptr;
    std::vector<bool> missionBadge, gemBadge;
    std::vector<size_t> resultPopups;
    std::vector<std::string> screens;
};

// Two groups in one collect-all: both are marked collected, the day's points are the second
// element's, the guide quest's category and day come with the daily reply, the rewards are paid
// and shown, and the open mission screen is redrawn.
TEST_F(MissionPeerTest, ADailyCollectAllOverTwoGroupsMarksBothAndKeepsTheLastPoints) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendDailyMissionAllReward(*manager, {100, 106});
    ASSERT_TRUE(Replied(1));
    EXPECT_EQ(StateOf(t->DailyMission, 100), MP::received);
    EXPECT_EQ(StateOf(t->DailyMission, 106), MP::received);
    EXPECT_EQ(StateOf(t->DailyMission, 104), MP::process);
    EXPECT_EQ(t->Userinfo->DayMissionPoint, 10);
    EXPECT_EQ(t->GuideMissionCategory, 2);
    EXPECT_EQ(t->GuideMissionDays, 3);
    EXPECT_EQ(Gems(), 120);
    EXPECT_EQ(resultPopups, std::vector<size_t>{1});
    ASSERT_FALSE(missionBadge.empty());
    EXPECT_TRUE(missionBadge.back());  // the weekly mission is still ready
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "UIAllmissionPopup.SetData"), 1);

    // The weekly collect-all reads no guide fields; one not ready is refused and changes nothing.
    t->GuideMissionCategory = 0;
    SendWeeklyMissionAllReward(*manager, {101});
    ASSERT_TRUE(Replied(2));
    EXPECT_EQ(StateOf(t->WeeklyMission, 101), MP::received);
    EXPECT_EQ(t->Userinfo->WeekMissionPoint, 7);
    EXPECT_EQ(t->GuideMissionCategory, 0);
    EXPECT_FALSE(missionBadge.back());
    SendDailyMissionAllReward(*manager, {104});
    ASSERT_TRUE(Replied(3));
    EXPECT_EQ(Reported("refused"), 1);
    EXPECT_EQ(StateOf(t->DailyMission, 104), MP::process);
    EXPECT_EQ(Gems(), 130);
}

// The first collection of a point milestone appends its record as collected (its badge stays
// off); the progress the server pushes right after the answer merges into the daily list.
TEST_F(MissionPeerTest, TheFirstPointMilestoneAppendsACollectedRecordAndAPushedProgressMerges) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendDailyMissionAllReward(*manager, {100, 106});
    ASSERT_TRUE(Replied(1));
    SendDailyMissionPointReward(*manager, 9001);
    ASSERT_TRUE(Replied(2));
    ASSERT_EQ(Reported("refused"), 0);
    const auto milestone = t->FindMission(EUtil::MissionType::Daily, 9001);
    ASSERT_TRUE(milestone);
    EXPECT_EQ(milestone->missionCount, 0);
    EXPECT_EQ(milestone->receiveReward, MP::received);
    EXPECT_EQ(t->DailyMission.size(), 4u);
    ASSERT_TRUE(PumpUntil([&] { return StateOf(t->DailyMission, 104) == MP::complete; })) << "no progress push";
    EXPECT_EQ(t->FindMission(EUtil::MissionType::Daily, 104)->missionCount, 3);
    EXPECT_TRUE(missionBadge.back());
    // Taken once: a second request is refused, nothing appended.
    SendDailyMissionPointReward(*manager, 9001);
    ASSERT_TRUE(Replied(3));
    EXPECT_EQ(t->DailyMission.size(), 4u);
}

// Gem missions by their table period: a monthly group marks the monthly record; the collect-all
// reads the reply's own id list. A single daily collection followed by the day's reset empties
// the daily list and its points and puts the gem daily records back in progress.
TEST_F(MissionPeerTest, GemCollectionsMarkTheirPeriodsListAndTheDailyResetRestartsTheDay) {
    Switch reset("TOV_MISSION_PUSH_RESET", "1");
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendGemMissionReward(*manager, 107);
    ASSERT_TRUE(Replied(1));
    EXPECT_EQ(StateOf(t->GemMonthlyMission, 107), MP::received);
    EXPECT_EQ(StateOf(t->GemDailyMission, 106), MP::complete);
    EXPECT_TRUE(gemBadge.back());
    SendGemMissionAllReward(*manager, {106});
    ASSERT_TRUE(Replied(2));
    EXPECT_EQ(StateOf(t->GemDailyMission, 106), MP::received);
    EXPECT_FALSE(gemBadge.back());

    const auto resetBefore = MissionDataBase::I().dailyMissionReset;
    SendDailyMissionReward(*manager, 100);
    ASSERT_TRUE(Replied(3));
    ASSERT_TRUE(PumpUntil([&] { return t->DailyMission.empty(); })) << "no reset push";
    EXPECT_EQ(t->Userinfo->DayMissionPoint, 0);
    ASSERT_EQ(t->GemDailyMission.size(), 1u);
    EXPECT_EQ(t->GemDailyMission[0]->receiveReward, MP::process);
    EXPECT_EQ(t->GemDailyMission[0]->missionCount, 0);
    EXPECT_EQ(t->GemMonthlyMission[0]->receiveReward, MP::received);
    EXPECT_EQ(MissionDataBase::I().dailyMissionReset, resetBefore);  // "null" keeps the date
}

// Achievements: the record takes the step the reply names (3), not the one asked for (2); the
// collect-all asks for step 1 of a group without a record. Guide: a reply without the guide
// category and day keeps them; the collect-all's header moves them.
TEST_F(MissionPeerTest, AchievementStepsComeFromTheReplyAndGuideHeadersOnlyWhenSent) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    auto a = Mission(200, 40, MP::complete);
    a->rewardSep = 1;
    t->AchievementMission = {a};
    SendAchievementMissionReward(*manager, 200, 2);
    ASSERT_TRUE(Replied(1));
    EXPECT_EQ(a->rewardSep, 3);
    EXPECT_EQ(a->receiveReward, MP::received);
    SendAchievementAllReward(*manager, {201});  // no record: step 1 is asked for
    ASSERT_TRUE(Replied(2));
    EXPECT_EQ(Reported("refused"), 0);
    EXPECT_EQ(t->AchievementMission.size(), 1u);  // a reply for a group without a record marks nothing

    t->GuideMissionCategory = 1;
    t->GuideMissionDays = 1;
    t->GuideMission = {Mission(102, 1, MP::complete), Mission(103, 0, MP::process)};
    SendGuideMissionReward(*manager, 102);
    ASSERT_TRUE(Replied(3));
    EXPECT_EQ(StateOf(t->GuideMission, 102), MP::received);
    EXPECT_EQ(t->GuideMissionCategory, 1);
    EXPECT_EQ(t->GuideMissionDays, 1);
    SendGuideMissionRewardAll(*manager, {103});  // not ready: refused, nothing changes
    ASSERT_TRUE(Replied(4));
    EXPECT_EQ(Reported("refused"), 1);
    EXPECT_EQ(StateOf(t->GuideMission, 103), MP::process);
    EXPECT_EQ(Gems(), 130);
}

}  // namespace

}  // namespace mission_peer_test
