// The event road end to end: the client executable, headless, against the local servers, driven
// by its built-in event-road script: the lobby's event button, the events screen on its
// stage-mission panel, two claims, an event that has closed, the special-time rewards with one
// claimed, the monthly attendance board's panel, back to the lobby, and the hot-time popup from the lobby's hot-time button. A second run has the server refuse the second
// claim; a third plays the second world, where the arena's hot time runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace event_road_peer_test {

namespace {

class EventServerEnv {
public:
    EventServerEnv(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~EventServerEnv() { ::unsetenv(name_); }
    EventServerEnv(const EventServerEnv&) = delete;
    EventServerEnv& operator=(const EventServerEnv&) = delete;

private:
    const char* name_;
};

std::vector<std::string> Reported(const RoadRun& run, const std::string& ev, const std::string& key) {
    std::vector<std::string> out;
    for (const auto& e : run.servers->Events())
        if (e.ev == ev) out.push_back(e.Text(key));
    return out;
}

TEST(EventRoadTest, TheEventsScreenClaimsMissionsHandlesAClosedEventAndLeadsToTheHotTimePopup) {
    const auto shots = FreshShotsDir("event-road");
    RoadRun run("event-road", 200, {"--screenshot", shots.string()});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Every screen of the road reads whole.
    EXPECT_EQ(ShotsFindings(shots), "");
    std::filesystem::remove_all(shots);
    for (const char* step :
         {"script event-road: lobby: events",
          // A tap on the mission row the list opens at names its reward, before the claims.
          "script event-road: events: a mission's reward", "event-road: mission reward information: ",
          "script event-road: events: close the reward's information (UIGoodsInfoPopup/btn_Exit)",
          "script event-road: events: claim the first mission",
          "event-road: mission 1 received, its row redrawn", "event-road: mission 2 received",
          "script event-road: events: the closed event", "the list came again, panel of event 901",
          "script event-road: events: claim the first special-time reward",
          "special-time panel: next reward in 00:1", "pointer at slot 0",
          "event-road: special-time reward 1 received, the panel redrawn",
          // The monthly board's 28-day panel: the day reached collected, no today mark off the lobby.
          "event-road: attendance panel \"Monthly attendance\", day 1 reached, 1 day(s) collected, 0 marked today, day 1 \"Gold x105\"",
          // The hot-time event's panel with its two goods rows in their list.
          "script event-road: events: the hot-time event", "event-road: the hot-time panel lists 2 goods rows",
          // The on-time slots: the first one's reward named, the open one claimed for what it
          // shows, and the notices of a slot not open yet and of one received.
          "event-road: on-time reward information: Gold", "event-road: reward result \"Gold x105\"",
          "script event-road: events: claim the open on-time reward (UIEvent/tr_EventPackage/ListItem_EventPackage_Type41/onTimeReward_1/btn_Receive)",
          "event-road: on-time slot 1 received, its button redrawn",
          "event-road: the on-time slot's notice \"Not the time for this reward\"", "event-road: the on-time slot's notice \"Received\"",
          // The tower missions: the row's reward named, its claim redrawn.
          "event-road: tower mission reward information: Gold", "event-road: tower mission 1 received, its row redrawn",
          // Reached as a player does: the lobby's event button, the list scrolled down to the
          // monthly board and back up to the hot-time event.
          "script event-road: lobby: events (Btn_Event/UnLock)", "script event-road: events: scroll down to the monthly board",
          "script event-road: events: the monthly attendance board (UIEvent/sv_EventList/grid_EventList/ListItem_EventList_17/toggle)",
          "script event-road: events: scroll up to the hot-time event",
          // This world runs a dungeon's hot time: the lobby's dungeon button opens the popup, which
          // lists it, and is closed.
          "script event-road: lobby: hot time (Btn_HotTime)", "event-road: hot-time popup with 1 row(s)",
          "script event-road: hot time: close (UIHotTimePopup/btn_Exit)",
          "script event-road: back in the lobby after the events screen and the hot-time popup"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    // The event not unlocked yet (906) and the arena events never reach the list: six events, the
    // eight coin events, the pick-up spells and the monthly board.
    EXPECT_TRUE(run.Has("events screen with 18 row(s)")) << run.out;
    EXPECT_TRUE(run.Has(" 0 errors")) << run.out;
    EXPECT_EQ(Reported(run, "refused", "name"), std::vector<std::string>{});
    // Then the mini-games' road opens the events screen again, three times.
    EXPECT_EQ(Reported(run, "events", "what"), (std::vector<std::string>{"refresh", "missionGet", "missionGet", "refresh",
                                                                         "timeMissionGet", "onTimeGet", "missionGet", "refresh",
                                                                         "refresh", "refresh"}));
}

TEST(EventRoadTest, OnTheSecondWorldTheArenaHotTimeButtonOpensThePopup) {
    const auto shots = FreshShotsDir("event-road-other");
    RoadRun run("event-road", 200, {"--screenshot", shots.string()}, RoadServers::Args({"--world-content", "other"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(ShotsFindings(shots), "");
    std::filesystem::remove_all(shots);
    // The dungeon's button stays hidden: only the arena's hot time runs there.
    for (const char* step : {"script event-road: lobby: hot time (Btn_HotTimeArena)", "event-road: hot-time popup with 1 row(s)",
                             "script event-road: hot time: close (UIHotTimePopup/btn_Exit)",
                             "script event-road: back in the lobby after the events screen and the hot-time popup"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    EXPECT_FALSE(run.Has("(Btn_HotTime)")) << run.out;
    EXPECT_TRUE(run.Has(" 0 errors")) << run.out;
}

TEST(EventRoadTest, ARefusedClaimShowsItsMessageAndLeavesThePanelUsable) {
    EventServerEnv refuse("TOV_EVENT_MISSION_REFUSE", "2");
    RoadRun run("event-road", 200);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("event-road: mission 2 refused, its row still claimable")) << run.out;
    EXPECT_TRUE(run.Has("script event-road: notice: ok")) << run.out;
    EXPECT_TRUE(run.Has("script event-road: back in the lobby after the events screen")) << run.out;
    EXPECT_EQ(Reported(run, "refused", "name"), std::vector<std::string>{"event:missionGet"});
}

}  // namespace

}  // namespace event_road_peer_test
