// The event list and the simple event kinds' replies over the event table fixture of the local
// servers: the payloads, the list's stage filter, the first-payment records and their red dot,
// the on-time record and claim, the mission claims with the events screen closed, the
// repeat-mission push, and the pushes that leave the spinner alone.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "data/DataTestSupport.h"
#include "data/EventDataBase.h"
#include "net/ContentRequests.h"
#include "net/EventRequests.h"
#include "net/PlayerNetTest.h"
#include "net/SocketRequests.h"
#include "state/EventRecords.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace event_requests_test {

namespace {

using namespace EventRequests;
using Status = qoDB::OnTimeEventInfo::EventOnTimeClient::ReceiveStatus;

class EventRequestsTest : public PlayerNetTest {
protected:
    void SetUp() override {
        PlayerNetTest::SetUp();
        // The fixture: 901 and 903 stage missions (group 901: two reached at stage 0, one never),
        // 902 hot time, 904 on time, 905 tower missions, 906 behind a far story stage.
        EventDataBase::ResetInstanceForTests();
        EventDataBase::Register();
        EventDataBase::I().InitDataTable(ReadTableFixture("event"));
        EventRequests::ResetForTests();
        RecordScreens();
        BattleContentHooks::Get().isOpen = [this](std::string_view screen) { return screen == "UIEvent" && eventOpen; };
    }
    void TearDown() override {
        EventRequests::ResetForTests();
        EventDataBase::ResetInstanceForTests();
        PlayerNetTest::TearDown();
    }
    void Recv(std::string_view ev, std::string_view json) { manager->Deliver(Reply(std::string(ev), json)); }
    bool Called(std::string_view prefix) const {
        for (const auto& s : screens)
            if (s.rfind(prefix, 0) == 0) return true;
        return false;
    }
    int SpinnerCalls() const {
        int n = 0;
        for (const auto& c : calls) n += c.rfind("loading:", 0) == 0;
        return n;
    }
    std::shared_ptr<qoDB::MissionEventInfo> Record(int32_t eventId, std::vector<int32_t> clear, int32_t floor = 0) {
        auto r = std::make_shared<qoDB::MissionEventInfo>(nullptr);
        r->EventID = eventId;
        r->ClearSeq = std::move(clear);
        r->TowerFloor = floor;
        if (!t->MissionEventInfos) t->MissionEventInfos.emplace();
        t->MissionEventInfos->push_back(r);
        return r;
    }

    bool eventOpen = false;
};

// Each request carries exactly its keys, as numbers, under its event's name; the list request an
// empty object.
TEST_F(EventRequestsTest, TheRequestsCarryTheirKeysOnly) {
    SendEventInfo(*manager, 901);
    SendFirstPaymentGet(*manager, 7);
    SendOnTimeGet(*manager, 904, 2);
    SendOnTimeRefresh(*manager, 904);
    SendGetMissionEvent(*manager, 901, 3);
    SendGetRepeatMissionReward(*manager, 12);
    EXPECT_EQ(KeptEmits(), (std::vector<std::string>{
                          "event:refresh {}", R"(event:firstPaymentGet {"eventId":7})", R"(event:onTimeGet {"eventId":904})",
                          R"(event:onTimeRefresh {"eventId":904})", R"(event:missionGet {"eventId":901,"seq":3})",
                          R"(repeatMission:reward {"seasonId":12})"}));
    EXPECT_EQ(State().SendEventInfo_OpenEventId, 901);
    EXPECT_EQ(State().OnTimeEventID, 904);
    EXPECT_EQ(State().OnTimeEventIndex, 2);
    t->Userinfo->PVPRoomIndex = 42;
    EXPECT_EQ(GetCommonSocketContent_Pax()->Print(), R"({"uid":0,"gid":42})");
}

// The list keeps the events whose story stage is cleared (an event without a table row stays),
// in reply order, and opens the screen with the event asked for.
TEST_F(EventRequestsTest, TheListKeepsTheUnlockedEventsAndOpensTheScreen) {
    t->Userinfo->clearNormalStoryPvEId = 1120063;
    SendEventInfo(*manager, 905);
    const char* ev = R"({"eventId":%d,"startDt":"2026-12-01T00:00:00","endDt":"2027-01-01T00:00:00",)"
                     R"("closeDt":"2027-01-02T00:00:00","leftDuration":100,"forever":0,"show":true})";
    std::string list;
    for (int id : {906, 3, 905, 77}) {
        char buf[256];
        std::snprintf(buf, sizeof buf, ev, id);
        list += (list.empty() ? "" : ",") + std::string(buf);
    }
    Recv("event:refresh", R"({"res":0,"data":{"mainEvents":[)" + list + "]}}");
    ASSERT_TRUE(t->CacheEvents);
    std::vector<int32_t> ids;
    for (const auto& e : *t->CacheEvents) ids.push_back(e->EventID);
    // 906 needs a later stage; 3 needs exactly the one cleared; 77 has no row.
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 905, 77}));
    EXPECT_TRUE(Called(R"(UIEvent.InitUI {"openEventId":905})"));
    EXPECT_TRUE(Called("UIHud_Lobby.SetEventReddot"));

    // A list whose every event needs a later stage still opens the screen, empty.
    t->Userinfo->clearNormalStoryPvEId = 0;
    screens.clear();
    std::string later = ev;
    later.replace(later.find("%d"), 2, "906");
    Recv("event:refresh", R"({"res":0,"data":{"mainEvents":[)" + later + "]}}");
    EXPECT_TRUE(t->CacheEvents->empty());
    EXPECT_TRUE(Called("UIEvent.InitUI"));
}

