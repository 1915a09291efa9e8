// The guild road end to end: the client executable, headless, against the local servers, driven
// by its built-in guild-road script: the lobby's guild button, the recommended guilds, a founding
// the server refuses, an application cancelled in the pending list, a join refused while the
// player waits to rejoin, a join into the hub with its members and guild chat, a guild line come
// back by push, the day's attendance, one donation and the weekly ranking, leaving, and back in
// the lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace guild_road_peer_test {

namespace {

TEST(GuildRoadTest, TheGuildButtonLeadsThroughTheGuildsIntoTheHubAndBackToTheLobby) {
    const auto shots = FreshShotsDir("guild-road");
    RoadRun run("guild-road", 200, {"--screenshot", shots.string()});
    ASSERT_TRUE(run.servers && run.servers->started());
    const std::string& out = run.out;
    ASSERT_EQ(run.exitCode, 0) << out;
    // Every screen on the way reads: the attendance's ticket count and the donation's coin total
    // stand by their icons.
    EXPECT_EQ(ShotsFindings(shots), "");
    for (const char* step :
         {"script guild-road: lobby: guild button", "script guild-road: guild search: found a guild",
          "script guild-road: guild creation: found the guild", "script guild-road: guild creation: close",
          // An application to the guild whose leader decides, then cancelled in the pending list.
          "script guild-road: guild search: apply to a guild whose leader decides (UIGuildsearchMainPopup/SearchList/SearchListGrid/Guild_302/",
          "script guild-road: guild search: pending applications", "script guild-road: guild pending: cancel the application",
          "script guild-road: guild pending: close",
          // The guilds that take anyone, from the list's end: the one left a while ago, then the next.
          "script guild-road: guild search: join a guild that takes anyone (UIGuildsearchMainPopup/SearchList/SearchListGrid/Guild_303/",
          "script guild-road: guild search: join a guild that takes anyone (UIGuildsearchMainPopup/SearchList/SearchListGrid/Guild_301/",
          "script guild-road: guild hub: send",
          "script guild-road: guild attendance: attend", "script guild-road: guild attendance: close",
          "script guild-road: guild donation: donate", "script guild-road: guild donation: ranking",
          "script guild-road: guild donation ranking: close", "script guild-road: guild donation: close",
          "script guild-road: guild settings: leave", "script guild-road: guild search: close",
          "script guild-road: back in the lobby after leaving the guild"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << out;
    // The guild name another player wrote with mark-up shows its text, the tags neither styling
    // it nor printed.
    EXPECT_TRUE(run.Has("recommended guilds: \"Dawn Riders\"")) << out;
    // The search by the first guild's master: its one guild on page 1, an empty next page told by
    // its notice with the rows kept, and the recommended guilds back by the refresh.
    EXPECT_TRUE(run.Has("guild-road: the guilds of master \"Aria\" (Guild Master): \"Dawn Riders\" Anyone may join, page 1")) << out;
    EXPECT_TRUE(run.Has("guild-road: the next page: \"No guild was found.\", the rows stay")) << out;
    EXPECT_TRUE(run.Has("guild-road: recommended again: \"Dawn Riders\" Anyone may join, \"Closed Keep\" Joins on approval")) << out;
    // The refused founding says why, and the screen stays usable: it is closed by its own button.
    EXPECT_TRUE(run.Has("That guild name is already in use.")) << out;
    // The wait of 0.05 hours reads "05" after the point.
    EXPECT_TRUE(run.Has("You can join a guild again in 0.05 hours.")) << out;
    // The pending list held the one application when it was cancelled.
    EXPECT_TRUE(run.Has("guild-road: pending applications: 302\n")) << out;
    // Leader, vice leader, then the members by points and, at equal points, the latest login.
    EXPECT_TRUE(run.Has("member order Aria, Cy, Di, Bo, FixturePlayer")) << out;
    EXPECT_TRUE(run.Has("members \"[7B4F30]5/15[-]\"")) << out;
    // The guild line sent came back by push, and then the answer of another member.
    EXPECT_TRUE(run.Has("the guild line came back: ")) << out;
    EXPECT_TRUE(run.Has("before leaving: chat rows 2")) << out;
    // The notice line: the guild's welcome without its tags, short enough for its 28 characters.
    EXPECT_TRUE(run.Has("notice \"Welcome to Dawn Riders!\"")) << out;
    // Today's list: the member who had attended and the player; the guild's donation total grew by
    // the one stage of 500 gold.
    EXPECT_TRUE(run.Has(", 2 rows")) << out;
    EXPECT_TRUE(run.Has("donated: guild donation 3900")) << out;
    // The hub's member search with nothing typed lists the whole guild; the notice opens whole.
    EXPECT_TRUE(run.Has("the member search with nothing typed lists 5 members")) << out;
    EXPECT_TRUE(run.Has("the guild notice reads \"No guild notice yet.\"")) << out;
    // After attending: the spent button's notice, the ticket note and the reward table's rows.
    EXPECT_TRUE(run.Has("attending again shows \"You have checked in with your guild today already.\"")) << out;
    EXPECT_TRUE(run.Has("the ticket note reads \"Attendance tickets turn the reward slots.\"")) << out;
    EXPECT_TRUE(run.Has("the attendance reward table: From 10 members checked in; From 20 members checked in")) << out;
    // The weekly ranking after it: the donor first, the others at rank 0 in the member list's order.
    EXPECT_TRUE(run.Has("guild donation ranking: FixturePlayer 1 (500 this week), Aria 0 (0 this week), Bo 0 (0 this week), "
                        "Cy 0 (0 this week), Di 0 (0 this week); own row FixturePlayer rank 1"))
        << out;
    EXPECT_TRUE(run.Has("; guild id 0")) << out;
    EXPECT_TRUE(run.Has(" 0 errors")) << out;

    std::vector<std::string> road;
    int refused = 0;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "guild") road.push_back(e.Text("what"));
        if (e.ev == "refused") ++refused;
    }
    // The founding is the one refusal: its name was taken.
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(road, (std::vector<std::string>{"recommend", "nameCheck", "searchByMasterName", "searchByMasterName", "recommend", "apply",
                                              "joinWait", "join", "info", "chat", "extraInfo", "attendance", "donation", "leave",
                                              "recommend"}));
}

}  // namespace

}  // namespace guild_road_peer_test
