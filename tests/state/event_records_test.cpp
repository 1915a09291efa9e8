// Event records: hot-time windows, the events list with its table rows, banners, collect and
// season events, road map, mission events, and what bad input does.
#include <gtest/gtest.h>

#include <string>

#include "StateTestSupport.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "core/NetUtil.h"
#include "state/EventRecords.h"
#include "state/MailNoticeRecords.h"
#include "state/RaidRankingRecords.h"
#include "state/qoTables.h"

namespace event_records_test {

using namespace qoDB;

namespace {

// Feeds hand-written JSON to the event records and checks the fields they end up with, the table
// rows joined to them and the input they refuse. Table rows come from hooks on EventTables and the
// time from a hook on StateServices, so a test sets its hooks before it builds a record. Malformed
// input is expected to throw RecordParseError, while the null documents tried here give an empty
// pointer or a record with its defaults. Tests that touch the player state call InitMyData first,
// because some records write into that state while they are being built.
class EventRecordsTest : public StateTest {
protected:
    void TearDown() override { StateTest::TearDown(); }
    // Fixes the clock that the state code reads. The lambda keeps its own copy of the time, so it
    // stays valid after the caller's value is gone, and a further call simply replaces it.
    void At(base::DateTime now) {
        StateServices::hooks().localNow = [now] { return now; };
    }
};

// Builds one hot-time event in which only the days, the time left and the type vary. The window
// runs from Monday 4 May 10:00 to Friday 8 May 12:00, inside an outer period from 1 to 31 May. The
// days are pasted in unescaped, so they must hold no quotes.
std::string HotTime(const std::string& days, int remain, int type = 1) {
    return R"({"id": 1, "type": )" + std::to_string(type) +
           R"(, "startdate": "2026-05-01 00:00:00", "enddate": "2026-05-31 00:00:00",
        "dayofweek": ")" +
           days + R"(", "starttime": "2026-05-04 10:00:00", "endtime": "2026-05-08 12:00:00",
        "addrate": 50, "title": "t", "timedesc": "d", "icon": "i", "eventdesc": "e", "remainTime": )" +
           std::to_string(remain) + "}";
}

// 2026-05-04 is a Monday.
TEST_F(EventRecordsTest, HotTimeIsActiveOnItsDaysInsideTheWindowWithTimeLeft) {
    struct Case {
        const char* days;
        int remain;
        base::DateTime now;
        bool active;
    };
    // Day, window and time left must all agree. Each false case breaks just one of them, so a
    // failing case points at one rule. Days are numbers joined by dots: 1.3.5 is Monday, Wednesday
    // and Friday.
    const Case cases[] = {
        {"1.3.5", -1, base::DateTime(2026, 5, 4, 11, 0, 0), true},    // Monday, no limit
        {"1.3.5", -1, base::DateTime(2026, 5, 5, 11, 0, 0), false},   // Tuesday
        {"1.3.5", 60, base::DateTime(2026, 5, 6, 11, 0, 0), true},    // Wednesday, time left
        {"1.3.5", 0, base::DateTime(2026, 5, 4, 11, 0, 0), false},    // no time left
        {"1.3.5", -2, base::DateTime(2026, 5, 4, 11, 0, 0), false},   // only -1 means no limit
        {"1.3.5", -1, base::DateTime(2026, 5, 4, 10, 0, 0), false},   // at the start: strictly after
        {"1.3.5", -1, base::DateTime(2026, 5, 8, 12, 0, 0), false},   // at the end: strictly before
        {"1.3.5", -1, base::DateTime(2026, 5, 4, 9, 59, 59), false},  // before the window
        {"", -1, base::DateTime(2026, 5, 4, 11, 0, 0), false},        // no day at all
        {"0.1.2.3.4.5.6", -1, base::DateTime(2026, 5, 8, 11, 59, 59), true},
    };
    for (const auto& c : cases) {
        // The clock is moved before the record is built, so the parse and the question after it
        // see the same time.
        At(c.now);
        auto info = HotTimeEventInfo::GetHotTimeEventInfo(Json(HotTime(c.days, c.remain)));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->IsActive(), c.active)
            << c.days << " remain " << c.remain << " at " << c.now.Day() << " " << c.now.Hour();
    }
    auto info = HotTimeEventInfo::GetHotTimeEventInfo(Json(HotTime("1.3.5", -1)));
    EXPECT_EQ(info->DayOfWeek,
              (std::vector<base::DayOfWeek>{base::DayOfWeek::Monday, base::DayOfWeek::Wednesday,
                                            base::DayOfWeek::Friday}));
    EXPECT_EQ(info->Type, EUtil::EventDropBattleType::DailyDungeon);
    EXPECT_EQ(info->AddRate, 50);
    // A null document gives no record, but a malformed one throws. An empty day list is accepted,
    // as in the cases above, whereas "1..3" has an empty part between its dots and is refused.
    EXPECT_FALSE(HotTimeEventInfo::GetHotTimeEventInfo(nullptr));
    EXPECT_THROW(HotTimeEventInfo::GetHotTimeEventInfo(Json(HotTime("1..3", -1))), RecordParseError);
    EXPECT_THROW(HotTimeEventInfo::GetHotTimeEventInfo(Json(R"({"id": "1"})")), RecordParseError);
}

