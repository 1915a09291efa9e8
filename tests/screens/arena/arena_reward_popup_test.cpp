// The tier reward ladder: the colosseum's table listed from its top tier down with the best tier
// marked and the own tier on top, the point label of ranked tiers, the season reward's slots, and
// a reward type without a table.
#include <gtest/gtest.h>

#include <string>

#include "../adventure/AdventureTestSupport.h"
#include "enums/ItemEnums.h"
#include "core/CFunc.h"
#include "data/ArenaDataBase.h"
#include "data/ItemTables.h"
#include "engine/Templates.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "ui/framework/UIScrollView3.h"

namespace arena_reward_popup_test {

namespace {

// Runs each test on the adventure fixture and clears what the ladder leaves behind. Tests fill the
// arena tables from JSON, open the popup and read its rows. On the way out the popup is closed and
// a frame runs before the tables are reset, so it is no longer up when its data goes.
class ArenaRewardPopupTest : public AdventureTest {
protected:
    void TearDown() override {
        UIArenaRewardPopup::SetActive(false);
        Frame();
        ArenaDataBase::ResetInstanceForTests();
        AdventureTest::TearDown();
    }
    // Builds one tier row as JSON text. Each reward group is 0, so such a tier grants nothing, and
    // the title is "T" plus the id, which lets a label be traced back to its row.
    static std::string Tier(int id, int minPoint, int maxPoint, int topRank, int isTop) {
        return R"({"id":)" + std::to_string(id) + R"(,"dropPoint":0,"minPoint":)" + std::to_string(minPoint) +
               R"(,"maxPoint":)" + std::to_string(maxPoint) +
               R"(,"winRewardGroupId":0,"loseRewardGroupId":0,"rewardWinPoint":10,"rewardLosePoint":-5,)"
               R"("seasonRewardGroupId":0,"tierPromotionRewardGroupId":0,"tierTitle":"T)" + std::to_string(id) +
               R"(","tierIcon":"I","numberIcon":1,"topRank":)" + std::to_string(topRank) + R"(,"isTopNew":)" +
               std::to_string(isTop) + "}";
    }
    // A row of the template the list recycles, filled as the list's row i.
    static UIListItem_ArenaReward* ListRow(UIArenaRewardPopup* w, int i) {
        engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_ArenaReward");
        auto* item = go ? go->GetComponent<UIScrollView3Item>() : nullptr;
        if (!item) return nullptr;
        // OnItemUpdate gets nothing but the item, so the index has to be set first; it alone
        // decides which tier the row shows.
        item->Index = i;
        w->OnItemUpdate(item);
        return go->GetComponent<UIListItem_ArenaReward>();
    }
};

}  // namespace

TEST_F(ArenaRewardPopupTest, TheColosseumLadderListsItsTopTierFirstAndMarksTheBestAndTheOwnTier) {
    std::string tiers;
    // Tiers join without gaps: tier 1 covers 0 to 99, tier 5 covers 400 to 499, tier 12 covers
    // 1100 to 1199. The comma goes before each row but the first.
    for (int i = 1; i <= 12; ++i) tiers += (i > 1 ? "," : "") + Tier(i, (i - 1) * 100, i * 100 - 1, 0, 0);
    ArenaDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"colosseumTier":[)" + tiers + "]}"));
    UIArenaRewardPopup::InitUI(EUtil::GameModeRewardType::AsyncBattle, 450, 7, 5);
    Frame();
    UIArenaRewardPopup* w = UIArenaRewardPopup::GetInst();
    ASSERT_TRUE(w && UIArenaRewardPopup::GetActive());
    EXPECT_EQ(w->sv_TierReward->totalSize, 12);
    for (int i = 0; i < 12; ++i) {
        UIListItem_ArenaReward* row = ListRow(w, i);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->label_GradeName->text(), qoLocalization::Get("T" + std::to_string(12 - i))) << i;
        // Row i shows tier 12 - i, so best tier 7 sits in row 5. The own tier's list row, row 7,
        // stays unmarked; that mark belongs to the separate card on top.
        EXPECT_EQ(row->obj_BestTier->activeSelf(), i == 12 - 7) << i;
        EXPECT_FALSE(row->obj_My->activeSelf());
    }
    ASSERT_EQ(w->grid_MyTier->transform()->childCount(), 1);
    auto* mine = w->grid_MyTier->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_ArenaReward>();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->label_GradeName->text(), qoLocalization::Get("T5")) << "the tier holding 450 points";
    EXPECT_TRUE(mine->obj_My->activeSelf());
}

