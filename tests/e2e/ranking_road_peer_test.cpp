// The rankings road end to end: the client executable, headless, against the local servers, driven
// by its built-in ranking-road script: the lobby's ranking button, the hub, a ranking list paged to
// its second page, the story's list and its first-reach rewards (one claimed), the hall of fame's
// story view (one claimed), its colosseum view (the season reward claimed), the world raid's
// night view without a season and the guild war view, whose top guild's information opens, and
// back in the lobby. The fault case: the server refuses every
// claim; its message shows and the claimed row stays to claim.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace ranking_road_peer_test {

namespace {

struct RankingServerEnv {
    RankingServerEnv(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~RankingServerEnv() { ::unsetenv(name_); }
    const char* name_;
};

struct RankingReports {
    std::vector<std::string> steps;  // "worldRanking:normalBattlePower 2" for a page
    std::vector<std::string> refused;
};

RankingReports RankingReportsOf(const RoadRun& run) {
    RankingReports r;
    if (!run.servers) return r;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "ranking") {
            std::string step = e.Text("step");
            if (const int page = e.json->GetFieldInt("page", 0)) step += " " + std::to_string(page);
            if (const int mode = e.json->GetFieldInt("mode", 0)) step += " mode " + std::to_string(mode);
            r.steps.push_back(step);
        }
        if (e.ev == "refused") r.refused.push_back(e.Text("name") + ": " + e.Text("why"));
    }
    return r;
}

bool HasStep(const std::vector<std::string>& list, const std::string& item) {
    for (const auto& s : list)
        if (s == item) return true;
    return false;
}

}  // namespace

TEST(RankingRoad, TheRankingsAndTheHallOfFameOpenPageAndClaimFromTheLobby) {
    RoadRun run("ranking-road", 120);
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    const RankingReports r = RankingReportsOf(run);
    for (const char* step : {"worldRanking:info", "worldRanking:normalBattlePower 1", "worldRanking:normalBattlePower 2",
                             "worldRanking:normalStage 1", "worldRanking:normalStageAchieve", "worldRanking:normalReward",
                             "honorRanking:achieveList mode 10", "honorRanking:reward mode 10",
                             "honorRanking:arenaList mode 70", "honorRanking:reward mode 70",
                             "honorRanking:worldRaidList", "honorRanking:guildBattle"})
        EXPECT_TRUE(HasStep(r.steps, step)) << step << "\n" << run.out;
    EXPECT_TRUE(r.refused.empty()) << r.refused.front();
    // The colosseum view asked for its latest season (0) first; its claim names the season the reply gave.
    EXPECT_TRUE(run.Has("SendArenaList !!!!!{\"mode\":70,\"day\":0,\"season\":0}")) << run.out;
    EXPECT_TRUE(run.Has("SendRankReward !!!!!{\"mode\":70,\"targetId\":5}")) << run.out;
    // The guild war view's top guild button asks for that guild's information.
    EXPECT_TRUE(run.Has("SendGuildInfoView !!")) << run.out;
    EXPECT_TRUE(run.Has(",\"guildId\":302}")) << run.out;
    EXPECT_TRUE(run.Has("script ranking-road: back in the lobby after the rankings and the hall of fame")) << run.out;
    // Between the story's list and the hall of fame every other ranking of the hub: each open one's
    // list read by its title (the guild list paged on and back), the tower's lock read from its window.
    for (const char* step : {"worldRanking:guildPoint 1", "worldRanking:guildPoint 2", "worldRanking:guildBattle 1",
                             "worldRanking:premiumArena 1", "worldRanking:colosseum 1", "worldRanking:symbolDungeon 1",
                             "worldRanking:mayhemArena 1", "worldRanking:worldRaid 1", "worldRanking:towerBattlePower 1"})
        EXPECT_TRUE(HasStep(r.steps, step)) << step << "\n" << run.out;
    for (const char* line : {"the list \"Guild Ranking\" shows 3 row(s), page 1/5", "the list \"Guild War Ranking\" shows 1 row(s)",
                             "the list \"Colosseum Ranking\" shows 20 row(s)", "the list \"World Raid Ranking (Night)\" shows 20 row(s)",
                             "Sec_Tower's lock says \"Trial Tower\"", "the other rankings walked: 9 list(s) read, 1 lock(s) read"})
        EXPECT_TRUE(run.Has(std::string("script ranking-road: ") + line)) << line << "\n" << run.out;
    EXPECT_LT(run.At("the other rankings walked"), run.At("rankings: hall of fame")) << run.out;
    EXPECT_EQ(run.ErrorLines(), "");
}

TEST(RankingRoad, ARefusedClaimShowsItsMessageAndTheRowStaysToClaim) {
    RankingServerEnv refuse("TOV_RANKING_REWARD_REFUSE", "7");
    RoadRun run("ranking-road", 40);
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_NE(*run.exitCode, 0) << "the road cannot reach its goal with every claim refused";
    const RankingReports r = RankingReportsOf(run);
    ASSERT_FALSE(r.refused.empty()) << run.out;
    EXPECT_EQ(r.refused.front(), "worldRanking:normalReward: refused by TOV_RANKING_REWARD_REFUSE");
    EXPECT_FALSE(HasStep(r.steps, "worldRanking:normalReward")) << run.out;
    EXPECT_TRUE(run.Has("RecvNormalReward")) << run.out;
    EXPECT_FALSE(run.Has("script ranking-road: rewards: close")) << run.out;
}

}  // namespace ranking_road_peer_test
