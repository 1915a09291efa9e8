// The lobby snapshot: its lobby steps, the new-day rule, the first-payment rule, the scene change
// and malformed snapshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LocalSettingKeys.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "data/CollectionDataBase.h"
#include "data/DataTestSupport.h"
#include "net/NetTestSupport.h"
#include "state/EventManager.h"
#include "state/EventRecords.h"
#include "state/PassAttendanceRecords.h"
#include "state/RaidRankingRecords.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"

namespace lobby_snapshot_test {

namespace {

// Dereferences the result of TryCreate unchecked, so pass only dates that exist. The default hour
// of 10 leaves room for an earlier hour on the same day, which the day rule test uses.
base::DateTime At(int y, int m, int d, int hour = 10) {
    return *base::DateTime::TryCreate(y, m, d, hour);
}

// Feeds replies straight into RecvLobby and reads the outcome in three places: the player's tables
// behind RPro::LT(), the event queue, and the calls list that the hooks write to.
class LobbySnapshotTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The tables are cleared before InitMyData builds fresh ones. InitMyData has to run here
        // because User() dereferences Userinfo, which a reset alone does not provide.
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        queue = managers->AddComponent<EventManager>();
        // The hook reads the member on each call, so a test moves the clock by assigning to now,
        // even between two snapshots.
        qoDB::StateServices::hooks().localNow = [this] { return now; };
        auto& h = SocketManager::lobbyHooks();
        // The scene change and the analytics both append to one list, so a test can check their
        // order as well as their presence.
        h.gotoLobby = [this] { calls.push_back("gotoLobby"); };
        h.sendAnalytics = [this](const std::string& name) { calls.push_back("analytics:" + name); };
        // The player logged in today, a month ago.
        User().FirstLoginTime = At(2025, 3, 20);
        // Equal to now, so a plain snapshot does not count as a new day. The first login lies 16
        // days back, past the first week, so the guide step stays out of the queue too.
        User().LastLoginTIme = now;
    }
    void TearDown() override {
        qoDB::mgr::ResetForTests();
        NetTest::TearDown();
    }

    static qoDB::User& User() { return *RPro::LT()->Userinfo; }

    // Wraps the data object in a successful envelope: Lobby("{}") delivers {"res":0,"data":{}}.
    // Tests that need a broken envelope or a failure code must call RecvLobby themselves.
    void Lobby(std::string_view data) {
        manager->RecvLobby(
            Reply("lobby:setlobby", std::string(R"({"res":0,"data":)") + std::string(data) + "}"));
    }

    // Keeps the queue's order, so comparing the result with a vector checks the sequence of steps
    // and that nothing extra was queued.
    std::vector<CustomEventType> Queued() const {
        std::vector<CustomEventType> types;
        for (const auto& e : queue->totalEventList) types.push_back(e->Type);
        return types;
    }
    // Counts one type and ignores the rest, for tests where other steps in the queue do not
    // matter.
    int QueuedOf(CustomEventType type) const {
        int n = 0;
        for (const auto& e : queue->totalEventList) n += e->Type == type ? 1 : 0;
        return n;
    }

    // The window runs from 1 April to 1 May, so the offer is open on both days the tests use, 5
    // and 6 April.
    static std::string Offer(int id) {
        return R"({"eventId":)" + std::to_string(id) +
               R"(,"startDt":"2025-04-01 00:00:00","endDt":"2025-05-01 00:00:00","closeDt":"2025-05-01 00:00:00","show":true})";
    }

    base::DateTime now = At(2025, 4, 5);
    EventManager* queue = nullptr;
};

// The day changes when the calendar date does: 5 March and 5 April share only the day of the month.
TEST_F(LobbySnapshotTest, TheNewDayRuleComparesCalendarDates) {
    // The guide step needs a new day and a first login less than seven days back. From 30 March to
    // 5 April is six days, so the step is queued; from 29 March it is seven, so it is not. The
    // first case has a first login only four days old but no new day, and so gets no step.
    const struct {
        const char* name;
        base::DateTime lastLogin;
        base::DateTime firstLogin;
        bool newDay;
        bool guideStep;
    } cases[] = {
        {"same day, earlier hour", At(2025, 4, 5, 1), At(2025, 4, 1), false, false},
        {"same day of another month", At(2025, 3, 5), At(2025, 3, 1), true, false},
        {"same day of another year", At(2024, 4, 5), At(2025, 4, 1), true, true},
        {"yesterday, first week", At(2025, 4, 4), At(2025, 3, 30), true, true},
        {"yesterday, eighth day", At(2025, 4, 4), At(2025, 3, 29), true, false},
    };
    for (const auto& c : cases) {
        // The queue outlives the loop pass, so without this a guide step from one case would be
        // counted in the next.
        queue->totalEventList.clear();
        User().LastLoginTIme = c.lastLogin;
        User().FirstLoginTime = c.firstLogin;
        Lobby("{}");
        // The stamp itself shows whether the day changed: a new day sets it to now, otherwise the
        // old value stays. This works for the same-day case because its last login is at hour 1
        // while now is at hour 10.
        EXPECT_EQ(User().LastLoginTIme == now, c.newDay) << c.name;
        EXPECT_EQ(QueuedOf(CustomEventType::GuideQuest), c.guideStep ? 1 : 0) << c.name;
    }
}