// The first-payment push appends (never replaces) and re-evaluates the red dot; a push without a
// record only re-evaluates. The claim updates every entry of its event and drops the dot when
// none can receive any more.
TEST_F(EventRequestsTest, FirstPaymentPushesAppendAndTheClaimUpdatesEveryEntryOfItsEvent) {
    auto& notify = NotifyManager::Current();
    Recv("event:firstPaymentNfy", R"({"res":0,"data":{}})");
    EXPECT_FALSE(t->userEventFirstPaymentForClientInfo);
    ASSERT_FALSE(notify.deleted.empty());
    EXPECT_EQ(notify.deleted.back().con, Notify::NotiDeleteCondition::LobbyEvent_FirstPayment_GetReward);
    EXPECT_TRUE(Called("UIHud_Lobby.ShowNotify"));

    const char* push = R"({"res":0,"data":{"firstPaymentUser":{"eventId":31,"attendanceSeq":0,"canReceive":true}}})";
    Recv("event:firstPaymentNfy", push);
    Recv("event:firstPaymentNfy", push);
    ASSERT_TRUE(t->userEventFirstPaymentForClientInfo);
    EXPECT_EQ(t->userEventFirstPaymentForClientInfo->size(), 2u);
    EXPECT_TRUE(notify.IsRaised(Notify::NotiShowCondition::LobbyEvent_FirstPaymentRewardCheck, 0));
    EXPECT_TRUE(Called("UIHud_Lobby.SetFirstPaymentBtnCheck"));
    EXPECT_EQ(SpinnerCalls(), 0) << "a push touched the spinner";

    eventOpen = true;
    screens.clear();
    const size_t deletes = notify.deleted.size();
    Recv("event:firstPaymentGet",
         R"({"res":0,"data":{"eventId":31,"attendanceSeq":1,"items":[{"id":0,"itemId":1,"itemType":1,"freeAmount":10,"paidAmount":0,"groupId":0,"isHotevent":false}]}})");
    for (const auto& e : *t->userEventFirstPaymentForClientInfo) {
        EXPECT_EQ(e->attendanceSeq, 1);
        EXPECT_FALSE(e->canReceive);
    }
    bool dropped = false;
    for (size_t i = deletes; i < notify.deleted.size(); ++i)
        dropped = dropped || notify.deleted[i].con == Notify::NotiDeleteCondition::LobbyEvent_FirstPayment_GetReward;
    EXPECT_TRUE(dropped) << "the first-payment dot stayed";
    EXPECT_TRUE(Called(R"(UIEvent.SetNoticeCheck {"eventId":31,"on":false})"));
    EXPECT_TRUE(Called("UIEvent.SetFirstPaymentGetReward"));
    EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), 10);
}

