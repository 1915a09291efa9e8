// The popups the lobby queues at the login are answered by their kind: a player back on its third
// day after yesterday's play (the local servers' account "returning") meets the attendance, the
// notice board and the guide quests of the new day; the road closes each and reaches the lobby.
#include <gtest/gtest.h>

#include <string>

#include "support/RoadRun.h"

namespace lobby_queue_road_peer_test {

TEST(LobbyQueueRoad, AReturningPlayersQueuedPopupsAreEachClosedOnTheWayToTheLobby) {
    RoadRun run("guest-login", 120, {"--strict"}, RoadServers::Args({"--account", "returning"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const size_t lobby = run.At("script guest-login: reached the lobby");
    ASSERT_NE(lobby, std::string::npos) << run.out;
    for (const std::string step : {"script guest-login: attendance: close (UIAttendance28Days_Popup/btn_Exit)",
                                   "script guest-login: notice board: close (UICommonNoticePopup/btn_Exit)",
                                   "script guest-login: lobby popup: close (UI7Days_RewardPopup/btn_Exit)"})
        EXPECT_LT(run.At(step), lobby) << step << "\n" << run.out;
}

}  // namespace lobby_queue_road_peer_test
