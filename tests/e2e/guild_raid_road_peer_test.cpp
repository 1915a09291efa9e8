// The guild raid road end to end: the client executable, headless, against the local servers,
// driven by its built-in guild-raid-road script: the lobby's guild button, joining a guild, the
// attendance with one play of its slot machine and yesterday's reward claimed, the hub's raid button, the season reward table, the raid screen with its bosses and rankings, the first boss's formation,
// the accepted start, the real-time raid battle against the stage's boss (its skills, each held
// to its groggy pose) and its end report, the result, the hub (opened
// again by the result's exit) and the raid screen again, back in the lobby. The fault cases: the start, a slot play and the claim
// refused by the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace guild_raid_road_peer_test {

namespace {

std::vector<std::string> GuildSteps(const RoadRun& run) {
    std::vector<std::string> steps;
    for (const auto& e : run.servers->Events())
        if (e.ev == "guild" || e.ev == "refused") steps.push_back(e.ev == "refused" ? "refused:" + e.Text("name") : e.Text("what"));
    return steps;
}

TEST(GuildRaidRoadTest, ABossIsAttackedThroughTheFormationInRealTimeAndTheRoadComesBackThroughTheRaidScreen) {
    RoadRun run("guild-raid-road", 480);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* step : {"script guild-raid-road: guild donation: donate", "script guild-raid-road: donated: guild donation 3900",
                             "script guild-raid-road: guild hub: raid", "script guild-raid-road: guild raid: the first boss",
                             "script guild-raid-road: guild raid: battle ready",
                             "script guild-raid-road: formation: the boss information", "script guild-raid-road: formation: start",
                             "script guild-raid-road: result: exit", "script guild-raid-road: guild raid: close",
                             "script guild-raid-road: guild hub: close", "script guild-raid-road: back in the lobby after the guild raid"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    // The open boss is attackable with its three attacks; the donation boss, its bought period
    // over, is locked and has the shortcut; the member list of the player's guild is shown.
    EXPECT_TRUE(run.Has("raid screen: bosses 7001 lock 0 attacks 3, 7002 lock 3 attacks 0;")) << run.out;
    EXPECT_TRUE(run.Has("start open; ranking rows 5; donation shortcut shown")) << run.out;
    EXPECT_TRUE(run.Has("\"guildRaid:start\"") || run.Has("SendGuildRaidStart")) << run.out;
    EXPECT_TRUE(run.Has("real-time battle end request sent")) << run.out;
    // In the battle the boss's passive step and its first skill each open their text and close again.
    EXPECT_TRUE(run.Has("guild-raid-road: the boss's passive step 1 explained: \"The boss's passive skills stay active for the "
                        "whole battle.\"")) << run.out;
    EXPECT_TRUE(run.Has("guild-raid-road: the boss's first skill tells \"Hurls a rock at the enemies before it.\"\n")) << run.out;
    EXPECT_LT(run.At("the boss's first skill tells"), run.At("the boss's skill touched again: its description closed")) << run.out;
    // The result's exit brings the player back to the guild hub (the lobby's guild button is
    // pressed only once, on the way in), and from there to the raid screen: one attack spent.
    EXPECT_EQ(RoadRun::CountIn(run.out, "script guild-raid-road: lobby: guild button ("), 1u) << run.out;
    EXPECT_TRUE(run.Has("back on the guild hub after the battle, the result closed")) << run.out;
    EXPECT_TRUE(run.Has("raid screen after the battle: bosses 7001 lock 0 attacks 2")) << run.out;
    EXPECT_TRUE(run.Has("raid battles 1; boss 7001 attacks 2")) << run.out;
    // The attackers' effects were played by their effect players.
    EXPECT_TRUE(run.Has("; effect plays ")) << run.out;
    EXPECT_FALSE(run.Has("; effect plays 0;")) << run.out;
    // The first sample unit's skill fires: its group's step is played by its effect player.
    EXPECT_FALSE(run.Has("; skill step plays 0")) << run.out;
    // Its clip plays on to the event that releases the group: the next swing is not queued yet.
    EXPECT_TRUE(run.Has(" skill clips released their groups")) << run.out;
    EXPECT_FALSE(run.Has(", 0 skill clips released")) << run.out;
    // The stage's boss, struck often enough, uses its own skill: its pattern holds through the
    // skill's clip and its after-skill pose, which ends in its groggy pose.
    EXPECT_TRUE(run.Has("real-time battle guild boss: ")) << run.out;
    EXPECT_FALSE(run.Has("guild boss: 0 pattern skills")) << run.out;
    EXPECT_FALSE(run.Has("ordered, 0 skills held")) << run.out;
    EXPECT_FALSE(run.Has(", 0 ended in its groggy pose")) << run.out;
    EXPECT_EQ(run.ErrorLines(), "");
    const auto steps = GuildSteps(run);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "raidStart"), 1);
    // The raid state: the hub's raid button twice and the raid screen's refresh, which asks for
    // the member ranking again as the screen's first opening and the one after the battle do.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "raidInfo"), 3);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "raidMemberRanking"), 3);
    // The raid screen's own controls before the boss: the all guilds' ranking and back, the
    // donation boss's shortcut whose closed start shows a member the guild's coins, the strip's
    // arrows to its end and back.
    EXPECT_TRUE(run.Has("the all guilds' ranking shows 3 rows (1 ")) << run.out;
    EXPECT_TRUE(run.Has("back on the guild's ranking: 5 rows")) << run.out;
    EXPECT_TRUE(run.Has("the donation boss is closed to a member: the guild's donation coins \"3,900\"")) << run.out;
    EXPECT_TRUE(run.Has("the boss strip moved to its end, the left arrow shown")) << run.out;
    EXPECT_TRUE(run.Has("the boss strip back at its start, the right arrow shown")) << run.out;
    // A drag of the strip from its first boss, let go, shows both arrows; its left arrow puts it back.
    EXPECT_TRUE(run.Has("the boss strip dragged and let go: the left arrow shown, the right arrow shown")) << run.out;
    EXPECT_TRUE(run.Has("the dragged strip back on the first boss")) << run.out;
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "raidGuildRanking"), 1);
    EXPECT_EQ(RoadRun::Count(run.Road(), "guildRaid:end"), 1u);
    // The slot machine: one request for the play, however many reels were tapped.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "slotStart"), 1);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "attendance"), 1);
    // The hub's attendance button asks for the screen's data once; its reply opens the screen.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "extraInfo"), 1);
}