// The lobby reply's first-payment list goes through the red-dot rule.
TEST_F(EventRequestsTest, TheLobbyReplysFirstPaymentListRunsTheRedDotRule) {
    // An old entry goes: the list is replaced, not added to.
    t->userEventFirstPaymentForClientInfo.emplace();
    const SocketJSONObject old(R"({"eventId":4,"attendanceSeq":0,"canReceive":false})");
    t->userEventFirstPaymentForClientInfo->push_back(std::make_shared<qoDB::UserEventFirstPaymentForClientInfo>(old));
    const SocketJSONObject entry(R"({"eventId":5,"attendanceSeq":0,"canReceive":true})");
    const std::vector<std::shared_ptr<qoDB::UserEventFirstPaymentForClientInfo>> users{
        std::make_shared<qoDB::UserEventFirstPaymentForClientInfo>(entry)};
    EventRequests::SetFirstPaymentUser(nullptr);
    ASSERT_EQ(t->userEventFirstPaymentForClientInfo->size(), 1u) << "no list: nothing changes";
    EventRequests::SetFirstPaymentUser(&users);
    ASSERT_EQ(t->userEventFirstPaymentForClientInfo->size(), 1u);
    EXPECT_EQ(t->userEventFirstPaymentForClientInfo->front()->eventId, 5);
    EXPECT_TRUE(NotifyManager::Current().IsRaised(Notify::NotiShowCondition::LobbyEvent_FirstPaymentRewardCheck, 0));
    // Without the HUD refresh: the lobby reply redraws the HUD itself.
    EXPECT_FALSE(Called("UIHud_Lobby.SetFirstPaymentBtnCheck"));
    // The lobby reply itself: its list replaces the kept one.
    Recv("lobby:setlobby",
         R"({"res":0,"data":{"firstPaymentUser":[{"eventId":6,"attendanceSeq":1,"canReceive":false}]}})");
    ASSERT_EQ(t->userEventFirstPaymentForClientInfo->size(), 1u);
    EXPECT_EQ(t->userEventFirstPaymentForClientInfo->front()->eventId, 6);
}

// The on-time refresh takes the first record of a non-empty array and keeps the previous one for
// "null", an empty array or none; the claim marks the remembered slot received and the cached
// event's dot follows the slots still open.
TEST_F(EventRequestsTest, OnTimeRefreshAndClaim) {
    const char* slots = R"({"eventId":904,"start":"2026-12-01T00:00:00","end":"2027-01-01T00:00:00","leftDuration":9,)"
                        R"("forever":0,"lastReceive":"2026-12-01T00:00:00","timeInfo":[)"
                        R"({"start":"2026-12-28T08:00:00","end":"2026-12-28T09:00:00","rewardGroupId":7001,"status":1},)"
                        R"({"start":"2026-12-28T12:00:00","end":"2026-12-28T13:00:00","rewardGroupId":7001,"status":1}]})";
    Recv("event:onTimeRefresh", std::string(R"({"res":0,"data":{"onTimeEvent":[)") + slots +
                                    R"(,{"eventId":999,"start":"2026-12-01T00:00:00","end":"2027-01-01T00:00:00","timeInfo":[]}]}})");
    ASSERT_TRUE(t->OnTimeInfo);
    EXPECT_EQ(t->OnTimeInfo->EventID, 904);
    const auto kept = t->OnTimeInfo;
    for (const char* data : {R"({"onTimeEvent":"null"})", R"({"onTimeEvent":[]})", R"({})"}) {
        SCOPED_TRACE(data);
        Recv("event:onTimeRefresh", std::string(R"({"res":0,"data":)") + data + "}");
        EXPECT_EQ(t->OnTimeInfo, kept);
    }

    auto cached = std::make_shared<qoDB::EventInfo>();
    cached->EventID = 904;
    t->CacheEvents.emplace();
    t->CacheEvents->push_back(cached);
    eventOpen = true;
    SendOnTimeGet(*manager, 904, 1);
    Recv("event:onTimeGet", R"({"res":0,"data":{"items":[{"itemId":1,"type":1,"freeAmount":50,"paidAmount":0}]}})");
    EXPECT_EQ(t->OnTimeInfo->TimeInfos[1]->Status, Status::Received);
    EXPECT_EQ(t->OnTimeInfo->TimeInfos[0]->Status, Status::Able);
    EXPECT_TRUE(cached->isNotice) << "slot 0 is still open";
    SendOnTimeGet(*manager, 904, 0);
    Recv("event:onTimeGet", R"({"res":0,"data":{"items":[]}})");
    EXPECT_FALSE(cached->isNotice);
    EXPECT_TRUE(Called(R"(UIEvent.SetNoticeCheck {"eventId":904,"on":false})"));
    EXPECT_TRUE(Called("UIEvent.SetOnTimeEvent"));
    EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), 50);

    // A claim index past the slots changes no slot and breaks nothing.
    SendOnTimeGet(*manager, 904, 7);
    Recv("event:onTimeGet", R"({"res":0,"data":{"items":[]}})");
    EXPECT_EQ(t->OnTimeInfo->TimeInfos[1]->Status, Status::Received);
}

