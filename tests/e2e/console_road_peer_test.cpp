// The development console end to end: the client executable, headless, against the local servers,
// launched with the console and driven by its built-in console-road script: the AI formation
// switch typed off in the lobby and on again from the console's page over HTTP, a client battle started by "b", its units brought to 1 HP
// by "hp" with the AI's points shown by "showCP", the battle played out, its "Test Battle" notice
// answered and back in the lobby. Without the console's launch switch the shell refuses every line.
#include <gtest/gtest.h>

#include <string>

#include "support/RoadRun.h"

namespace console_road_peer_test {

namespace {

TEST(ConsoleRoadTest, LobbyAndBattleCommandsReachTheGameAndTheClientBattleEndsOnTheDevice) {
    RoadRun run("console-road", 180, {"--console"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.ErrorLines(), "") << run.out;
    EXPECT_TRUE(run.Has("AIForm Test Mode Off")) << run.out;
    EXPECT_TRUE(run.Has("script console-road: the AI formation data is off")) << run.out;
    // Switched on again from the console's page over HTTP, as a developer's browser does.
    EXPECT_TRUE(run.Has("script console-road: the console's page 200 with its shell")) << run.out;
    EXPECT_TRUE(run.Has("script console-road: run 200")) << run.out;
    EXPECT_TRUE(run.Has("AIForm Test Mode On")) << run.out;
    EXPECT_TRUE(run.Has("script console-road: the shell output echoes the line")) << run.out;
    EXPECT_TRUE(run.Has("script console-road: the log fetch holds the switch's line")) << run.out;
    EXPECT_TRUE(run.Has("battle start: mode 7, stage AI 1010001")) << run.out;
    // Every living unit of both sides at 1 HP once the rules' update played; the trace is on.
    EXPECT_TRUE(run.Has("script console-road: living units' HP 1 1 1; AI trace on")) << run.out;
    // It opens no result screen: its notice's OK leads back.
    EXPECT_TRUE(run.Has("script console-road: the client battle ends under \"Test Battle\", no result screen")) << run.out;
    EXPECT_TRUE(run.Has("script console-road: back in the lobby after the console's client battle")) << run.out;
    // The client battle is announced and ends on the device: no end report reaches the server.
    EXPECT_EQ(RoadRun::Count(run.Road(), "battle:preview"), 1u);
    EXPECT_EQ(RoadRun::Count(run.Road(), "game:battleEnd"), 0u);
}

TEST(ConsoleRoadTest, WithoutTheConsoleSwitchTheShellRefusesAndTheRoadStopsInTheLobby) {
    RoadRun run("console-road", 60, {"--frames", "1500"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.Has("ShellCom refused: debugging is off")) << run.out;
    EXPECT_FALSE(run.Has("AIForm Test Mode Off")) << run.out;
    EXPECT_EQ(RoadRun::Count(run.Road(), "battle:preview"), 0u);
}

}  // namespace

}  // namespace console_road_peer_test
