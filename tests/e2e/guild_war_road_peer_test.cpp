// The guild war road end to end: the client executable, headless, against the local servers,
// driven by its built-in guild-war-road script: into the player's guild, its war lobby, the
// battlefield, an enemy camp and its attack through the formation and the battle on auto, and
// back to the war lobby by the content navigation. Without a ticket the attack is refused over
// the field; a war that ends during the battle sends the player to the lobby with its notice.
#include <gtest/gtest.h>

#include <regex>

#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace guild_war_road_peer_test {

namespace {

std::vector<std::string> WarReports(const RoadRun& run) {
    std::vector<std::string> seen;
    for (const auto& e : run.servers->Events())
        if (e.ev == "guildWar") seen.push_back(e.Text("what"));
    return seen;
}

int Refusals(const RoadRun& run) {
    int n = 0;
    for (const auto& e : run.servers->Events())
        if (e.ev == "refused") ++n;
    return n;
}

TEST(GuildWarRoadTest, AnAttackRunsFromTheWarLobbyThroughTheBattleAndBackToTheWarLobby) {
    const auto shots = FreshShotsDir("guild-war-road");
    RoadRun run("guild-war-road", 240, {"--screenshot", shots.string()});
    // Every screen of the road reads whole, the rank rewards' list among them.
    EXPECT_EQ(ShotsFindings(shots), "");
    std::filesystem::remove_all(shots);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* step :
         {"script guild-war-road: guild hub: guild war", "script guild-war-road: war lobby: enter the battlefield",
          "script guild-war-road: battlefield: an enemy camp", "script guild-war-road: camp: attack",
          "script guild-war-road: formation: start", "script guild-war-road: result: exit",
          "script guild-war-road: guild hub after the battle: guild war", "script guild-war-road: back after the guild war attack"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    // Both sides' camps stand on the field, the enemy guild's name clean of the tags typed in it;
    // the field's refresh (the second "enter") draws the same camps again.
    EXPECT_TRUE(run.Has("battlefield before its refresh: towers 3 against 4, tickets \"2\", enemy \"Iron Rooks\"")) << run.out;
    EXPECT_LT(run.At("script guild-war-road: battlefield: refresh (UIGuildWarBattleFieldPopup/btn_Refresh)"),
              run.At("script guild-war-road: battlefield: zoom in"))
        << run.out;
    EXPECT_TRUE(run.Has("script guild-war-road: battlefield: towers 3 against 4, tickets \"2\", enemy \"Iron Rooks\"")) << run.out;
    // Before the zoom the field's ticket tooltip and its chat's notice are read and closed.
    EXPECT_TRUE(run.Has("guild-war-road: the ticket info reads \"Attack tickets refill every day at the war's start.\"")) << run.out;
    EXPECT_TRUE(run.Has("guild-war-road: the field's chat notice reads \"No guild notice yet.\"")) << run.out;
    EXPECT_LT(run.At("script guild-war-road: battlefield chat: close (UIGuildWarChatPopup/btn_Exit)"),
              run.At("script guild-war-road: battlefield: zoom in"))
        << run.out;
    // The first camp of each side reads its life over its full life, both whole numbers.
    const std::regex lives("battlefield: towers [^\n]*, first camp life \"([0-9]+)/([0-9]+)\" against \"([0-9]+)/([0-9]+)\"");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.out, m, lives)) << run.out;
    EXPECT_LE(std::stol(m[1]), std::stol(m[2])) << m[0];
    EXPECT_LE(std::stol(m[3]), std::stol(m[4])) << m[0];
    // The camp shows its defending deck; two tickets open the formation on attack deck 1.
    EXPECT_TRUE(run.Has("attack: camp \"2.Rook Two\"")) << run.out;
    EXPECT_TRUE(run.Has("units 2, attack open, tickets 2")) << run.out;
    EXPECT_TRUE(run.Has("SendDeckList !!!!!{\"mode\":120,\"slots\":[1]}")) << run.out;
    EXPECT_TRUE(run.Has("battle start: mode 17")) << run.out;
    // The enemy guild's bought attack buff (120%) is in its defenders' attack: a fifth above
    // their plain 159 and 127 at level 10.
    EXPECT_TRUE(run.Has("the camp's defenders at the battle's start: 1001 AP 190 1003 AP 152")) << run.out;
    EXPECT_EQ(Refusals(run), 0) << run.out;
    EXPECT_EQ(WarReports(run), (std::vector<std::string>{"info", "history", "memberDeck", "enter", "enter", "detail", "start", "end", "info"}))
        << run.out;
    EXPECT_EQ(run.ErrorLines(), "");
}

