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
}

INSTANTIATE_TEST_SUITE_P(Roads, ReplayedRoadTest,
                         ::testing::Values(Replay{"summon-road", 200}, Replay{"growth-road", 300},
                                           Replay{"guild-road", 200}, Replay{"event-road", 240},
                                           Replay{"missions-mail-road", 300}, Replay{"shop-road", 200},
                                           Replay{"colosseum-road", 240}),
                         [](const ::testing::TestParamInfo<Replay>& info) {
                             std::string name = info.param.road;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace

}  // namespace replayed_roads_peer_test
