// The player state's event lookups: seasons, treasure-hunt slots and contract attendances.
#include <gtest/gtest.h>

#include <string>

#include "StateTestSupport.h"
#include "enums/SystemEnums.h"
#include "state/EventRecords.h"
#include "state/UserContractAttendanceInfo.h"
#include "state/qoTables.h"

namespace event_state_test {

using namespace qoDB;

namespace {

// Fills the player state's event lists by hand and checks the lookups and changes made on them by
// season, slot or contract. The lists may be absent, which the first test covers; the others set a
// whole list and keep shared pointers to its entries, so they can tell an entry that was replaced
// from one changed in place. Contract attendances are first laid out from table rows and then take
// over entries from a given list or a single entry. InitMyData runs before each test because lt()
// reads the state it makes.
class EventStateTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        mgr::ins().InitMyData();
    }
    void TearDown() override { StateTest::TearDown(); }
    qoTables& lt() { return *RPro::LT(); }

    // Each character is the open value of one slot, counted from 1: "121" gives slots 1, 2 and 3
    // with the values 1, 2 and 1. An empty string gives an empty slot list, not an absent one.
    static std::shared_ptr<TreasureHuntInfo> Hunt(int season, const std::string& opens) {
        std::string stage;
        int slot = 1;
        for (char c : opens) {
            if (!stage.empty()) stage += ",";
            stage += R"({"slot": )" + std::to_string(slot++) + R"(, "open": )" + std::string(1, c) + "}";
        }
        return std::make_shared<TreasureHuntInfo>(
            Json(R"({"seasonId": )" + std::to_string(season) + R"(, "stage": [)" + stage + "]}"));
    }
    // The end date lies far off in 2030, so an entry whose end was overwritten can be told from an
    // untouched one.
    static std::shared_ptr<UserContractAttendanceInfo> Contract(int eventId, int seq,
                                                                EUtil::ProcessState state,
                                                                int contractId = 0) {
        auto c = std::make_shared<UserContractAttendanceInfo>();
        c->EventID = eventId;
        c->Seq = seq;
        c->ProcessState = state;
        c->ContractID = contractId;
        c->EndDateTime = base::DateTime(2030, 1, 1, 0, 0, 0);
        return c;
    }
};

