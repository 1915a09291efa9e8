// The world raid against the local servers: the lobby HUD's button asks for the raid info, whose
// reply opens the lobby; the entry opens the formation, whose start is accepted by the game server
// ("worldRaid:start") and enters the world raid battle. A server that refuses every info request
// is asked once at a time, with growing waits, not every second.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../adventure/AdventureTestSupport.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "data/WorldRaidDataBase.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/pve/UIWorldRaid.h"
#include "state/RaidRankingRecords.h"
#include "support/NodePeer.h"
#include "support/LocalServersFixture.h"

namespace world_raid_peer_test {

namespace {

using engine::ui::UIDriver;

constexpr const char* kTables = R"({
  "worldRaidBaseInfo": [{"bossLv": 1, "atkPower": 1, "hpStep": 10, "hpValue": 1, "baseReward": 0, "enterReward": 0, "killReward": 0, "groggyAbStateGroupId": 0, "groggyGauge": "1"}],
  "worldRaidStage": [{"stageId": 1, "aiMonsterId": 1010001, "storySpine": "", "worldRaidPatternId": ""}]
})";

class WorldRaidPeerTest : public WithLocalServers<AdventureTest> {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        WorldRaidDataBase::I().InitDataTable(SocketJSONObject::Create(kTables));
    }
    void TearDown() override {
        UIWorldRaid::SetActive(false);
        Frame();
        WorldRaidDataBase::ResetInstanceForTests();
        AdventureTest::TearDown();
        unsetenv("TOV_WORLDRAID_INFO_REFUSE");
    }

    int Reported(std::string_view ev) const {
        int n = 0;
        for (const auto& e : servers->Events()) n += e.ev == ev ? 1 : 0;
        return n;
    }
    std::vector<std::string> Refusals() const {
        std::vector<std::string> out;
        for (const auto& e : servers->Events())
            if (e.ev == "refused") out.push_back(e.Text("name") + ": " + e.Text("why"));
        return out;
    }

};

TEST_F(WorldRaidPeerTest, TheHudButtonOpensTheLobbyAndTheEntryStartsTheRaidBattle) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    FormationLinks::Get().sendStart = nullptr;  // the real start request to the game server
    CacheDeck(EUtil::BattleSlotMode::WorldRaid, 1, {{1, 1001}, {2, 1002}});
    UIHud_Lobby::SetUpLobbyScene();
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    ASSERT_TRUE(hud);
    // The lobby's set-up reads the tables of the local servers; the raid's rows come after it.
    WorldRaidDataBase::I().InitDataTable(SocketJSONObject::Create(kTables));
    hud->OnClick_WorldRaid();
    ASSERT_TRUE(PumpUntil([&] { return UIWorldRaid::GetActive(); })) << "the info reply opened no lobby";
    Frame();  // the screen sets itself up when it starts
    UIWorldRaid* w = UIWorldRaid::GetInst();
    EXPECT_TRUE(w->isDay);
    EXPECT_EQ(w->nBossLevel, 1);
    // The lobby's own ticket list may come after the raid's and replace it.
    GiveTickets(UIWorldRaid::kDayTicket, 1);

    ASSERT_TRUE(UIDriver::Click(w->gEnterBtn.get()));
    ASSERT_TRUE(PumpUntil([&] { return UIFormation::GetActive(); })) << "the formation did not open";
    UIFormation* f = Screen();
    EXPECT_EQ(f->info->Mode, ::GameMode::WorldRaid);
    Settle();
    ASSERT_TRUE(UIDriver::Click(f->Btn_Start.get()));
    ASSERT_TRUE(PumpUntil([&] { return !starts.empty(); })) << "the start was not accepted";
    EXPECT_EQ(starts[0].entry, FormationLinks::Entry::WorldRaid);
    EXPECT_EQ(starts[0].mode, ::GameMode::WorldRaid);
    EXPECT_EQ(starts[0].enemyAiId, 1010001);
    ASSERT_TRUE(starts[0].extra && starts[0].extra->WorldRaidData);
    EXPECT_EQ(starts[0].extra->WorldRaidData->stageId, 1) << "the season record of the start reply";
    EXPECT_GT(starts[0].extra->battleKey, 7000);
    EXPECT_TRUE(Refusals().empty()) << Refusals().front();
}

TEST_F(WorldRaidPeerTest, ARefusingServerIsAskedOnceAtATimeWithGrowingWaits) {
    setenv("TOV_WORLDRAID_INFO_REFUSE", "7", 1);
    ASSERT_NO_FATAL_FAILURE(Connect());
    // The lobby is open on a phase that has just ended: every tick would ask again.
    Recv("worldRaid:info", R"({"res":0,"data":{"season":{"year":2026,"weekNum":52,"weekDay":1},)"
                           R"("state":{"stageId":1,"state":0,"remainSec":1},"raids":[{"stageId":1,"year":2026,)"
                           R"("weekNum":52,"weekDay":1,"bossLevel":1,"hpStep":0}],"current":[],"prev":{"stageId":1,)"
                           R"("hpStep":0,"damage":0,"ranking":0,"reward":1,"attackCount":0,"useUnits":""},)"
                           R"("bestDamage":{"stageId":1,"bossLevel":1,"hpStep":0,"damage":0},"leftSec":100,"tickets":[]}})");
    Frame();
    ASSERT_TRUE(UIWorldRaid::GetActive());
    // Ten seconds of ticks, each with time for the refusal to come back: asked at 1 s, then after
    // waits of 2 and 4 s (at 4 s and 9 s), so three requests where every second made ten.
    for (int i = 0; i < 10 * 50; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    PumpUntil([&] { return Reported("worldRaidInfo") >= 3; }, std::chrono::milliseconds(500));
    EXPECT_EQ(Reported("worldRaidInfo"), 3);
    EXPECT_TRUE(UIWorldRaid::GetActive());
}

}  // namespace

}  // namespace world_raid_peer_test