TEST(GuildRaidRoadTest, ASlotPlayRestsOnTheServersSymbolsYesterdaysRewardIsClaimedAndTheSeasonRewardsListTheirBands) {
    RoadRun run("guild-raid-road", 480);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // While a reel turns the back key is locked; the play applies its rewards and tickets and frees it.
    EXPECT_TRUE(run.Has("slot machine after the second reel's start: tickets 1, rested on , hands 101, back key locked")) << run.out;
    EXPECT_TRUE(run.Has("slot machine after the play: tickets 0, rested on 1 2 1, hands 000, back key free")) << run.out;
    EXPECT_TRUE(run.Has("script guild-raid-road: slot machine: rewards")) << run.out;
    // Touched again, the spent slot machine and the claimed reward each say why not.
    EXPECT_TRUE(run.Has("the spent slot machine shows \"No slot machine ticket is left today.\"")) << run.out;
    EXPECT_TRUE(run.Has("the claimed reward shows \"Yesterday's attendance reward is claimed already.\"")) << run.out;
    // The overall bands with their reward slots, and the member bands of the first.
    EXPECT_TRUE(run.Has("season reward bands: Rank 1 - 4 slots 2, Top 0% - 1000% slots 1")) << run.out;
    EXPECT_TRUE(run.Has("member reward bands: Rank 1 - 4 rows 1")) << run.out;
    EXPECT_EQ(run.ErrorLines(), "");
    // Yesterday's reward after attending: the claim pays and adds the guild's 20 points, and the
    // screen shows the server's new status with the claim greyed.
    EXPECT_TRUE(run.Has("yesterday after the claim: status 1, guild points 150, gold ")) << run.out;
    EXPECT_EQ(RoadRun::CountIn(run.out, "script guild-raid-road: yesterday: claim ("), 1u) << run.out;
    EXPECT_TRUE(run.Has("script guild-raid-road: yesterday: rewards")) << run.out;
    const auto steps = GuildSteps(run);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "extraReward"), 1);
}

