// The rank text of a claimed guild raid season reward: a rank up to 100 as the rank, beyond it the
// table's percentile band for the guild (the plain percentage without one) and always the plain
// percentage for the member, written as single-precision values print.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/GuildDataBase.h"
#include "screens/guild/UIGuildSeasonRewardPopup.h"
#include "../lobby/LobbyTestSupport.h"
#include "state/ItemInfo.h"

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

// The kill rewards: one row per given boss with its first level and as many rewards as the row
// has slots; confirm closes the popup and then runs the given action once.
class GuildRaidKillRewardsTest : public LobbyTest {};

TEST_F(GuildRaidKillRewardsTest, OneRowPerBossAndTheActionAfterTheClose) {
    std::vector<std::shared_ptr<qoDB::GuildRaidSupperssRewardInfo>> given;
    for (int32_t n : {1, 6}) {
        auto r = std::make_shared<qoDB::GuildRaidSupperssRewardInfo>();
        r->stageId = 10 + n;
        r->startLevel = 3 * n;
        r->endLevel = 3 * n + 2;
        for (int32_t i = 0; i < n; ++i) {
            auto item = std::make_shared<qoDB::ItemInfo>();
            item->ItemType = EUtil::ItemType::Currency;
            item->ItemID = 1;
            item->FreeAmount = 100 * (i + 1);
            r->rewards.push_back(item);
        }
        given.push_back(r);
    }
    UIGuildRaidAtrtackRewardPopup* p = UIGuildRaidAtrtackRewardPopup::Inst();
    ASSERT_TRUE(p);
    int closed = 0;
    p->Initialize(given, [&closed] { ++closed; });
    const auto rows = p->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->label_Lv->text(), "3");
    EXPECT_EQ(rows[1]->label_Lv->text(), "18");
    EXPECT_TRUE(rows[0]->item[0].obj->activeSelf());
    EXPECT_FALSE(rows[0]->item[1].obj->activeSelf());
    for (int32_t i = 0; i < ListItem_GuildRaidReward::kSlots; ++i) EXPECT_TRUE(rows[1]->item[i].obj->activeSelf()) << i;
    p->OnClick_Confirm();
    Frame();
    EXPECT_FALSE(UIGuildRaidAtrtackRewardPopup::GetActive());
    EXPECT_EQ(closed, 1);
}

}  // namespace

}  // namespace guild_raid_rewards_test