// The collection badge counts the entries of every collection whose needed items the album holds
// and that the reply's cleared list does not: the fixture's entries need two units at level 10
// (seq 1), one unit at level 1 (seq 2) and nothing (seq 3).
TEST_F(LobbySnapshotTest, TheCollectionBadgeCountsTheEntriesThatCanBeCompleted) {
    CollectionDataBase::I().InitDataTable(ReadTableFixture("collection"));
    qoTables& t = *RPro::LT();
    t.ClearAlbumHistory();
    const struct {
        const char* name;
        const char* cleared;
        bool haveUnit;  // unit 1001 at level 1 in the album
        int32_t count;
    } cases[] = {
        {"the entry that needs nothing, uncleared", "[]", false, 1},
        {"everything that can be completed is cleared", R"([{"groupId":100,"seq":3}])", false, 0},
        {"a needed unit reached", R"([{"groupId":100,"seq":3}])", true, 1},
        {"both available, none cleared", "[]", true, 2},
        {"both cleared", R"([{"groupId":100,"seq":2},{"groupId":100,"seq":3}])", true, 0},
    };
    for (const auto& c : cases) {
        // The tables are shared by all cases, so a unit added for one case must be gone before a
        // case that expects an empty album.
        t.ClearAlbumHistory();
        // Level 1 satisfies seq 2 but not seq 1, which asks for level 10. The count therefore
        // never exceeds 2: seq 2 with this unit, and seq 3 without any.
        if (c.haveUnit)
            t.AddAlbumHistoryData(std::make_shared<qoDB::AlbumHistoryInfo>(1001, 1, 0, EUtil::ItemType::UnitPiece), false);
        // No case expects -1, so a match proves that the snapshot wrote the count, also where the
        // expected count is 0.
        t.CollectionClearCount = -1;
        Lobby(std::string(R"({"collection":)") + c.cleared + "}");
        EXPECT_EQ(t.CollectionClearCount, c.count) << c.name;
    }
    t.ClearAlbumHistory();
    // The collection table is a process-wide instance, so the fixture's rows would otherwise stay
    // loaded for the tests that follow.
    CollectionDataBase::ResetInstanceForTests();
}

TEST_F(LobbySnapshotTest, OneFirstPaymentPopupPerCalendarDay) {
    // Both offers are open. The popup is limited to one a day, but the list of offers is not: one
    // step is queued while both entries are stored.
    const std::string twoOffers = R"({"firstPayment":[)" + Offer(501) + "," + Offer(502) + "]}";
    Lobby(twoOffers);
    EXPECT_EQ(QueuedOf(CustomEventType::FirstPayment), 1);
    EXPECT_EQ(RPro::LT()->FirstPaymentEventInfo->size(), 2u);
    // The day is remembered in the local settings, as year, month and day without zero padding.
    // The second snapshot on 5 April finds it and queues nothing.
    EXPECT_EQ(CFunc::GetLocalMemoryString(LocalSettingKeys::FirstPayment), "2025,4,5");

    queue->totalEventList.clear();
    Lobby(twoOffers);
    EXPECT_EQ(QueuedOf(CustomEventType::FirstPayment), 0);

    // The next day one is queued again; an offer the player already takes part in never is.
    now = At(2025, 4, 6);
    queue->totalEventList.clear();
    // The only offer is 501, which the player already takes part in, so nothing is queued although
    // the day is new.
    Lobby(R"({"firstPaymentUser":[{"eventId":501,"attendanceSeq":1,"canReceive":false}],"firstPayment":[)" +
          Offer(501) + "]}");
    EXPECT_EQ(QueuedOf(CustomEventType::FirstPayment), 0);
    // Still 6 April. The snapshot before it queued no popup and so did not use up the day's one:
    // with 502 on offer, one is queued now.
    Lobby(twoOffers);
    ASSERT_EQ(QueuedOf(CustomEventType::FirstPayment), 1);
}

