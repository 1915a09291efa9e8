// The roads on the local servers' second world (`--world-content other`): the same game with
// other content, as a server written apart from the roads would hold. Each road reads what that
// world's screens offer (a ranking of another length, a mail box without advertisement mails,
// other guilds and a guild chat where no one answers, other shop slots and tabs, summon tickets
// held, other event, mail and mission ids) and reaches its goal there as on the present world.
#include <gtest/gtest.h>

#include <string>

#include "support/RoadRun.h"

namespace other_world_roads_peer_test {

namespace {

struct OnWorld {
    const char* road;
    int seconds;
    const char* said;  // what the road reads of this world
};

class OtherWorldRoadTest : public ::testing::TestWithParam<OnWorld> {};

TEST_P(OtherWorldRoadTest, TheRoadReachesItsGoalOnWhatThisWorldOffers) {
    const OnWorld r = GetParam();
    RoadRun run(r.road, r.seconds, {}, RoadServers::Args({"--world-content", "other"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_FALSE(run.Has("not available on this world")) << run.out;
    EXPECT_TRUE(run.Has(r.said)) << r.said << "\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(Roads, OtherWorldRoadTest,
                         ::testing::Values(
                             // One short page: no second page is asked for.
                             OnWorld{"colosseum-road", 240, "arena-road: the ranking shows 7 row(s)"},
                             OnWorld{"mail-road", 120, "mail-road: the box holds no advertisement mail to take"},
                             // Other guilds; the guild line comes back and no one answers it.
                             OnWorld{"guild-road", 200, "guild-road: before leaving: chat rows 1"},
                             OnWorld{"ranking-road", 200, "script ranking-road: "},
                             OnWorld{"guild-raid-road", 300, "script guild-raid-road: "},
                             // Three tabs; the gold tab's first row is another product at another price.
                             OnWorld{"shop-road", 200, "shop-road: normal shop with 3 tab(s), gold row price \"12\""},
                             // Two tickets held: the single pull is paid with one.
                             OnWorld{"summon-road", 200, "summon-road: summon screen with 3 banner(s), single pull \"1\", ten-pull \"300\", tickets 2"},
                             OnWorld{"event-road", 240, "event-road: the closed event said \"The event has ended\", the list came again, panel of event 1901"},
                             OnWorld{"mission-road", 120, "mission-road: collects daily mission 3106"},
                             // The costume package's slot has another id.
                             OnWorld{"bond-road", 240, "bond-road: cash shop: costume row (UIStore_Cash/gRight/gridStoreright/Goods_6911/btn_Goods)"},
                             OnWorld{"missions-mail-road", 300, "script missions-mail-road: all 3 roads played to their goals"},
                             OnWorld{"players-day", 900, "script players-day: all 9 roads played to their goals"}),
                         [](const ::testing::TestParamInfo<OnWorld>& info) {
                             std::string name = info.param.road;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace

}  // namespace other_world_roads_peer_test