TEST_F(EventRecordsTest, PlayerStateHotTimeChecks) {
    // Creates the player state that the reference on the next line is bound to, so it has to come
    // first.
    mgr::ins().InitMyData();
    qoTables& lt = *RPro::LT();
    At(base::DateTime(2026, 5, 4, 11, 0, 0));
    EXPECT_FALSE(lt.IsHotTimeActive());  // no list yet
    EXPECT_FALSE(lt.GetHotTimeActive(EUtil::EventDropBattleType::DailyDungeon));
    // On Monday at 11:00 only the second record is active, so the check without a type is true
    // through the world raid alone.
    lt.HottimeInfos = qoTables::List<HotTimeEventInfo>{
        HotTimeEventInfo::GetHotTimeEventInfo(Json(HotTime("2", -1, 1))),    // Tuesdays only
        HotTimeEventInfo::GetHotTimeEventInfo(Json(HotTime("1", -1, 13)))};  // world raid, Mondays
    EXPECT_TRUE(lt.IsHotTimeActive());
    EXPECT_TRUE(lt.IsHotTimeActive(EUtil::EventDropBattleType::WorldRaid));
    // The record of the type is found even outside its hours, yet it is not active.
    EXPECT_TRUE(lt.GetHotTimeActive(EUtil::EventDropBattleType::DailyDungeon));
    EXPECT_FALSE(lt.IsHotTimeActive(EUtil::EventDropBattleType::DailyDungeon));
    // No record of this type is in the list, so the lookup itself finds nothing; DailyDungeon
    // above was found but not active.
    EXPECT_FALSE(lt.GetHotTimeActive(EUtil::EventDropBattleType::Story));
}

// One entry of the events list. Its "forever" is 2, a value that must not read as true, while
// "show" is a real boolean, the form the record insists on.
std::string Event(int id) {
    return R"({"eventId": )" + std::to_string(id) +
           R"(, "startDt": "2026-05-01 00:00:00", "endDt": "2026-05-10 00:00:00",
        "closeDt": "2026-05-11 00:00:00", "forever": 2, "show": true})";
}