TEST_F(LobbySnapshotTest, TheSnapshotQueuesItsStepsAndGoesToTheLobby) {
    // Only id 4 has a row in the event table, which is what separates boards 4 and 5 below: both
    // are event boards with a popup, but only 4 is known to the table.
    qoDB::EventTables::hooks().eventData = [](int32_t id) -> std::optional<qoDB::EventDataRow> {
        if (id != 4) return std::nullopt;
        qoDB::EventDataRow row;
        row.ID = id;
        row.EventType = EUtil::EventDataType::Attendance28Day;
        return row;
    };
    // Boards 1, 2, 4 and 5 ask for a popup, which gives the four attendance steps; board 3 does
    // not. The null notice and the unknown currency key must not stop the rest from being read.
    // Mileage comes as a plain number, gem as a free and a paid part: 40 + 2 = 42.
    Lobby(R"({
        "attendance":[{"id":1,"title":"t","type":1,"starttime":0,"endtime":0,"lastday":7,"isend":0,"popUp":1},
                      {"id":2,"title":"t","type":1,"starttime":0,"endtime":0,"lastday":8,"isend":0,"popUp":1},
                      {"id":3,"title":"t","type":0,"starttime":0,"endtime":0,"lastday":3,"isend":0,"popUp":0},
                      {"id":4,"title":"t","type":0,"starttime":0,"endtime":0,"lastday":5,"isend":0,"popUp":1},
                      {"id":5,"title":"t","type":0,"starttime":0,"endtime":0,"lastday":6,"isend":0,"popUp":1}],
        "notice":[{"id":9,"title":"n","szdesc":"d","imgurl":"","target":"","startdtm":"2025-04-01 00:00:00",
                   "enddtm":"2025-05-01 00:00:00"}, null],
        "currencys":[{"mileage":300},{"unknown":1},{"gem":{"freeAmount":40,"paidAmount":2}}],
        "collectEventEndExchangeGold":{"gold":10},
        "alerts":[]})");
    using T = CustomEventType;
    EXPECT_EQ(Queued(), (std::vector<T>{T::Attendance, T::Attendance, T::Attendance, T::Attendance, T::Notice,
                                        T::Custom}));
    // Normal boards are kept; event boards are not, and report their day only with an
    // attendance row of the event table (board 5 has none: its popup still shows).
    EXPECT_EQ(RPro::LT()->userAttendanceEvents.size(), 2u);
    // Board 1 reports day 7 and board 4 day 5. Board 2 is on day 8, which SetLog does not send,
    // and board 5 is on day 6, a day SetLog would send, but it has no table row.
    EXPECT_EQ(CountCalls("analytics:"), 2);
    EXPECT_TRUE(Called("analytics:af_login_7"));
    EXPECT_TRUE(Called("analytics:af_login_5"));
    EXPECT_EQ(User().GetCurrencyTotalCount(EUtil::CurrencyType::Mileage), 300);
    EXPECT_EQ(User().GetCurrencyTotalCount(EUtil::CurrencyType::Gem), 42);
    ASSERT_NE(RPro::LT()->Alerts, nullptr);
    ASSERT_FALSE(calls.empty());
    // The scene change comes after the analytics calls. The list is asserted non-empty first
    // because back() on an empty vector is undefined.
    EXPECT_EQ(calls.back(), "gotoLobby");
}