// A mission claim is the player's whether the events screen is open or not: the seq is recorded
// once, the reward applied; only the screen's redraw and red dot wait for the open screen.
TEST_F(EventRequestsTest, AMissionClaimIsRecordedOnceEvenWithTheScreenClosed) {
    auto stage = Record(901, {});
    const char* reply = R"({"res":0,"data":{"eventId":901,"seq":1,"items":[{"itemId":1,"type":1,"freeAmount":100,"paidAmount":0}]}})";
    Recv("event:missionGet", reply);
    EXPECT_EQ(stage->ClearSeq, std::vector<int32_t>{1});
    EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), 100);
    EXPECT_FALSE(Called("UIEvent."));
    // The same reply again (a resent claim) records nothing twice.
    Recv("event:missionGet", reply);
    EXPECT_EQ(stage->ClearSeq, std::vector<int32_t>{1});

    // Open: the row's dot follows what is left (mission 2 is reached at stage 0).
    eventOpen = true;
    Recv("event:missionGet", R"({"res":0,"data":{"eventId":901,"seq":2,"items":[]}})");
    EXPECT_EQ(stage->ClearSeq, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(Called(R"(UIEvent.SetNoticeCheck {"eventId":901,"on":false})"));
    EXPECT_TRUE(Called("UIEvent.SetTowerissionEvent"));
    EXPECT_TRUE(Called("UIEvent.SetStageMissionEvent"));

    // A refused claim changes nothing.
    screens.clear();
    Recv("event:missionGet", R"({"res":6002,"data":{"eventId":901,"seq":3}})");
    EXPECT_EQ(stage->ClearSeq, (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(Called("UIEvent."));
}

// The mission rule: stage missions count the cleared story stage, tower missions the monster of
// the floor below the player's (none: 0); claimed missions do not count.
TEST_F(EventRequestsTest, TheMissionRuleCountsTheKindsProgress) {
    auto stage = Record(901, {});
    auto tower = Record(905, {}, 1);
    struct Case {
        int32_t eventId;
        std::vector<int32_t> clear;
        int32_t cleared;
        bool claimable;
    };
    const Case cases[] = {
        {901, {}, 0, true},         // two missions at 0
        {901, {1}, 0, true},        // the second one left
        {901, {1, 2}, 0, false},    // the third needs a stage far ahead
        {905, {}, 0, true},         // no tower row 0: progress 0, its one mission needs 0
        {905, {1}, 0, false},
        {777, {}, 0, false},        // no record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventId);
        (c.eventId == 905 ? tower : stage)->ClearSeq = c.clear;
        t->Userinfo->clearNormalStoryPvEId = c.cleared;
        bool known = true;
        EXPECT_EQ(MissionEventClaimable(*t, c.eventId, &known), c.claimable);
        EXPECT_EQ(known, c.eventId != 777);
    }
}

// The repeat-mission push updates the season it names and nothing else; the pushes never touch
// the spinner, even with a request pending, and a refused push applies nothing.
TEST_F(EventRequestsTest, PushesLeaveTheSpinnerAndUnknownSeasonsAlone) {
    t->RepeatMissionEventInfos.emplace();
    auto season = std::make_shared<qoDB::RepeatMIssionEventInfo>(nullptr);
    season->seasonId = 3;
    t->RepeatMissionEventInfos->push_back(season);
    SendGetMissionEvent(*manager, 901, 1);  // pending: the spinner is up
    const int before = SpinnerCalls();
    Recv("repeatMission:updateNfy", R"({"res":0,"data":{"seasonId":4,"missionCount":9,"receiveSeq":1}})");
    EXPECT_EQ(season->missionCount, 0);
    EXPECT_FALSE(Called("UIHud_Lobby.SetEventReddot"));
    Recv("repeatMission:updateNfy", R"({"res":0,"data":{"seasonId":3,"missionCount":9,"receiveSeq":1}})");
    EXPECT_EQ(season->missionCount, 9);
    EXPECT_EQ(season->receiveSeq, 1);
    EXPECT_TRUE(Called("UIHud_Lobby.SetEventReddot"));
    Recv("repeatMission:updateNfy", R"({"res":5,"data":{"seasonId":3,"missionCount":1,"receiveSeq":0}})");
    EXPECT_EQ(season->missionCount, 9);
    Recv("event:firstPaymentNfy", R"({"res":7})");
    EXPECT_EQ(SpinnerCalls(), before) << "a push touched the spinner";

    // The claim reply copies the season's record and redraws the open screen.
    eventOpen = true;
    Recv("repeatMission:reward",
         R"({"res":0,"data":{"mission":{"eventId":1,"seasonId":3,"missionCount":10,"receiveSeq":2},"reward":[]}})");
    EXPECT_EQ(season->missionCount, 10);
    EXPECT_EQ(season->receiveSeq, 2);
    EXPECT_TRUE(Called("UIEvent.RepeatMissionRefresh"));
}

}  // namespace

}  // namespace event_requests_test
