// The world raid road end to end: the client executable, headless, against the local servers,
// driven by its built-in world-raid-road script: the lobby's world-raid button, the raid's lobby
// (each ticket's source, its guide, a day ticket bought, the night's purchase left) and entry, the
// formation (its relic and gimmick lists read) and start, the boss battle with its intro skipped
// and the wall raised, the boss's breath breaking the wall on its way to the raiders behind it,
// "worldRaid:end" with the damage, the result screen, the raid's ranking (the day's first page with
// the player's own entry, the night side without one, its second page), its shop opened and closed,
// and back in the lobby. The fault case: the end refused, its notice shown and the lobby reached
// without a result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace world_raid_road_peer_test {

namespace {

const std::vector<std::string> kRaidReports = {"worldRaidStart", "rtEnd", "refused"};

TEST(WorldRaidRoadTest, TheBossIsFoughtWithTheWallRaisedItsDamageReportedOnceAndTheResultLeadsToTheLobby) {
    const auto shots = FreshShotsDir("world-raid-road");
    RoadRun run("world-raid-road", 240, {"--screenshot", shots.string()});
    // Every screen of the road reads whole, the intro's name plate among them.
    EXPECT_EQ(ShotsFindings(shots), "");
    std::filesystem::remove_all(shots);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script world-raid-road: lobby: world raid (Btn_WorldRaid/UnLock)")) << run.out;
    // The lobby's counters first: each ticket's source popup, the raid's guide, one day ticket
    // bought (the lobby's list holds it after), the night's purchase offered and left.
    EXPECT_TRUE(run.Has("world-raid-road: the day ticket is obtained at ")) << run.out;
    EXPECT_TRUE(run.Has("world-raid-road: the charge ticket is obtained at ")) << run.out;
    EXPECT_TRUE(run.Has("world-raid-road: the guide reads \"World Raid\": \"Every guild fights the same boss.")) << run.out;
    EXPECT_TRUE(run.Has("world-raid-road: the day ticket's purchase is done: 2 day tickets held")) << run.out;
    EXPECT_TRUE(run.Has("world-raid-road: the night ticket's purchase offers \"Recharge Tickets\"")) << run.out;
    EXPECT_LT(run.At("world-raid-road: the night ticket's purchase offers"),
              run.At("script world-raid-road: world raid: reward table")) << run.out;
    // The lobby lists the entry rewards of the boss's level, the equipment drawn as itself.
    EXPECT_TRUE(run.Has("world-raid-road: entry rewards: 1:1 x500, 6:7101 x1 as equipment 7101")) << run.out;
    // The reward table lists the ranking rows as guild season reward rows, each with its group's items.
    EXPECT_TRUE(run.Has("script world-raid-road: world raid: reward table (UIWorldRaid/btn_RewardInfo)")) << run.out;
    EXPECT_TRUE(run.Has("reward table rows: Rank 1 - 10 slots 2, Rank 5 - 100 slots 1")) << run.out;
    EXPECT_TRUE(run.Has("script world-raid-road: world raid: enter (UIWorldRaid/gEnterBtn)")) << run.out;
    // Before the start the formation's relic and gimmick lists are read, each from its table.
    EXPECT_TRUE(run.Has("world-raid-road: formation relics: Basic Attack Lv. 1 active")) << run.out;
    EXPECT_TRUE(run.Has("world-raid-road: formation gimmicks: Wall: Raise a wall that blocks the boss's attacks., "
                        "Cannon: Fire the cannon at the boss once."))
        << run.out;
    EXPECT_LT(run.At("world-raid-road: formation gimmicks: "), run.At("script world-raid-road: formation: start")) << run.out;
    EXPECT_TRUE(run.Has("script world-raid-road: formation: start")) << run.out;
    EXPECT_TRUE(run.Has("script world-raid-road: battle: skip the intro (UI_FreeBattle/UIWorldRaid_RT/")) << run.out;
    // The skip takes the intro's effects and their sounds from the stage.
    EXPECT_TRUE(run.Has("FreeBattle : the world raid intro is skipped, its sounds stopped")) << run.out;
    EXPECT_LT(run.At("script world-raid-road: battle: skip the intro"),
              run.At("FreeBattle : the world raid intro is skipped, its sounds stopped")) << run.out;
    // In the battle the boss's skill list: its first skill held shows its description, which closes
    // when let go; then the groggy gauge's explanation, opened by its info button and closed.
    EXPECT_TRUE(run.Has("script world-raid-road: battle: the boss's skill list (UI_FreeBattle/UIWorldRaid_RT/")) << run.out;
    // (The boss's skill has no real-time text of its own: its turn text, not a blank line.)
    EXPECT_TRUE(run.Has("world-raid-road: the boss's held skill \"Crushing Blow\": \"Brings a heavy club down on the "
                        "enemy in front.\"\n")) << run.out;
    EXPECT_TRUE(run.Has("world-raid-road: the boss's skill let go, its description closed")) << run.out;
    EXPECT_TRUE(run.Has("script world-raid-road: battle: the boss's skill list: close (")) << run.out;
    EXPECT_TRUE(run.Has("world-raid-road: the groggy gauge explained: \"")) << run.out;
    EXPECT_LT(run.At("the boss's skill let go"), run.At("the groggy gauge explained")) << run.out;
    EXPECT_TRUE(run.Has("script world-raid-road: battle: raise the wall (UI_FreeBattle/UIWorldRaid_RT/")) << run.out;
    EXPECT_TRUE(run.Has("real-time battle end request sent")) << run.out;
    // Under the result the raiders left alive idle (the log line before the way out).
    EXPECT_TRUE(run.Has("script world-raid-road: under the result ")) << run.out;
    {
        const size_t at = run.At("script world-raid-road: under the result ");
        const std::string line = run.out.substr(at, run.out.find('\n', at) - at);
        const std::string counts = line.substr(line.find("result ") + 7);
        const int idle = std::stoi(counts), living = std::stoi(counts.substr(counts.find(" of ") + 4));
        EXPECT_GE(living, 1) << line;
        EXPECT_EQ(idle, living) << line;
    }
    EXPECT_TRUE(run.Has("script world-raid-road: result: exit (UIBattleResult/")) << run.out;
    // The ranking after the battle: the day side the player fought holds its entry below the
    // world's raiders, the night side none; the night's second page holds the last three.
    EXPECT_TRUE(run.Has("world-raid-road: ranking day page 1/5: #1 Dawnblade1 (Closed Keep) bars 38 units 2, #2 Dawnblade2 ("))
        << run.out;
    EXPECT_TRUE(run.Has("#10 Dawnblade10 (Closed Keep) bars 20 units 2; own: #15 FixturePlayer (No guild) bars 0 units 2"))
        << run.out;
    EXPECT_TRUE(run.Has("world-raid-road: ranking night page 1/5: #1 Nightwatch1 (")) << run.out;
    EXPECT_TRUE(run.Has("world-raid-road: ranking night page 2/5: #11 Nightwatch11 (Old Oak) bars 18 units 3, "
                        "#12 Nightwatch12 (No guild) bars 16 units 1, #13 Nightwatch13 (Closed Keep) bars 14 units 2; "
                        "own: no entry of this side"))
        << run.out;
    EXPECT_TRUE(run.Has("script world-raid-road: ranking: previous page (UIWorldRaidRankingPopup/gLeftArrow)")) << run.out;
    EXPECT_TRUE(run.Has("script world-raid-road: ranking: close (UIWorldRaidRankingPopup/btn_Exit)")) << run.out;
    // Last week's settlement, pending on a new world, comes first; the kill notice after the battle.
    EXPECT_TRUE(run.Has("world-raid-road: last week's result: the boss slain, participation 1:1 x300, on to the ranks")) << run.out;
    EXPECT_TRUE(run.Has("world-raid-road: last week's ranks: day \"Rank 15\", night \"Rank -\", rewards 1:2 x20, closed")) << run.out;
    EXPECT_TRUE(run.Has("world-raid-road: the kill notice \"The day boss has been slain!\": Dawnblade1 (Closed Keep) bars 38, "
                        "Dawnblade2 (Old Oak) bars 36, Dawnblade3 (No guild) bars 34, closed")) << run.out;
    // Then the raid's shop button: the shop opens and is closed, and the raid's lobby is left.
    EXPECT_LT(run.At("script world-raid-road: ranking: close"), run.At("script world-raid-road: world raid: shop (UIWorldRaid/btn_Store)"))
        << run.out;
    EXPECT_TRUE(run.Has("script world-raid-road: shop: close (UIStore/gTop/btn_Close)")) << run.out;
    EXPECT_TRUE(run.Has("script world-raid-road: back in the lobby after the world raid")) << run.out;
    EXPECT_TRUE(run.Has("world raid walls raised 1")) << run.out;
    // The raiders sent to the wall came into its trigger and took its group.
    EXPECT_FALSE(run.Has("; wall entries 0;")) << run.out;
    EXPECT_FALSE(run.Has("BigWallEnter : no ability-state group")) << run.out;
    // The boss's breath reached the raiders held behind the wall: its flight broke the wall, once.
    EXPECT_TRUE(run.Has("the world raid wall is broken by Fx_WorldBoss_Breath of unit ")) << run.out;
    EXPECT_EQ(run.Count("the world raid wall is broken by"), 1u) << run.out;
    EXPECT_TRUE(run.Has("; walls broken 1;")) << run.out;
    // The stage's wall rose with its clips and crumbled with its destruction once.
    EXPECT_LT(run.At("FreeBattle : the world raid wall rises"), run.At("FreeBattle : the world raid wall crumbles")) << run.out;
    EXPECT_EQ(run.Count("FreeBattle : the world raid wall crumbles"), 1u) << run.out;
    // The breath is played by its own effect player from the sample bundle's template.
    EXPECT_FALSE(run.Has("no effect template Fx_WorldBoss_Breath")) << run.out;
    EXPECT_TRUE(run.Has("; skill step plays ")) << run.out;
    EXPECT_FALSE(run.Has("; skill step plays 0")) << run.out;
    // The first sample unit's skill clip plays on to the event that releases its group.
    EXPECT_TRUE(run.Has(" skill clips released their groups")) << run.out;
    EXPECT_FALSE(run.Has(", 0 skill clips released")) << run.out;
    // Every group the battle fires is in the tables (the boss's groggy state among them).
    EXPECT_FALSE(run.Has("[AbStateGroupCommonData] Data is Null")) << run.out;
    // The relic fired from its slot once ready; the wall's raiders walked their lanes to it; hits
    // flew as numbers over the units.
    EXPECT_TRUE(run.Has("script world-raid-road: battle: use the relic (UI_FreeBattle/UIWorldRaid_RT/")) << run.out;
    EXPECT_TRUE(run.Has("relics fired 1;")) << run.out;
    EXPECT_FALSE(run.Has("raiders at the wall 0;")) << run.out;
    EXPECT_FALSE(run.Has("figures shown 0")) << run.out;
    // The start's key is the one the end names; the damage reaches the server.
    EXPECT_EQ(RoadRun::Text(run.Reports(kRaidReports)), "worldRaidStart rtEnd ");
    EXPECT_EQ(RoadRun::Count(run.Road(), "worldRaid:end"), 1u);
}

TEST(WorldRaidRoadTest, ARefusedEndShowsItsNoticeAndGoesBackToTheLobbyWithoutAResult) {
    RoadRun run("world-raid-road", 240, {}, RoadServers::Env("TOV_RT_END_REFUSE", "2004"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("real-time battle end request refused")) << run.out;
    EXPECT_TRUE(run.Has("script world-raid-road: notice: ok")) << run.out;
    EXPECT_FALSE(run.Has("script world-raid-road: result: exit")) << run.out;
    EXPECT_TRUE(run.Has("script world-raid-road: back in the lobby after the world raid")) << run.out;
    EXPECT_EQ(RoadRun::Text(run.Reports(kRaidReports)), "worldRaidStart refused ");
}

}  // namespace

}  // namespace world_raid_road_peer_test