// An EventInfo looks up its own row by event id. If that row's type is HotTime or OnTime, it also
// fetches the hot-time rows of the group named by the row's Target: event 401 has Target 402, so
// the group asked for is 402.
TEST_F(EventRecordsTest, EventInfoJoinsItsRowAndTheHotTimeRowsOfHotAndOnTimeEvents) {
    EventTables::hooks().eventData = [](int32_t id) -> std::optional<EventDataRow> {
        // Id 9 plays an event without a table row, used by the missing case below.
        if (id == 9) return std::nullopt;
        EventDataRow row;
        row.ID = id;
        row.EventType = id == 400   ? EUtil::EventDataType::HotTime
                        : id == 401 ? EUtil::EventDataType::OnTime
                                    : EUtil::EventDataType::CollectEvent;
        row.Target = id + 1;
        return row;
    };
    // Answers any group with two rows that repeat the group number, so the test can see which
    // group was asked for.
    EventTables::hooks().eventHotTimeDatas = [](int32_t group) {
        EventHotTimeRow row;
        row.GroupId = group;
        return std::vector<EventHotTimeRow>{row, row};
    };
    EventInfo onTime(Json(Event(401)));
    ASSERT_TRUE(onTime.HotTimeDatas);
    EXPECT_EQ(onTime.HotTimeDatas->size(), 2u);
    EXPECT_EQ(onTime.HotTimeDatas->at(0).GroupId, 402);
    EXPECT_FALSE(onTime.Forever);  // only 1 counts
    EXPECT_TRUE(onTime.isShow);
    EXPECT_TRUE(EventInfo(Json(Event(400))).HotTimeDatas.has_value());
    EventInfo collect(Json(Event(700)));
    ASSERT_TRUE(collect.Data);
    // The hook would have returned rows for any group, so an empty result shows that a collect
    // event does not take hot-time rows.
    EXPECT_FALSE(collect.HotTimeDatas);

    // A missing row is no parse error: the record keeps its id, Data stays empty and the log names
    // the event.
    EventInfo missing(Json(Event(9)));
    EXPECT_EQ(missing.EventID, 9);
    EXPECT_FALSE(missing.Data);
    EXPECT_TRUE(LogContains("Null is eventData~~!! : 9"));
    // "show" must hold true or false.
    EXPECT_THROW(EventInfo(Json(R"({"startDt": "2026-05-01 00:00:00", "endDt": "2026-05-01 00:00:00",
        "closeDt": "2026-05-01 00:00:00", "show": 1})")),
                 RecordParseError);
}

TEST_F(EventRecordsTest, BannerAddressAndTargetNames) {
    // The banner's full address is put together while the record is built, from this root,
    // "event/", the country path and the file name, so the root must be set beforehand.
    NetUtil::szCDNUrl = "https://cdn.test/";
    auto banner =
        EventIBannerInfo::GetEventBannerInfo(Json(R"({"id": 1, "seq": 2, "startDtm": "2026-05-01 00:00:00",
        "endDtm": "2026-05-02 00:00:00", "banner": "b.png", "targetUI": "Shop", "targetValue": "64", "tag": "new"})"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->banner, "https://cdn.test/event/" + NetUtil::GetCountryPath() + "b.png");
    EXPECT_EQ(banner->targetui, EUtil::ItemAcquisitionTargetUI::Shop);
    // The value arrives as the digits "64" and still lands on an enum entry, while the target UI
    // is given by name.
    EXPECT_EQ(banner->targetvalue, EUtil::ItemAcquisitionTargetValue::Mayhem);
    // A target name that the enum does not hold fails the whole record; there is no fallback
    // entry.
    EXPECT_THROW(
        EventIBannerInfo::GetEventBannerInfo(Json(R"({"id": 1, "seq": 2, "startDtm": "2026-05-01 00:00:00",
        "endDtm": "2026-05-02 00:00:00", "banner": "b", "targetUI": "Nowhere", "targetValue": "Gem", "tag": ""})")),
        RecordParseError);
    // The address is static, so it is put back here before other tests can read it.
    NetUtil::ResetServerAddressesForTests();

    auto login = LoginEvent::GetLoginEvent(Json(R"({"id": 3, "startDatetime": "2026-05-01 00:00:00",
        "endDatetime": "2026-05-09 00:00:00"})"));
    // The contract id may be missing and then reads 0, but the event id must be a number: the same
    // text with the id in quotes fails below.
    EXPECT_EQ(login->ContractAttendanceId, 0);
    EXPECT_THROW(LoginEvent::GetLoginEvent(Json(R"({"id": "3", "startDatetime": "2026-05-01 00:00:00",
        "endDatetime": "2026-05-09 00:00:00"})")),
                 RecordParseError);
}