// The season reward's slots by its group's size: one item at the lower place, two side by side,
// none or no group hidden; the promotion reward hides without items.
TEST_F(ArenaRewardPopupTest, TheSeasonRewardsSlotsFollowItsGroupsItems) {
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":41,"itemType":1,"itemId":2,"freeAmount":300,"paidAmount":0},)"
        R"({"rewardGroupId":42,"itemType":1,"itemId":2,"freeAmount":500,"paidAmount":0},)"
        R"({"rewardGroupId":42,"itemType":1,"itemId":1,"freeAmount":7000,"paidAmount":0}],"rewardPreviewItem":[]})"));
    engine::GameObject* parent = engine::GameObject::Create("Rows");
    struct Case {
        int group;
        bool first, second;
        engine::Vector3 at;
    };
    // Group 41 has one item, 42 has two, 43 has no rows and 0 means no group. A single item drops
    // to y -21.2, while a pair sits at y 0.
    for (const Case& c : {Case{41, true, false, {59, -21.2f, 0}}, Case{42, true, true, {59, 0, 0}},
                          Case{43, false, false, {}}, Case{0, false, false, {}}}) {
        ArenaRewardInfo info;
        info.seasonRewardGroupId = c.group;
        info.rewardGroupId = 43;  // a group without items
        UIListItem_ArenaReward* row = UIListItem_ArenaReward::Make(info, false, parent);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->obj_SeasonReward->activeSelf(), c.first) << c.group;
        EXPECT_EQ(row->obj_SeasonReward2->activeSelf(), c.second) << c.group;
        EXPECT_FALSE(row->spr_Reward->gameObject()->activeSelf()) << c.group;
        if (c.first) {
            const engine::Vector3 p = row->obj_SeasonReward->transform()->localPosition();
            EXPECT_FLOAT_EQ(p.x, c.at.x) << c.group;
            EXPECT_FLOAT_EQ(p.y, c.at.y) << c.group;
        }
        // The second slot takes the group's second row in table order, the 7000 of item 1 here.
        if (c.second) {
            EXPECT_EQ(row->label_SeasonRewardAmount2->text(), CFunc::T(7000, true));
        }
    }
    engine::Object::DestroyImmediate(parent);
    // The fixture's teardown resets the arena tables but not the item tables filled here, so this
    // test clears them itself.
    ItemDataBase::ResetInstanceForTests();
}

TEST_F(ArenaRewardPopupTest, ARankedTiersPointLabelNamesItsRankTextWithItsOwnSeparator) {
    Texts({{"Txt_Rank_Reward_High_Count", "top {0}"}, {"Txt_Arena_High_Rank_Reward_1", "rank {0}"}});
    struct Case {
        int topRank, isTop;
        std::string text;
    };
    // The kind of top tier picks text and separator: 2 gives "top" after a bare comma, 1 gives
    // "rank" after a comma and a space. Without a rank the points stand alone, even for kind 2.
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
    // The colosseum's table is filled on purpose: an empty popup then shows that this reward type
    // does not fall back on it.
    ArenaDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"colosseumTier":[)" + Tier(1, 0, 99, 0, 0) + "]}"));
    UIArenaRewardPopup::InitUI(EUtil::GameModeRewardType::MayhemArena, 50, 1, 1);
    Frame();
    UIArenaRewardPopup* w = UIArenaRewardPopup::GetInst();
    ASSERT_TRUE(w && UIArenaRewardPopup::GetActive());
    EXPECT_EQ(w->sv_TierReward->totalSize, 0);
    EXPECT_TRUE(w->tiers.empty());
    EXPECT_EQ(w->grid_MyTier->transform()->childCount(), 0);
}

}  // namespace arena_reward_popup_test