TEST_F(EventStateTest, AbsentListsReadAsEmpty) {
    EXPECT_FALSE(lt().GetEventSlimeTowerInfo(1));
    EXPECT_FALSE(lt().IsAllCollectEvent(1));
    EXPECT_FALSE(lt().IsGetTreasureHuntInfo(1));
    EXPECT_FALSE(lt().IsTreasureAllOpenCheck(1));
    EXPECT_FALSE(lt().GetTreasureSlotInfo(1, 1));
    // Returns nothing to check; the point is that removing from an absent list does no harm.
    lt().RemoveTreasureHuntInfo(1);
    EXPECT_FALSE(lt().GetContractAttendance(EUtil::ProcessState::None));

    lt().CollectEventShopInfos = qoTables::List<CollectEventShopInfo>{
        std::make_shared<CollectEventShopInfo>(false, Json(R"({"seasonId": 3,
            "startDt": "2026-05-01 00:00:00", "endDt": "2026-05-09 00:00:00", "points": [], "shopList": []})"))};
    EXPECT_TRUE(lt().IsAllCollectEvent(3));  // a shop alone counts
    EXPECT_TRUE(lt().IsGetCollectEventShop(3));
    EXPECT_FALSE(lt().IsAllCollectEvent(4));
}

TEST_F(EventStateTest, TreasureHuntSlotChecks) {
    auto noSlots = Hunt(1, "");
    // Hunt leaves an empty list, so the slot list is taken away here to get a record without any.
    noSlots->stage.reset();
    lt().TreasureHuntInfos =
        qoTables::List<TreasureHuntInfo>{noSlots, Hunt(1, "110"), Hunt(2, "121"), Hunt(3, "02")};
    // The first record of season 1 has no slot list: the next one answers.
    EXPECT_FALSE(lt().IsTreasureAllOpenCheck(1));
    // This check takes the value 2 as open too, so 1, 2, 1 passes, unlike the next one, which
    // looks for a 1.
    EXPECT_TRUE(lt().IsTreasureAllOpenCheck(2));
    EXPECT_TRUE(lt().IsTreasureOpenCheck(1));
    EXPECT_FALSE(lt().IsTreasureOpenCheck(3));  // only the value 1 counts there
    // Season 1 has the slots "110", so slot 3 exists and is closed, while slot 4 is not there at
    // all.
    EXPECT_EQ(lt().GetTreasureSlotInfo(1, 3)->open, 0);
    EXPECT_FALSE(lt().GetTreasureSlotInfo(1, 4));
    // The plain lookup returns the first record of the season even if it has no slots; the slot
    // checks go on to the next.
    EXPECT_EQ(lt().GetTreasureHuntInfo(1), noSlots);

    lt().RemoveTreasureHuntInfo(1);  // the first of the season only
    ASSERT_EQ(lt().TreasureHuntInfos->size(), 3u);
    EXPECT_TRUE(lt().IsGetTreasureHuntInfo(1));
    EXPECT_NE(lt().GetTreasureHuntInfo(1), noSlots);
}

TEST_F(EventStateTest, ContractSkeletonTakesServerEntriesKeepingContractAndEnd) {
    // Contract 3 has two rows that differ only in their third value, which comes back as Seq 1 and
    // 2.
    EventTables::hooks().contractAttendanceDatas = [](int32_t id) {
        std::vector<ContractAttendanceRow> rows;
        if (id == 3) {
            rows.push_back({3, 1, 1, 0, 0, 0});
            rows.push_back({3, 1, 2, 0, 0, 0});
        }
        return rows;
    };
    auto event = LoginEvent::GetLoginEvent(Json(R"({"id": 50, "startDatetime": "2026-05-01 00:00:00",
        "endDatetime": "2026-05-20 00:00:00", "contractAttendanceId": 3})"));
    lt().userLoginEvent = qoTables::List<LoginEvent>{event};
    lt().userContractAttendanceInfos =
        qoTables::List<UserContractAttendanceInfo>{Contract(1, 1, EUtil::ProcessState::Stop)};
    // Without an argument the list is built anew from the login event: one entry in state None per
    // table row, with the event's id, contract and dates.
    lt().SetContractAttedance();
    auto& list = *lt().userContractAttendanceInfos;
    ASSERT_EQ(list.size(), 2u);  // the old entry went
    for (const auto& c : list) {
        EXPECT_EQ(c->EventID, 50);
        EXPECT_EQ(c->ContractID, 3);
        EXPECT_EQ(c->ProcessState, EUtil::ProcessState::None);
        EXPECT_EQ(c->UpdateDateTime, event->StartDateTime);
        EXPECT_EQ(c->EndDateTime, event->EndDateTime);
    }
    EXPECT_EQ(list[1]->Seq, 2);

    // Carries a different contract and end date, so the test can see both overwritten.
    auto server = Contract(50, 2, EUtil::ProcessState::Stop, 99);
    server->EndDateTime = base::DateTime(2027, 1, 1, 0, 0, 0);
    // The entry of event 51 has a fitting sequence but the wrong event, so it is passed over. Only
    // 50 with sequence 2 finds its place.
    lt().SetContractAttedance(
        qoTables::List<UserContractAttendanceInfo>{Contract(51, 2, EUtil::ProcessState::Stop), server});
    // The given object itself goes into the list and is then changed, so the caller's pointer sees
    // contract 3 and the event's end.
    EXPECT_EQ(list[1], server);
    EXPECT_EQ(server->ContractID, 3);
    EXPECT_EQ(server->EndDateTime, event->EndDateTime);
    EXPECT_EQ(list[0]->ProcessState, EUtil::ProcessState::None);
    EXPECT_EQ(lt().GetContractAttendance(EUtil::ProcessState::Stop), server);
}

TEST_F(EventStateTest, StartingAContractStopsTheOthersButNotFinishedOnes) {
    auto done = Contract(1, 1, EUtil::ProcessState::Complete, 7);
    auto stopped = Contract(1, 2, EUtil::ProcessState::Stop, 7);
    auto waiting = Contract(1, 3, EUtil::ProcessState::None, 7);
    lt().userContractAttendanceInfos = qoTables::List<UserContractAttendanceInfo>{done, stopped, waiting};
    // Same event and sequence as the waiting entry, so it takes that place and inherits contract 7
    // in exchange for its 0.
    auto start = Contract(1, 3, EUtil::ProcessState::Processing, 0);
    lt().SetContractAttedance(start);
    auto& list = *lt().userContractAttendanceInfos;
    EXPECT_EQ(list[2], start);
    EXPECT_EQ(start->ContractID, 7);
    EXPECT_EQ(done->ProcessState, EUtil::ProcessState::Complete);
    // Starting one contract puts a stopped one back to None, while a finished one keeps its state.
    EXPECT_EQ(stopped->ProcessState, EUtil::ProcessState::None);
    EXPECT_EQ(start->ProcessState, EUtil::ProcessState::Processing);
    EXPECT_EQ(lt().ContractState(), EUtil::ProcessState::Processing);

    // A stop leaves the other entries as they are.
    lt().SetContractAttedance(Contract(1, 1, EUtil::ProcessState::Stop));
    EXPECT_EQ(list[2]->ProcessState, EUtil::ProcessState::Processing);
    // The stop came with contract 0 and took over 7 from the finished entry it replaced.
    EXPECT_EQ(list[0]->ContractID, 7);
}

}  // namespace

}  // namespace event_state_test
