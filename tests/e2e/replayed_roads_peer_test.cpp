// Roads played again on an account that has played them: on one set of servers and one device,
// each road twice in a row. The second run starts where the first left the account (gems spent,
// a unit grown, a guild joined, missions claimed) and still reaches its goal, or says at once in
// one line why it cannot ("... not available on this world"); it never stands still.
#include <gtest/gtest.h>

#include <string>

#include "support/RoadRun.h"

namespace replayed_roads_peer_test {

namespace {

struct Replay {
    const char* road;
    int seconds;
    const char* said;  // what the second run says of the account it meets
};

class ReplayedRoadTest : public ::testing::TestWithParam<Replay> {};

TEST_P(ReplayedRoadTest, TheSecondRunReachesItsGoalOrSaysWhyNot) {
    const Replay r = GetParam();
    RoadRun run(r.road, r.seconds);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    run.Again(r.road, r.seconds);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_FALSE(run.Has(std::string("script ") + r.road + ": stuck for")) << run.out;
    EXPECT_TRUE(run.Has(r.said)) << r.said << "\n" << run.out;
    // A figure the road only looked at is told as it first saw it, never as unknown.
    EXPECT_FALSE(run.Has("(was -1)")) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Roads, ReplayedRoadTest,
                         ::testing::Values(
                             // The first run spent the gems and tickets: the pull asks for the gem
                             // shop, the road declines it and ends there.
                             Replay{"summon-road", 200, "too few for the pull: not available on this world"},
                             // Left the guild a moment ago: every guild makes the player wait.
                             Replay{"guild-road", 200, "no guild takes the player now (\"[2e2825]You can join a guild again in 24 hours."},
                             // The unit elevated on the first run has too few pieces for another grade.
                             Replay{"unit-list-road", 200, "cannot be elevated now"},
                             Replay{"mission-road", 120, "script mission-road: back in the lobby after the missions"},
                             Replay{"mail-road", 120, "mail-road: the box holds no mail to receive"},
                             Replay{"shop-road", 200, "shop-road: back in the lobby after the gold and money purchases"},
                             // The gem bundle has one purchase fewer left.
                             Replay{"shop-offers-road", 200, "shop-offers-road: its goods \"Gold x5000\""},
                             Replay{"colosseum-road", 240, "arena-road: the ranking shows "},
                             // Another plain piece broken, the last box opened, the weapon grown and
                             // another made.
                             // The other goods recipe has one craft fewer left.
                             Replay{"inventory-road", 200, "button \"Make Crafts left 2/3\""},
                             // The first run spent spell 200501 on the synthesis: the spell altar
                             // and the spell's level-up are passed over.
                             Replay{"altar-road", 240, "altar-road: the synthesis list holds no spell 200501"},
                             // The story was entered on the first run: no banner is left, the road
                             // goes in through the lobby's menu.
                             Replay{"charstory-road", 220, "charstory-road: no unit of the list shows a new story"},
                             // Each coin event played again where its rules let it: the treasure hunt
                             // opens the next closed slot (the first is open since the first run).
                             Replay{"minigame-road", 240, "minigame-road: treasure slot 2 opened, its reward "},
                             // Nothing left to collect but the season pass's next level: each
                             // screen says so and closes, the contract is made and cancelled again.
                             Replay{"mission-mail-road", 200, "mission-mail-road: no guide mission is left to collect (0 collected)"},
                             // The portrait the first run saved is the one shown: another is chosen.
                             Replay{"lobby-extras-road", 200, "lobby-extras-road: the portrait 1002 -> "},
                             // The battle entry won on the first run is fought again; it pays once.
                             Replay{"collection-road", 200, "shown, 1/3 cleared, entry 100/2 cleared (battle)"},
                             // The first run cleared the tower's top floor and the others are
                             // locked by the story: each is opened, shows no battle and is closed.
                             Replay{"symbol-road", 200,
                                    "symbol-road: every symbol tower is cleared to its top or locked: not available on this world"}),
                         [](const ::testing::TestParamInfo<Replay>& info) {
                             std::string name = info.param.road;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace

}  // namespace replayed_roads_peer_test
