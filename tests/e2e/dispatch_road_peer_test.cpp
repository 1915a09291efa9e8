// The dispatch road end to end: the client executable, headless, against the local servers. The
// lobby's dispatch button, the guide read, the finished dispatches received all at once and the
// greyed button's toast read, a row's face touched, the ticket purchase read and left, the first
// ready dispatch opened (its free unit's card touched on and off, the greyed start's toast, a card
// chosen again and taken off its slot, the automatic choice short of its three units, the panel
// closed), the next ready one filled by the automatic choice and started, its panel closed by the
// back key and opened again by its row, its instant finish asked and left (no gems spent), the
// dispatch called back and ready again, the list refreshed for gold (a later refresh, priced in
// gems, read and left), and back in the lobby; on the third world too.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace dispatch_road_peer_test {

namespace {

std::vector<std::string> DispatchSteps(const RoadRun& run) {
    std::vector<std::string> steps;
    for (const auto& e : run.servers->Events())
        if (e.ev.rfind("dispatch:", 0) == 0 || e.ev == "refused") steps.push_back(e.ev);
    return steps;
}

}  // namespace

TEST(DispatchRoadTest, AReadyDispatchIsFilledStartedLeftUnpaidAndCalledBack) {
    RoadRun run("dispatch-road", 200, {"--strict"});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* step : {"script dispatch-road: the guide reads \"Dispatch\"",
                             "script dispatch-road: receive all brought \"Gems x10\", \"Lena x20\", \"Gold x500\"",
                             "script dispatch-road: the greyed receive all says \"There is no reward to receive\"",
                             "script dispatch-road: the first row touched, its guide Leah with no line",
                             "script dispatch-road: the tickets' purchase reads \"Dispatch ticket\" \"Buy dispatch tickets with gems?\", left",
                             "script dispatch-road: the greyed start says \"Not enough knights are chosen.\"",
                             "script dispatch-road: the slot's unit touched off: 0 of 3 units chosen, start greyed",
                             "script dispatch-road: dispatch \"Village Patrol\" opened, a card touched: 1 of 3 units chosen, start greyed",
                             "script dispatch-road: the card touched again: 0 of 3 units chosen, start greyed",
                             "script dispatch-road: dispatch \"Village Patrol\" left, the automatic choice leaves it short: 1 of 3 units chosen",
                             "script dispatch-road: dispatch \"River Patrol\" opened, a card touched: 1 of 1 units chosen, start open",
                             "script dispatch-road: the automatic choice: 1 of 1 units chosen, start open",
                             "script dispatch-road: finishing now asks \"Complete now\" \"Complete this dispatch now?\", left",
                             "script dispatch-road: dispatch 101 called back, ready again",
                             "script dispatch-road: the list before its refresh: \"Village Patrol\" \"River Patrol\" \"Mountain Patrol\"",
                             "script dispatch-road: the refresh asks \"Refresh\" \"Refresh the dispatch list now?\", paid",
                             "script dispatch-road: the refreshed list: \"Village Patrol\" \"River Patrol\" \"Mountain Patrol\"",
                             "script dispatch-road: back in the lobby after the dispatch"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    // The day's first refresh is paid in gold: the gold the finished dispatch brought, less its price.
    EXPECT_LT(run.At("dispatch 101 called back"), run.At("the list before its refresh")) << run.out;
    EXPECT_TRUE(run.Has("gold \"124,500\"")) << run.out;
    // The server started the dispatch and refused nothing; the gems are the ones the finished
    // dispatch brought, none spent.
    const std::vector<std::string> steps = DispatchSteps(run);
    EXPECT_NE(std::find(steps.begin(), steps.end(), "dispatch:start"), steps.end()) << run.out;
    EXPECT_EQ(std::find(steps.begin(), steps.end(), "refused"), steps.end()) << run.out;
    EXPECT_TRUE(run.Has("gems \"360\"")) << run.out;
}

// The third world's player holds other units: two of the first dispatch's three are free, the
// second is filled and the road plays to its end.
TEST(DispatchRoadTest, OnTheThirdWorldTheSecondReadyDispatchIsPlayed) {
    RoadRun run("dispatch-road", 200, {}, RoadServers::Args({"--world-content", "third"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("the automatic choice leaves it short: 2 of 3 units chosen")) << run.out;
    EXPECT_TRUE(run.Has("script dispatch-road: dispatch 101 called back, ready again")) << run.out;
    EXPECT_TRUE(run.Has("script dispatch-road: back in the lobby after the dispatch")) << run.out;
    EXPECT_FALSE(run.Has("refused")) << run.out;
}

// Played again on the same world, the list's next refresh is priced in gems: read and left.
TEST(DispatchRoadTest, ASecondRefreshPricedInGemsIsLeft) {
    namespace fs = std::filesystem;
    const fs::path world = fs::temp_directory_path() / ("tov-dispatch-world-" + std::to_string(::getpid()) + ".sqlite");
    fs::remove(world);
    RoadRun run("dispatch-road", 200, {}, RoadServers::Args({"--world", world.string()}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("the refresh asks \"Refresh\" \"Refresh the dispatch list now?\", paid")) << run.out;
    ASSERT_TRUE(run.RestartServers());
    run.Again("dispatch-road", 200);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("the refresh asks \"Refresh\" \"Refresh the dispatch list now?\", left: no gems spent")) << run.out;
    EXPECT_FALSE(run.Has("the refreshed list:")) << run.out;
    EXPECT_TRUE(run.Has("script dispatch-road: back in the lobby after the dispatch")) << run.out;
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(world.string() + end);
}

}  // namespace dispatch_road_peer_test