// Event windows are server times taken to local time before they are compared with now.
TEST_F(LobbySnapshotTest, CollectEventsAndShopsKeepOnlyRunningWindowsAndTheFirstShopOfASeason) {
    // Subtracts the local offset, so that converting the result to local time gives now again,
    // whatever time zone the test runs in. With local time nine hours ahead, 10:00 becomes 01:00,
    // which converts back to 10:00.
    const base::DateTime serverNow = now - (CFunc::ToLocalTime(now) - now);
    auto text = [](base::DateTime t) { return "\"" + t.ToString("yyyy-MM-dd HH:mm:ss") + "\""; };
    // The list argument is the key of the season's empty array, since mission seasons and shop
    // seasons name it differently.
    auto season = [&](int id, base::DateTime start, base::DateTime end, const char* list) {
        return R"({"seasonId":)" + std::to_string(id) + R"(,"startDt":)" + text(start) + R"(,"endDt":)" +
               text(end) + R"(,"points":[],")" + list + R"(":[]})";
    };
    const base::TimeSpan minute = base::TimeSpan::FromMinutes(1);
    const base::TimeSpan day = base::TimeSpan::FromDays(1);
    // Season 1 ended a minute ago and is dropped. Season 2 starts exactly at now and is kept, so
    // the start counts as inside the window. Season 5 appears in both shop lists.
    Lobby(R"({"collectEvent":[)" + season(1, serverNow - day, serverNow - minute, "missionList") + "," +
          season(2, serverNow, serverNow + day, "missionList") + R"(],"collectEventShop":[)" +
          season(5, serverNow - day, serverNow + day, "shopList") + R"(],"collectEventAlphabet":[)" +
          season(5, serverNow - day, serverNow + day, "shopList") + "," +
          season(6, serverNow - day, serverNow + day, "shopList") + "]}");
    const qoTables& t = *RPro::LT();
    ASSERT_TRUE(t.CollectEventInfos);
    ASSERT_EQ(t.CollectEventInfos->size(), 1u);
    EXPECT_EQ((*t.CollectEventInfos)[0]->seasonId, 2);
    ASSERT_TRUE(t.CollectEventShopInfos);
    ASSERT_EQ(t.CollectEventShopInfos->size(), 2u);
    EXPECT_EQ((*t.CollectEventShopInfos)[0]->seasonId, 5);
    // The entry from collectEventShop wins for season 5, and the duplicate from
    // collectEventAlphabet is ignored. Season 6 exists only in the latter, so it is kept and
    // marked as a word shop.
    EXPECT_FALSE((*t.CollectEventShopInfos)[0]->isWordCollect);
    EXPECT_EQ((*t.CollectEventShopInfos)[1]->seasonId, 6);
    EXPECT_TRUE((*t.CollectEventShopInfos)[1]->isWordCollect);
}

// Absent keys: some lists are emptied by every snapshot, others keep what they held.
TEST_F(LobbySnapshotTest, AbsentKeysEmptyOrKeepTheirLists) {
    qoTables& t = *RPro::LT();
    // Each list is filled beforehand, since emptied and kept look the same for a list that held
    // nothing.
    t.HottimeInfos.emplace(1, std::make_shared<qoDB::HotTimeEventInfo>());
    t.EventRouletteInfos.emplace(1, std::make_shared<qoDB::EventRouletteInfo>(nullptr));
    t.OnTimeInfo = std::make_shared<qoDB::OnTimeEventInfo>(nullptr);
    // Holding the pointer lets the check below compare identity: a new object with equal contents
    // would fail it.
    const auto onTime = t.OnTimeInfo;
    // An empty hotTimeEvent array and a null onTimeEvent leave the old values, while an empty
    // roulettes array clears its map. CacheEvents and Alerts are not mentioned at all, yet both
    // must exist afterwards, empty.
    Lobby(R"({"hotTimeEvent":[],"onTimeEvent":null,"roulettes":[]})");
    ASSERT_TRUE(t.HottimeInfos);
    EXPECT_EQ(t.HottimeInfos->size(), 1u);
    EXPECT_EQ(t.OnTimeInfo, onTime);
    ASSERT_TRUE(t.EventRouletteInfos);
    EXPECT_TRUE(t.EventRouletteInfos->empty());
    ASSERT_TRUE(t.CacheEvents);
    EXPECT_TRUE(t.CacheEvents->empty());
    ASSERT_NE(t.Alerts, nullptr);
    EXPECT_TRUE(t.Alerts->Infos.empty());
}

// The first lobby reply after a login keeps the world raid's state though no raid info came yet:
// the lobby's raid button and its timer read it.
TEST_F(LobbySnapshotTest, TheWorldRaidStateIsKeptBeforeAnyRaidInfo) {
    qoTables& t = *RPro::LT();
    // The starting point matters: the WorldRaid object exists from the beginning, but it holds
    // neither a state nor any raids.
    ASSERT_TRUE(t.WorldRaid);
    EXPECT_FALSE(t.WorldRaid->state);
    EXPECT_TRUE(t.WorldRaid->raids.empty());
    Lobby(R"({"worldRaid":{"stageId":2,"state":1,"remainSec":300}})");
    ASSERT_TRUE(t.WorldRaid->state);
    EXPECT_EQ(t.WorldRaid->state->stageId, 2);
    EXPECT_EQ(t.WorldRaid->state->remainSec, 300);
}