TEST_F(EventRecordsTest, CollectShopsRouletteAndCoins) {
    const std::string shop =
        R"({"seasonId": 4, "startDt": "2026-05-01 00:00:00", "endDt": "2026-05-09 00:00:00",
        "points": [{"type": 2, "freeAmount": 5, "paidAmount": 1}, null], "shopList": [{"shopId": 8, "buyCount": 2}]})";
    // The word-collect flag comes from the caller and not from the JSON, so one text serves for
    // both kinds.
    CollectEventShopInfo normal(false, Json(shop));
    CollectEventShopInfo word(true, Json(shop));
    EXPECT_FALSE(normal.isWordCollect);
    EXPECT_TRUE(word.isWordCollect);
    ASSERT_EQ(word.ecInfoList.size(), 2u);
    EXPECT_EQ(word.ecInfoList[0]->cType, EUtil::CurrencyType::Gem);
    EXPECT_EQ(word.ecInfoList[1]->freeAmount, 0);  // a null coin is all zeros
    EXPECT_EQ(word.mInfoList[0]->shopId, 8);
    // True is passed in and yet the flag stays false: without a document the constructor does not
    // take it over.
    EXPECT_FALSE(CollectEventShopInfo(true, nullptr).isWordCollect);
    EXPECT_THROW(CollectEventInfo(Json(R"({"startDt": "2026-05-01 00:00:00", "endDt": "2026-05-09 00:00:00",
        "points": []})")),
                 RecordParseError);  // "missionList" is required

    UserCollectExchangeShopInfo carried;
    // One call sets both fields: the season is noted and the remain flag goes up.
    carried.SetRemainInfo(3);
    EXPECT_TRUE(carried.isRemain);
    EXPECT_EQ(carried.seasonId, 3);

    // The inner object spells its key "rouletId", the outer one "rouletteId". The inner id is read
    // from that spelling, so the two must not be made alike. The inner "point" is the progress
    // count of 30, not the coin.
    EventRouletteInfo roulette(Json(R"({"eventId": 1, "rouletteId": 7, "start": "2026-05-01 00:00:00",
        "end": "2026-05-09 00:00:00", "info": {"rouletId": 7, "point": 30, "progress": 2}})"));
    EXPECT_EQ(roulette.roulleteProgresInfo->roulletteId, 7);
    EXPECT_EQ(roulette.roulleteProgresInfo->point, 30);
    ASSERT_EQ(roulette.ecInfoList.size(), 1u);  // the absent "point" gives an empty coin
    EXPECT_EQ(roulette.ecInfoList[0]->paidAmount, 0);
}

TEST_F(EventRecordsTest, RoadMapOpensTheNextStageTheAmountAffords) {
    // The map has three stages, and stage n costs n x 100: 100, 200 and 300.
    EventTables::hooks().mapStageDatas = [](int32_t) { return std::vector<MapStageRow>(3); };
    EventTables::hooks().mapStageData = [](int32_t, int32_t mapId) -> std::optional<MapStageRow> {
        if (mapId > 3) return std::nullopt;
        MapStageRow row;
        row.mapId = mapId;
        row.openExpense = mapId * 100;
        return row;
    };
    // A next id is given even after the last stage: 3 leads to 4, for which the hook above has no
    // row.
    EventTables::hooks().nextMapIds = [](int32_t mapId) { return std::vector<int32_t>{mapId + 1}; };
    struct Case {
        const char* opens;
        int amount;
        bool possible;
    };
    // The price itself is enough: with nothing open, 100 opens stage 1 and 99 does not; with stage
    // 1 open, the price is 200. Once all three are open, no amount helps.
    const Case cases[] = {
        {"[]", 100, true},   {"[]", 99, false},     {"[1]", 200, true},
        {"[1]", 199, false}, {"[1, 2]", 300, true}, {"[1, 2, 3]", 100000, false},  // all open
    };
    for (const auto& c : cases) {
        UserRoadMapInfo map(Json(std::string(R"({"seasonId": 1, "opens": )") + c.opens + "}"));
        EXPECT_EQ(map.IsNextOpenPossibleCheck(c.amount), c.possible) << c.opens << " " << c.amount;
    }
    UserRoadMapInfo none(nullptr);
    EXPECT_FALSE(none.opens);
    EXPECT_TRUE(none.IsNextOpenPossibleCheck(100));  // nothing open: stage 1 of season 0
    // Stage numbers in quotes are refused, not converted.
    EXPECT_THROW(UserRoadMapInfo(Json(R"({"seasonId": 1, "opens": ["1"]})")), RecordParseError);
}

