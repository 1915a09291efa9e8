// The tier reward ladder: the colosseum's table listed from its top tier down with the best tier
// marked and the own tier on top, the point label of ranked tiers, the season reward's slots, and
// a reward type without a table.
#include <gtest/gtest.h>

#include <string>

#include "../adventure/AdventureTestSupport.h"
#include "enums/ItemEnums.h"
#include "data/ArenaDataBase.h"
#include "screens/arena/UIArenaRewardPopup.h"

namespace arena_reward_popup_test {

namespace {

class ArenaRewardPopupTest : public AdventureTest {
protected:
    void TearDown() override {
        UIArenaRewardPopup::SetActive(false);
        Frame();
        ArenaDataBase::ResetInstanceForTests();
        AdventureTest::TearDown();
    }
    static std::string Tier(int id, int minPoint, int maxPoint, int topRank, int isTop) {
        return R"({"id":)" + std::to_string(id) + R"(,"dropPoint":0,"minPoint":)" + std::to_string(minPoint) +
               R"(,"maxPoint":)" + std::to_string(maxPoint) +
               R"(,"winRewardGroupId":0,"loseRewardGroupId":0,"rewardWinPoint":10,"rewardLosePoint":-5,)"
               R"("seasonRewardGroupId":0,"tierPromotionRewardGroupId":0,"tierTitle":"T)" + std::to_string(id) +
               R"(","tierIcon":"I","numberIcon":1,"topRank":)" + std::to_string(topRank) + R"(,"isTopNew":)" +
               std::to_string(isTop) + "}";
    }
    static std::string RowText(engine::GameObject* grid, int i, const char* label) {
        auto* row = grid->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_ArenaReward>();
        if (!row) return "?";
        if (std::string(label) == "grade") return row->label_GradeName->text();
        return row->label_Point->text();
    }
};

}  // namespace

TEST_F(ArenaRewardPopupTest, TheColosseumLadderListsItsTopTierFirstAndMarksTheBestAndTheOwnTier) {
    std::string tiers;
    for (int i = 1; i <= 12; ++i) tiers += (i > 1 ? "," : "") + Tier(i, (i - 1) * 100, i * 100 - 1, 0, 0);
    ArenaDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"colosseumTier":[)" + tiers + "]}"));
    UIArenaRewardPopup::InitUI(EUtil::GameModeRewardType::AsyncBattle, 450, 7, 5);
    Frame();
    UIArenaRewardPopup* w = UIArenaRewardPopup::GetInst();
    ASSERT_TRUE(w && UIArenaRewardPopup::GetActive());
    ASSERT_EQ(w->sv_TierReward->transform()->childCount(), 12);
    EXPECT_EQ(RowText(w->sv_TierReward.get(), 0, "grade"), qoLocalization::Get("T12"));
    EXPECT_EQ(RowText(w->sv_TierReward.get(), 11, "grade"), qoLocalization::Get("T1"));
    for (int i = 0; i < 12; ++i) {
        auto* row = w->sv_TierReward->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_ArenaReward>();
        EXPECT_EQ(row->obj_BestTier->activeSelf(), i == 12 - 7) << i;
        EXPECT_FALSE(row->obj_My->activeSelf());
    }
    ASSERT_EQ(w->grid_MyTier->transform()->childCount(), 1);
    EXPECT_EQ(RowText(w->grid_MyTier.get(), 0, "grade"), qoLocalization::Get("T5")) << "the tier holding 450 points";
}

TEST_F(ArenaRewardPopupTest, ARankedTiersPointLabelNamesItsRankTextWithItsOwnSeparator) {
    Texts({{"Txt_Rank_Reward_High_Count", "top {0}"}, {"Txt_Arena_High_Rank_Reward_1", "rank {0}"}});
    struct Case {
        int topRank, isTop;
        std::string text;
    };
    for (const Case& c : {Case{100, 2, "2000,top 100"}, Case{100, 1, "2000, rank 100"}, Case{0, 2, "2000"}}) {
        ArenaRewardInfo info;
        info.minPoint = 2000;
        info.topRank = c.topRank > 0;
        info.topMin = c.topRank;
        info.isTop = c.isTop;
        EXPECT_EQ(UIListItem_ArenaReward::PointText(info), c.text) << c.topRank << "/" << c.isTop;
    }
}

TEST_F(ArenaRewardPopupTest, ARewardTypeWithoutATierTableOpensEmpty) {
    ArenaDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"colosseumTier":[)" + Tier(1, 0, 99, 0, 0) + "]}"));
    UIArenaRewardPopup::InitUI(EUtil::GameModeRewardType::MayhemArena, 50, 1, 1);
    Frame();
    UIArenaRewardPopup* w = UIArenaRewardPopup::GetInst();
    ASSERT_TRUE(w && UIArenaRewardPopup::GetActive());
    EXPECT_EQ(w->sv_TierReward->transform()->childCount(), 0);
    EXPECT_EQ(w->grid_MyTier->transform()->childCount(), 0);
}

}  // namespace arena_reward_popup_test
