// The guild member road end to end: the client executable, headless, against the local servers,
// on the account of a guild's master: the lobby's guild button, the hub's settings, their member
// list; a plain member promoted to vice master through the appointment and its question, another
// expelled through its question, the list read again, the guild's mark changed for gold, the
// joining limit raised and applied, and back to the lobby. A second run on the
// same world meets the list the first left; the second world's guild is its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace guild_members_road_peer_test {

namespace {

namespace fs = std::filesystem;

std::string ScreenFindings(const fs::path& shots) {
    std::ifstream in(shots / "layout-check.txt");
    std::stringstream report;
    report << in.rdbuf();
    return UnlistedFindings(report.str());
}

// The run's error lines.
std::string OtherErrors(const std::string& out) {
    std::string kept;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Error:", 0) == 0) kept += line + "\n";
    return kept;
}

int Count(const RoadRun& run, const std::string& ev) {
    int n = 0;
    for (const auto& e : run.servers->Events()) n += e.ev == ev ? 1 : 0;
    return n;
}

TEST(GuildMembersRoadTest, TheMasterPromotesOneMemberAndExpelsAnotherAndTheListShowsBoth) {
    const fs::path shots = fs::temp_directory_path() / ("tov-guild-members-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("guild-members-road", 200, {"--screenshot", shots.string()});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* step : {"script guild-members-road: lobby: guild button", "script guild-members-road: guild hub: settings",
                             "script guild-members-road: guild settings: member list",
                             "script guild-members-road: member list: change the member to promote (Member_900902/ChangeBtn)",
                             "script guild-members-road: member list: appoint (UICommon3Popup/btn_Confirm) \"What will you do with Lia?\"",
                             "script guild-members-road: appointment: sub-master", "Appoint Lia as vice master?",
                             "script guild-members-road: member list: change the member to expel (Member_900904/ChangeBtn)",
                             "Expel Nia from the guild?", "script guild-members-road: guild hub: close",
                             "script guild-members-road: back in the lobby after promoting and expelling in the member list"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    // The list in its order (rank, then points), before and after, as the rows read.
    EXPECT_TRUE(run.Has("guild-members-road: guild \"Ember Hall\" before: 5 member(s): FixturePlayer (Guild Master), "
                        "Kai (Vice Master), Lia (Member), Moe (Member), Nia (Member)"))
        << run.out;
    EXPECT_TRUE(run.Has("guild-members-road: after: 4 member(s): FixturePlayer (Guild Master), Kai (Vice Master), "
                        "Lia (Vice Master), Moe (Member)"))
        << run.out;
    EXPECT_TRUE(run.Has("guild-members-road: Lia promoted to sub-master, Nia expelled, members 5 -> 4")) << run.out;
    // The mark: the next page's fourth, bought for its gold and shown by the settings.
    for (const char* step : {"script guild-members-road: guild settings: mark", "script guild-members-road: guild mark: next page",
                             "script guild-members-road: guild mark: another mark (UIGuildMarkPopup/uMarkGrid/Cell_14/Btn_Cell)",
                             "script guild-members-road: guild mark: save", "The guild mark was changed.",
                             "guild-members-road: mark 3 -> 14 (the settings show 14), gold 125,000 -> 124,000",
                             // The joining limit one step up, applied after its question.
                             "script guild-members-road: guild settings: joining limit up", "Save the changed guild settings?",
                             "The guild settings were saved.", "guild-members-road: joining limit 0 -> 5 (Level 5)"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    // The member list's search by name, then the whole list again.
    EXPECT_TRUE(run.Has("guild-members-road: the search for \"Lia\" lists Lia (Vice Master)")) << run.out;
    EXPECT_TRUE(run.Has("guild-members-road: an empty search lists all 4 member(s) again")) << run.out;
    // The join requests: one applicant approved, the other refused, a player found by name
    // invited and the invitation withdrawn.
    for (const char* step : {"guild-members-road: join requests: Oda (Waiting), Pia (Waiting)",
                             "script guild-members-road: join requests: approve (UICommon3Popup/btn_Confirm) \"Oda (LV.5) asks to join the guild.\"",
                             "guild-members-road: Oda approved into the guild; join requests: Pia (Waiting)",
                             "guild-members-road: Pia refused (not a member); join requests: none",
                             "guild-members-road: the search for \"Eve\" lists Eve (Can be invited)",
                             "guild-members-road: Eve invited (\"Guild invitation Complete\"); the search lists none", "Withdraw the invitation of Eve?",
                             "guild-members-road: the invitation of Eve withdrawn; join requests: none"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    EXPECT_EQ(OtherErrors(run.out), "");
    EXPECT_EQ(Count(run, "refused"), 0) << run.out;
    std::vector<std::string> answers;
    for (const auto& e : run.servers->Events())
        if (e.ev == "guild" && (e.Text("what") == "joinAccept" || e.Text("what") == "joinReject"))
            answers.push_back(e.Text("what") + " " + std::to_string(e.json->GetFieldInt("userId", 0)));
    EXPECT_EQ(answers, (std::vector<std::string>{"joinAccept 900811", "joinReject 900812"}));
    EXPECT_EQ(Count(run, "guildInvite"), 1) << run.out;
    // The servers took both: Lia's rank and Nia's expulsion.
    std::vector<std::string> changes;
    for (const auto& e : run.servers->Events())
        if (e.ev == "guild" && (e.Text("what") == "memberTypeChange" || e.Text("what") == "dismiss" || e.Text("what") == "settingChange"))
            changes.push_back(e.Text("what"));
    EXPECT_EQ(changes, (std::vector<std::string>{"memberTypeChange", "dismiss", "settingChange"}));
    EXPECT_EQ(ScreenFindings(shots), "");
    fs::remove_all(shots);

    // The same account again: the list the first run left (the approved applicant last), its
    // first plain member promoted and the last expelled; nobody waits to join any more.
    run.Again("guild-members-road", 200);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("before: 5 member(s): FixturePlayer (Guild Master), Kai (Vice Master), Lia (Vice Master), Moe (Member), "
                        "Oda (Member)"))
        << run.out;
    EXPECT_TRUE(run.Has("guild-members-road: Moe promoted to sub-master, Oda expelled, members 5 -> 4")) << run.out;
    EXPECT_TRUE(run.Has("guild-members-road: no player waits to join the guild")) << run.out;
    EXPECT_TRUE(run.Has("guild-members-road: the invitation of Eve withdrawn")) << run.out;
    EXPECT_TRUE(run.Has("guild-members-road: mark 14 -> 25 (the settings show 25), gold 124,000 -> 123,000")) << run.out;
    EXPECT_TRUE(run.Has("guild-members-road: joining limit 5 -> 10 (Level 10)")) << run.out;
    EXPECT_EQ(Count(run, "refused"), 0) << run.out;
}

TEST(GuildMembersRoadTest, OnTheOtherWorldTheMastersOwnGuildIsRun) {
    RoadRun run("guild-members-road", 200, {}, RoadServers::Args({"--world-content", "other"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("guild-members-road: guild \"Cinder Court\" before: 5 member(s)")) << run.out;
    EXPECT_TRUE(run.Has("guild-members-road: Lia promoted to sub-master, Nia expelled, members 5 -> 4")) << run.out;
    EXPECT_TRUE(run.Has("guild-members-road: mark ")) << run.out;
    EXPECT_TRUE(run.Has("guild-members-road: joining limit ")) << run.out;
    EXPECT_FALSE(run.Has("not available on this world")) << run.out;
}

}  // namespace

}  // namespace guild_members_road_peer_test