TEST_F(EventRecordsTest, MissionEventsAndTheirMerges) {
    // This record is lenient: a missing date becomes MinValue and a missing list an empty one.
    SpecialTimeMissionEventInfo bare(Json(R"({"eventId": 2})"));
    EXPECT_EQ(bare.sourceTime, base::DateTime::MinValue());
    ASSERT_TRUE(bare.receiveSeq);
    EXPECT_TRUE(bare.receiveSeq->empty());
    // An unreadable date does not throw here either; it falls back to MinValue and the rest is
    // still accepted.
    SpecialTimeMissionEventInfo bad(Json(R"({"sourceTime": "no date", "receiveSeq": [1, 2]})"));
    EXPECT_EQ(bad.sourceTime, base::DateTime::MinValue());
    // The new list replaces the old one, so 1 and 2 are gone and only 5 remains.
    bad.SetReciveSeq({5});
    EXPECT_EQ(*bad.receiveSeq, std::vector<int32_t>{5});
    // Without a document the list itself is absent, where the bare record had an empty one. Code
    // that reads it has to allow for both.
    EXPECT_FALSE(SpecialTimeMissionEventInfo(nullptr).receiveSeq);

    RepeatMIssionEventInfo mine(Json(R"({"eventId": 1, "seasonId": 1, "missionCount": 1, "receiveSeq": 1})"));
    RepeatMIssionEventInfo other(
        Json(R"({"eventId": 9, "seasonId": 2, "missionCount": 3, "receiveSeq": 4})"));
    // The merge takes over the season and the receive number but keeps the record's own event id:
    // 1 stays although the other has 9.
    mine.SetInfo(other);
    EXPECT_EQ(mine.eventId, 1);
    EXPECT_EQ(mine.seasonId, 2);
    EXPECT_EQ(mine.receiveSeq, 4);

    MissionEventInfo mission(Json(R"({"eventId": 3, "clearSeq": [1, 2], "towerFloor": 7})"));
    EXPECT_EQ(mission.ClearSeq, (std::vector<int32_t>{1, 2}));
    // Only whole numbers pass; 1.5 is not cut down to 1.
    EXPECT_THROW(MissionEventInfo(Json(R"({"clearSeq": [1.5]})")), RecordParseError);

    UserEventFirstPaymentForClientInfo pay(*Json(R"({"eventId": 1, "canReceive": true})"));
    EXPECT_TRUE(pay.canReceive);
    // "canReceive" has no default, so leaving it out fails the record.
    EXPECT_THROW(UserEventFirstPaymentForClientInfo(*Json(R"({"eventId": 1})")), RecordParseError);

    OnTimeEventInfo onTime(
        Json(R"({"eventId": 4, "start": "2026-05-01 00:00:00", "end": "2026-05-02 00:00:00",
        "forever": 1, "lastReceive": "2026-05-01 00:00:00", "timeInfo": [{"start": "2026-05-01 12:00:00",
        "end": "2026-05-01 13:00:00", "rewardGroupId": 8, "status": 2}]})"));
    // Here "forever" is 1, the value that counts as true.
    EXPECT_TRUE(onTime.Forever);
    ASSERT_EQ(onTime.TimeInfos.size(), 1u);
    EXPECT_EQ(onTime.TimeInfos[0]->Status, OnTimeEventInfo::EventOnTimeClient::ReceiveStatus::Received);
    EXPECT_THROW(OnTimeEventInfo(Json(R"({"start": "2026-05-01 00:00:00", "end": "2026-05-02 00:00:00",
        "lastReceive": "2026-05-01 00:00:00"})")),
                 RecordParseError);
}

