// The friend road end to end: the client executable, headless, against the local servers: the
// lobby's friend button opens the community screen, the received request is accepted, its toast
// shows, the new friend's profile shows her bond-synced unit, and the player who asked is a friend
// back in the lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace friend_road_peer_test {

namespace {

TEST(FriendRoadTest, AReceivedRequestIsAcceptedWithItsToastAndTheNewFriendsProfileShowsHerBond) {
    RoadRun run("friend-road", 200);
    ASSERT_TRUE(run.servers && run.servers->started());
    const std::string& out = run.out;
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    ASSERT_EQ(run.exitCode, 0) << out;
    for (const char* step : {"script friend-road: lobby: friends", "script friend-road: friends: received requests",
                             "script friend-road: friends: accept the first request",
                             "script friend-road: friends: the new friend's profile",
                             "script friend-road: profile: close", "script friend-road: friends: close",
                             "script friend-road: back in the lobby with the request's player a friend"})
        EXPECT_TRUE(has(step)) << step << "\n" << out;
    EXPECT_TRUE(has("friend-road: Esme is a friend")) << out;
    // Her profile's deck carries her bond: unit 1001 at the sync level.
    EXPECT_TRUE(has("friend-road: Esme's synced units: 1001 at 50")) << out;
    EXPECT_TRUE(has(" 0 errors")) << out;
    int refused = 0;
    for (const auto& e : run.servers->Events())
        if (e.ev == "refused") ++refused;
    EXPECT_EQ(refused, 0);
}

}  // namespace

}  // namespace friend_road_peer_test
