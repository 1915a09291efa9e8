// The dispatch road against the local game server: the lobby's dispatch button opens the screen
// from the server's list, a dispatch is started with automatically chosen units, and the ended
// dispatch is collected; a start the server refuses changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DispatchPveSupport.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "data/BoxDispatchTables.h"
#include "net/DispatchRequests.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/pve/UIDispatch.h"
#include "screens/pve/UIDispatchDetail.h"
#include "support/NodePeer.h"
#include "support/LocalServersFixture.h"

namespace dispatch_road_peer_test {

namespace {

class DispatchRoadPeerTest : public WithLocalServers<DispatchPveTest> {
protected:
    void SetUp() override {
        DispatchPveTest::SetUp();
        DisPatchDatabase::I().InitDataTable(PeerTable("dispatch.json"));
    }
    void TearDown() override {
        UIDispatch::SetActive(false);
        Frame();
        DisPatchDatabase::ResetInstanceForTests();
        DispatchPveTest::TearDown();
    }

    bool Refused() const {
        for (const auto& e : servers->Events())
            if (e.ev == "refused") return true;
        return false;
    }

};

TEST_F(DispatchRoadPeerTest, TheButtonOpensTheListAStartIsAcceptedAndTheEndedOneIsCollected) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    UIHud_Lobby::SetUpLobbyScene();
    ASSERT_TRUE(UIHud_Lobby::Get());
    UIHud_Lobby::Get()->OnClick_Dispatch();
    ASSERT_TRUE(PumpUntil([&] { return UIDispatch::GetActive(); })) << "the dispatch screen did not open";
    UIDispatch* p = UIDispatch::GetInst();
    ASSERT_EQ(p->dispatchListItems.size(), 3u);
    EXPECT_TRUE(p->dispatchListItems[2]->IsReceivePossible());
    EXPECT_EQ(t->GetUserTicketAmount(DispatchUi::kTicket), 5);

    // A start the server refuses (one unit for three places) changes nothing here.
    DispatchRequests::SendDispatchStart(*manager, 100, {1001});
    ASSERT_TRUE(PumpUntil([&] { return Refused(); })) << "the server took a start with too few units";
    RunFrames(10);
    EXPECT_TRUE(p->dispatchListItems[0]->IsRefreshPossible());
    EXPECT_EQ(DispatchRequests::State().dispatchID, 100);

    p->ClickListItem(p->dispatchListItems[0].get());
    UIDispatchDetail* d = p->DispatchDetailPopup();
    d->OnClick_AutoSet();
    ASSERT_EQ(d->sendUnitList.size(), 3u);
    d->OnClick_Start();
    ASSERT_TRUE(PumpUntil([&] { return Shown(p->dispatchListItems[0]->btn_Progress); })) << "the start was not answered";
    EXPECT_TRUE(d->IsActive());  // the start keeps the panel open on the running dispatch
    EXPECT_TRUE(d->IsProgress());

    p->OnClick_AllReceive();
    ASSERT_TRUE(PumpUntil([&] { return p->dispatchListItems[2]->IsRefreshPossible(); })) << "nothing was collected";
}

}  // namespace

}  // namespace dispatch_road_peer_test