TEST_F(EventRecordsTest, BingoBoardAndTreasureSlots) {
    // The board lies under "info" while the coin stands beside it, and both end up in one record.
    UserBingoEventInfo bingo(Json(R"({"info": {"slots": [{"pos": 1, "seq": 2, "open": 1}], "lines": [3],
        "seasonId": 5, "gauge": 40}, "coin": {"type": 1, "freeAmount": 9}})"));
    ASSERT_TRUE(bingo.slots);
    EXPECT_EQ(bingo.slots->at(0)->open, EUtil::BINGO_SLOT_STATUS::OPEN);
    EXPECT_EQ(*bingo.lines, std::vector<int32_t>{3});
    EXPECT_EQ(bingo.gauge, 40);
    EXPECT_EQ(bingo.ecInfoList[0]->freeAmount, 9);
    // A null document leaves the line list unset, whereas an "info" holding nothing but lines is
    // too little for UserBingoGameClientRightInfo and throws.
    EXPECT_FALSE(UserBingoEventInfo(nullptr).lines);
    EXPECT_THROW(UserBingoGameClientRightInfo(Json(R"({"info": {"lines": []}})")), RecordParseError);

    // The coin names only its type; its amounts may be left out.
    TreasureHuntInfo hunt(
        Json(R"({"seasonId": 1, "rewardType": 6, "stage": [{"slot": 1, "rewardId": 2, "open": 1}],
        "coin": {"type": 3}})"));
    EXPECT_EQ(hunt.rewardType, EUtil::ItemType::EquipItem);
    ASSERT_TRUE(hunt.stage);
    EXPECT_EQ(hunt.stage->at(0)->rewardId, 2);
    // A season alone is too little. With a stage list beside it the record builds even without
    // coin and reward type, as the Hunt helper in event_state_test.cpp shows.
    EXPECT_THROW(TreasureHuntInfo(Json(R"({"seasonId": 1})")), RecordParseError);
}

TEST_F(EventRecordsTest, SlimeTowerRefreshesTheTicketOrFailsLeavingItAlone) {
    mgr::ins().InitMyData();
    qoTables& lt = *RPro::LT();
    // The test keeps its own pointer to the ticket it puts into the player state, so changes made
    // through that state show up here.
    auto ticket = std::make_shared<UserTicketInfo>();
    ticket->ticketId = 77;
    ticket->amount = 1;
    lt.TicketInfo.emplace();
    lt.TicketInfo->Add(77, ticket);

    EventSlimeTowerInfo tower(Json(R"({"seasonId": 2, "bestScore": 10, "ticketId": 5,
        "ticket": {"id": 1, "ticketId": 77, "amount": 4, "buyCount": 0, "resetTime": "2026-05-02 00:00:00"},
        "rankers": [{"ranking": 1, "score": 10, "user": {"userId": 3}}]})"));
    // The id inside "ticket" wins over the outer 5. Building the record also writes the player's
    // own ticket, whose amount goes from 1 to 4.
    EXPECT_EQ(tower.ticketId, 77);
    EXPECT_EQ(ticket->amount, 4);
    ASSERT_EQ(tower.rankers.size(), 1u);
    EXPECT_EQ(tower.rankers[0]->user->userId, 3);

    // A bad ranker or a ticket without "resetTime" fails and the player's ticket keeps its count.
    EXPECT_THROW(EventSlimeTowerInfo(Json(R"({"ticket": {"id": 1, "ticketId": 77, "amount": 9, "buyCount": 0,
        "resetTime": "2026-05-02 00:00:00"}, "rankers": [{"user": {"userId": "x"}}]})")),
                 RecordParseError);
    EXPECT_THROW(
        EventSlimeTowerInfo(Json(R"({"ticket": {"id": 1, "ticketId": 77, "amount": 9, "buyCount": 0}})")),
        RecordParseError);
    // Neither failed record left its 9 behind. The ticket may therefore be written only after the
    // rankers and the ticket's own keys have all been read.
    EXPECT_EQ(ticket->amount, 4);
    // A ticket the player has no record of fails.
    EXPECT_THROW(EventSlimeTowerInfo(Json(R"({"ticket": {"ticketId": 78}})")), RecordParseError);
    // With no "ticket" object the outer id counts and the player's tickets are not needed.
    EXPECT_EQ(EventSlimeTowerInfo(Json(R"({"ticketId": 5})")).ticketId, 5);
}

}  // namespace

}  // namespace event_records_test
