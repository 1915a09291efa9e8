#include <gtest/gtest.h>

#include "LobbyTestSupport.h"
#include "base/SocketJSONObject.h"
#include "data/ItemTables.h"
#include "data/UserDataBase.h"
#include "screens/lobby/UILevelUp_PopUp.h"

namespace lobby_level_rewards_test {

namespace {

class LevelRewardsTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        InitUserLevelData three, four;
        three.Level = 3;
        three.rewardGroupId = 77;
        four.Level = 4;
        four.rewardGroupId = 78;  // no preview rows
        UserDataBase::ResetInstanceForTests();
        UserDataBase::I().ReplaceRowsForTests({}, {three, four});
        ItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"rewardPreview": [
            {"rewardGroupId": 77, "itemType": 1, "itemId": 1, "freeAmount": 500, "paidAmount": 0},
            {"rewardGroupId": 77, "itemType": 2, "itemId": 1001, "freeAmount": 3, "paidAmount": 0},
            {"rewardGroupId": 77, "itemType": 5, "itemId": 7100001, "freeAmount": 0, "paidAmount": 0}]})"));
    }
    void TearDown() override {
        UILevelUp_PopUp::SetActive(false);
        Frame();
        UserDataBase::ResetInstanceForTests();
        ItemDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    UILevelUp_PopUp* Open(int32_t level) {
        UILevelUp_PopUp* p = UILevelUp_PopUp::Inst();
        p->Initialize(level);
        return p;
    }
    static int Revealed(UILevelUp_PopUp* p) {
        int n = 0;
        for (auto* row : p->grid_AddRewad->gameObject()->GetComponentsInChildren<UIListItem_Level_RewardGoods>(true))
            n += row->reward->activeSelf();
        return n;
    }
};

TEST_F(LevelRewardsTest, TheRewardsComeOneByOneAndTheButtonAfterTheLast) {
    UILevelUp_PopUp* p = Open(3);
    EXPECT_TRUE(p->reward->activeSelf());
    EXPECT_EQ(Revealed(p), 1);
    EXPECT_FALSE(p->rewardBtn->activeSelf());
    RunFrames(21);  // 0.42 s
    EXPECT_EQ(Revealed(p), 2);
    RunFrames(20);
    EXPECT_EQ(Revealed(p), 3);
    EXPECT_FALSE(p->rewardBtn->activeSelf());
    RunFrames(20);  // 0.4 s after the third
    EXPECT_TRUE(p->rewardBtn->activeSelf());

    auto rows = p->grid_AddRewad->gameObject()->GetComponentsInChildren<UIListItem_Level_RewardGoods>(true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->label_Count->text(), "500");
    EXPECT_FALSE(rows[0]->spr_Count->gameObject()->activeSelf());  // gold: no piece mark
    EXPECT_TRUE(rows[1]->spr_Count->gameObject()->activeSelf());   // a unit piece
    EXPECT_FALSE(rows[2]->obj_Count->activeSelf());                // amount 0: no count
}

TEST_F(LevelRewardsTest, WithoutRewardsTheButtonShowsAtOnce) {
    UILevelUp_PopUp* p = Open(4);
    EXPECT_TRUE(p->rewardBtn->activeSelf());
    UILevelUp_PopUp::SetActive(false);
    Frame();
    p = Open(9);  // no level row
    EXPECT_TRUE(p->rewardBtn->activeSelf());
}

}  // namespace

}  // namespace lobby_level_rewards_test