TEST(GuildRaidRoadTest, ARefusedSlotStartShowsItsMessageAndTheReelsStayUsable) {
    RoadRun run("guild-raid-road", 480, {}, RoadServers::Env("TOV_GUILD_SLOT_START_REFUSE", "1172"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script guild-raid-road: slot machine: refusal ok")) << run.out;
    // The second tap asks again and the play runs to its end.
    EXPECT_EQ(RoadRun::CountIn(run.out, "script guild-raid-road: slot machine: the second reel ("), 2u) << run.out;
    EXPECT_TRUE(run.Has("slot machine after the play: tickets 0, rested on 1 2 1, hands 000, back key free")) << run.out;
    const auto steps = GuildSteps(run);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "refused:guild:slotMachineStart"), 1);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "slotStart"), 1);
}

TEST(GuildRaidRoadTest, ARefusedClaimShowsItsMessageKeepsTheClaimOpenAndTheSecondTapPays) {
    RoadRun run("guild-raid-road", 480, {}, RoadServers::Env("TOV_GUILD_EXTRA_REWARD_REFUSE", "1172"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script guild-raid-road: yesterday: refusal ok")) << run.out;
    EXPECT_EQ(RoadRun::CountIn(run.out, "script guild-raid-road: yesterday: claim ("), 2u) << run.out;
    EXPECT_TRUE(run.Has("yesterday after the claim: status 1, guild points 150, gold ")) << run.out;
    const auto steps = GuildSteps(run);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "refused:guild:attendanceExtraReward"), 1);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "extraReward"), 1);
}

TEST(GuildRaidRoadTest, ARefusedStartShowsItsMessageAndTheRoadGoesBackWithoutABattle) {
    RoadRun run("guild-raid-road", 300, {}, RoadServers::Env("TOV_GUILD_RAID_START_REFUSE", "1172"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script guild-raid-road: guild raid: refusal ok")) << run.out;
    EXPECT_TRUE(run.Has("script guild-raid-road: formation: close")) << run.out;
    EXPECT_FALSE(run.Has("script guild-raid-road: result: exit")) << run.out;
    EXPECT_TRUE(run.Has("raid screen without a battle: bosses 7001 lock 0 attacks 3")) << run.out;
    EXPECT_TRUE(run.Has("raid battles 0; boss 7001 attacks 3")) << run.out;
    EXPECT_EQ(RoadRun::Count(run.Road(), "guildRaid:end"), 0u);
    const auto steps = GuildSteps(run);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "refused:guildRaid:start"), 1);
}

// On the third world, after the guild road has joined a guild and left it, the next join is
// refused for a day: the raid road reads the refusal and says in one line that no guild takes
// the player, instead of standing at the search.
TEST(GuildRaidRoadTest, AJoinRefusedAfterLeavingAGuildEndsTheRoadWithItsReason) {
    RoadRun run("guild-road", 200, {}, RoadServers::Args({"--world-content", "third"}));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    run.Again("guild-raid-road", 200);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script guild-raid-road: guild card: join (UIGuildJoinPopup/gJoin/bJoin)")) << run.out;
    EXPECT_TRUE(run.Has("script guild-raid-road: no guild takes the player now (\"[2e2825]You can join a guild again in 24 "
                        "hours.[-]\"): not available on this world"))
        << run.out;
    EXPECT_FALSE(run.Has(": stuck for ")) << run.out;
    EXPECT_FALSE(run.Has("script guild-raid-road: guild hub: raid")) << run.out;
}

}  // namespace

}  // namespace guild_raid_road_peer_test
