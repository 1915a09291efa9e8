// The holy-tower result popup: its medals by the count and its reward icons.
#include <gtest/gtest.h>

#include <memory>

#include "../lobby/LobbyTestSupport.h"
#include "engine/GameObject.h"
#include "screens/guildwar/UIGuildWarHistoryPopup.h"
#include "state/ItemInfo.h"
#include "ui/widgets/UIListItem_Item.h"

namespace guild_war_holly_tower_result_test {

namespace {

class HollyTowerResultTest : public LobbyTest {
protected:
    // Looks the popup up without relying on the test having reached its end, so one left by a
    // failed assertion is destroyed too.
    void TearDown() override {
        if (UIGuildWarHollyTowerResultPopup* p = UIGuildWarHollyTowerResultPopup::GetInst())
            engine::Object::DestroyImmediate(p->gameObject());
        LobbyTest::TearDown();
    }
    // A currency reward of n, all of it as free amount.
    static std::shared_ptr<qoDB::InGameReward> Gold(int32_t n) {
        auto r = std::make_shared<qoDB::InGameReward>();
        r->Info = std::make_shared<qoDB::ItemInfo>();
        r->Info->ItemType = EUtil::ItemType::Currency;
        r->Info->ItemID = 1;
        r->Info->FreeAmount = n;
        return r;
    }
};

TEST_F(HollyTowerResultTest, TheMedalsFollowThePointAndEachRewardGetsAnIcon) {
    UIGuildWarHollyTowerResultPopup* p = UIGuildWarHollyTowerResultPopup::Inst();
    ASSERT_TRUE(p);
    struct Case {
        int32_t point;
        bool shown[UIGuildWarHollyTowerResultPopup::kMedals];
    };
    // Medals light from the first up to the point, and a point above the medal count lights them
    // all: 5 shows three.
    const Case cases[] = {{0, {false, false, false}}, {2, {true, true, false}}, {5, {true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        // The same popup is filled again for each case, so the icon count also checks replacement:
        // rewards added to the old ones would make 4 in the second round.
        p->Initialize(c.point, qoDB::RewardList{Gold(10), Gold(20)});
        Frame();
        for (int32_t i = 0; i < UIGuildWarHollyTowerResultPopup::kMedals; ++i) EXPECT_EQ(p->obj_Medal[i]->activeSelf(), c.shown[i]) << i;
        // The argument true counts inactive icons too, so a leftover that was merely hidden would
        // still be found.
        EXPECT_EQ(p->grid_Reward->GetComponentsInChildren<UIListItem_Item>(true).size(), 2u);
    }
    p->Initialize(1, std::nullopt);  // no rewards: the grid emptied
    Frame();
    EXPECT_TRUE(p->grid_Reward->GetComponentsInChildren<UIListItem_Item>(true).empty());
    // Closing is checked through the popup's active state, after a frame has let it take effect.
    p->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UIGuildWarHollyTowerResultPopup::GetActive());
}

}  // namespace

}  // namespace guild_war_holly_tower_result_test