TEST(GuildWarRoadTest, TheWarLobbysOwnScreensAnswerFromItsButtons) {
    RoadRun run("guild-war-road", 240);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The pending results one after another: the earlier match (the enemy listed first, so the own
    // side is the second entry) and then the running one.
    EXPECT_TRUE(run.Has("war result: the earlier match: season \"Previous match 1\" own guild 301 \"Dawn Riders\"")) << run.out;
    EXPECT_TRUE(run.Has("enemy \"Iron Rooks\", win shown, rewards 1")) << run.out;
    EXPECT_TRUE(run.Has("war result: the running match: season \"Current match 2\" own guild 301")) << run.out;
    // The war chat: the guild's notice without its tags, and the sent line with the answer by push.
    EXPECT_TRUE(run.Has("war chat: notice \"Welcome to Dawn Riders!\" rows 0")) << run.out;
    EXPECT_TRUE(run.Has("war chat after the send: rows 2")) << run.out;
    // A member outside the stand-by phase: the buff shows greyed and says why.
    EXPECT_TRUE(run.Has("buff shop: coins \"3,400\" buffs 1")) << run.out;
    EXPECT_TRUE(run.Has("buff shop refusal: \"Only the guild master can buy buffs.\"")) << run.out;
    // The rankings: a reply without a group count shows the page over 0; the previous season is empty.
    EXPECT_TRUE(run.Has("ranking now: rows 2 page \"0 / 0\" none hidden")) << run.out;
    EXPECT_TRUE(run.Has("ranking before: rows 0 page \"1 / 1\" none shown")) << run.out;
    EXPECT_TRUE(run.Has("rank rewards: \"Rank 1 - 3\" items 1")) << run.out;
    EXPECT_TRUE(run.Has("win reward items 1")) << run.out;
    // The record: one battle win and one draw score 4; the own member row among the members.
    EXPECT_TRUE(run.Has("match record: wins \"1\" draws \"1\" losses \"0\" score \"4\" matches 3")) << run.out;
    EXPECT_TRUE(run.Has("member records 3, own row shown")) << run.out;
    // The defence deck of the player's own row, view only in the battle phase.
    EXPECT_TRUE(run.Has("camp assignment: members 3 focus 700001 unit cards 2 spell cards 2, view member")) << run.out;
    EXPECT_EQ(Refusals(run), 0) << run.out;
}

TEST(GuildWarRoadTest, WithoutATicketTheAttackIsRefusedOverTheFieldAndTheCampScreenStaysUsable) {
    RoadRun run("guild-war-road", 200, {}, RoadServers::Env("TOV_GUILDWAR_TICKETS", "0"));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script guild-war-road: camp: attack without a ticket")) << run.out;
    EXPECT_TRUE(run.Has("attack greyed")) << run.out;
    // The toast over the field, and the camp screen still reads its camp (life from the camp table).
    EXPECT_TRUE(run.Has("the refusal: \"You have no guild war ticket left.\"")) << run.out;
    EXPECT_TRUE(run.Has("the camp screen still answers: camp \"2.Rook Two\" life \"1000/1000\" units 2, attack greyed")) << run.out;
    EXPECT_TRUE(run.Has("refused without a ticket")) << run.out;
    // No start reached the server.
    EXPECT_EQ(WarReports(run), (std::vector<std::string>{"info", "history", "memberDeck", "enter", "enter", "detail"})) << run.out;
}

TEST(GuildWarRoadTest, AWarEndingDuringTheBattleShowsItsNoticeAndLeadsToTheLobby) {
    RoadRun run("guild-war-road", 240, {}, RoadServers::Env("TOV_GUILDWAR_END", "1"));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("guild-war-road: notice in the battle:")) << run.out;
    EXPECT_TRUE(run.Has("The guild war is over.")) << run.out;
    EXPECT_TRUE(run.Has("the war ended during the battle")) << run.out;
    EXPECT_FALSE(run.Has("script guild-war-road: guild hub after the battle: guild war")) << run.out;
}

// On the third world, after the guild road has joined a guild and left it, the next join is
// refused for a day: the war road says in one line that no guild takes the player and ends.
TEST(GuildWarRoadTest, AJoinRefusedAfterLeavingAGuildEndsTheRoadWithItsReason) {
    RoadRun run("guild-road", 200, {}, RoadServers::Args({"--world-content", "third"}));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    run.Again("guild-war-road", 200);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script guild-war-road: no guild takes the player now (\"[2e2825]You can join a guild again in 24 "
                        "hours.[-]\"): not available on this world"))
        << run.out;
    EXPECT_FALSE(run.Has(": stuck for ")) << run.out;
}

}  // namespace

}  // namespace guild_war_road_peer_test
