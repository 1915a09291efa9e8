// The rank text of a claimed guild raid season reward: a rank up to 100 as the rank, beyond it the
// table's percentile band for the guild (the plain percentage without one) and always the plain
// percentage for the member, written as single-precision values print.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/GuildDataBase.h"
#include "screens/guild/UIGuildSeasonRewardPopup.h"

namespace guild_raid_rewards_test {

namespace {

class GuildRaidRewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GuildDataBase::I().InitDataTable(SocketJSONObject::Create(std::string_view(
            R"({"guildRaidEntireRank":[{"id":1,"minRank":"1","maxRank":"4","entireRewardGroupId":1,"isRanking":1},)"
            R"({"id":2,"minRank":"0.05","maxRank":"0.1","entireRewardGroupId":2,"isRanking":0}]})")));
    }
    void TearDown() override { GuildDataBase::ResetInstanceForTests(); }
};

TEST_F(GuildRaidRewardsTest, ARankBeyondAHundredReadsItsBandOrItsPercentage) {
    using GuildSeasonRewards::ClaimedRankText;
    // 0.07 falls into the band from 0.05 to 0.1: the band's text, not the plain figure.
    EXPECT_NE(ClaimedRankText(101, 0.07f, true), "7%");
    // The member's text never looks the band up; without a band the guild's is plain too.
    EXPECT_EQ(ClaimedRankText(101, 0.07f, false), "7%");
    EXPECT_EQ(ClaimedRankText(150, 0.3f, true), "30%");
    EXPECT_EQ(ClaimedRankText(150, 0.3f, false), "30%");
    // Up to a hundred the rank itself.
    EXPECT_EQ(ClaimedRankText(100, 0.07f, true).find('%'), std::string::npos);
}

}  // namespace

}  // namespace guild_raid_rewards_test