TEST_F(LobbySnapshotTest, SetLogSendsOnlyTheListedDays) {
    // Goes one past the last listed day and starts below the first. Comparing the whole list also
    // proves that days 0, 1, 8 to 13 and 15 send nothing.
    for (int day = 0; day <= 15; ++day) SocketManager::SetLog(day);
    EXPECT_EQ(calls, (std::vector<std::string>{"analytics:af_login_2", "analytics:af_login_3",
                                               "analytics:af_login_4", "analytics:af_login_5",
                                               "analytics:af_login_6", "analytics:af_login_7",
                                               "analytics:af_login_14"}));
}

// A snapshot that cannot be read changes nothing and does not enter the lobby.
TEST_F(LobbySnapshotTest, AMalformedSnapshotChangesNothing) {
    // A known balance and a last login of yesterday make a half-applied snapshot visible: a
    // currency change would move the 100, and the day rule would move the login time to now.
    User().SetCurrency(EUtil::CurrencyType::Gold, 100, 0);
    User().LastLoginTIme = At(2025, 4, 4);
    // The last case puts an unreadable attendance board before a valid gold amount of 9. Gold must
    // stay at 100, so one bad part rejects the whole snapshot, not just its own list.
    const struct {
        const char* name;
        std::string envelope;
        const char* line;
    } cases[] = {
        {"no result code", R"({"data":{}})", "the reply has no result code"},
        {"no data", R"({"res":0})", "[RecvLobby] data null"},
        {"null data", R"({"res":0,"data":null})", "[RecvLobby] data null"},
        {"bad amount", R"({"res":0,"data":{"currencys":[{"gold":{"freeAmount":"x","paidAmount":0}}]}})",
         "the lobby snapshot is unreadable"},
        {"amount missing", R"({"res":0,"data":{"currencys":[{"gold":{"freeAmount":5}}]}})",
         "the lobby snapshot is unreadable"},
        {"list not a list", R"({"res":0,"data":{"notice":{"id":1}}})", "the lobby snapshot is unreadable"},
        {"bad attendance then good currency",
         R"({"res":0,"data":{"attendance":[{"id":1}],"currencys":[{"gold":{"freeAmount":9,"paidAmount":0}}]}})",
         "the lobby snapshot is unreadable"},
    };
    for (const auto& c : cases) {
        calls.clear();
        // Sent without the Lobby helper, which would put its own result code and data around the
        // envelope under test.
        manager->RecvLobby(Reply("lobby:setlobby", c.envelope));
        EXPECT_FALSE(Called("gotoLobby")) << c.name;
        // The queue is not cleared between cases, so it has to stay empty from the first to the
        // last.
        EXPECT_TRUE(queue->totalEventList.empty()) << c.name;
        EXPECT_EQ(User().GetCurrencyTotalCount(EUtil::CurrencyType::Gold), 100) << c.name;
        EXPECT_EQ(User().LastLoginTIme, At(2025, 4, 4)) << c.name;
        EXPECT_TRUE(LogContains(c.line)) << c.name;
    }
    // A failure code goes to the common routing only.
    calls.clear();
    manager->RecvLobby(Reply("lobby:setlobby", R"({"res":204})"));
    EXPECT_TRUE(Called("enter:1:" + RefusalText("204")));
    EXPECT_FALSE(Called("gotoLobby"));
    // A code the common routing would only show as a notice leads back to the title too: the
    // login waits for this reply (a notice alone left it hanging).
    calls.clear();
    manager->RecvLobby(Reply("lobby:setlobby", R"({"res":1003})"));
    EXPECT_TRUE(Called("enter:1:" + RefusalText("1003")));
    EXPECT_FALSE(Called("gotoLobby"));
}

TEST_F(LobbySnapshotTest, TheNewDayPushAsksForTheLobbyOnlyInTheLobby) {
    // The id is set because the request carries it as its only field, which the last check
    // compares as printed text.
    userId = 700001;
    scene = EUtil::SceneType::BattleZone;
    // The push itself is a success in both scenes; the scene alone decides. Outside the lobby no
    // request is made, not even one kept for later.
    manager->RecvRefreshDayNfy(Reply("lobby:refreshDayNfy", R"({"res":0})"));
    EXPECT_TRUE(manager->savedEmits.empty());
    scene = EUtil::SceneType::Lobby;
    manager->RecvRefreshDayNfy(Reply("lobby:refreshDayNfy", R"({"res":0})"));
    ASSERT_EQ(manager->savedEmits.size(), 1u);
    EXPECT_EQ(manager->savedEmits[0].ev, "lobby:setlobby");
    EXPECT_EQ(manager->savedEmits[0].data->Print(), R"({"userId":700001})");
}

}  // namespace

}  // namespace lobby_snapshot_test
