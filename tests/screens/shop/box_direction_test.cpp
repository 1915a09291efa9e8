// The box-opening presentation: the animation of each rarity, the skip, and the reward list
// that follows and closes the presentation with it.
#include <gtest/gtest.h>

#include <string>

#include "ShopTestSupport.h"
#include "net/ContentRequests.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/shop/rows/UIBox_Direction.h"

namespace box_direction_test {

namespace {

using R = EUtil::Rarity;

class BoxDirectionTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        UIStoreResultPopup::WireHooks();
    }
    void TearDown() override {
        UIStoreResultPopup::SetActive(false);
        UIBox_Direction::SetActive(false);
        Frame();
        ShopTest::TearDown();
    }
    static void Open(int32_t rarity) {
        auto arg = SocketJSONObject::obj();
        arg->AddField("rarity", rarity);
        arg->AddField("reward", SocketJSONObject::Create(R"([{"itemType":1,"itemId":1,"freeAmount":100,"paidAmount":0}])"));
        BattleContentHooks::Screen("UIBox_Direction.Init", arg);
    }
};

TEST_F(BoxDirectionTest, EachRarityHasItsAnimationAndRaritiesBeyondTheListTakeTheLast) {
    const struct {
        R rarity;
        const char* box;
        const char* effect;
    } cases[] = {
        {R::None, "BoxOpen_Normal", "BoxOpen_Particle"},      {R::Normal, "BoxOpen_Normal", "BoxOpen_Particle"},
        {R::Rare, "BoxOpen_Rare", "BoxOpen_Particle"},        {R::Hero, "BoxOpen_Hero", "BoxOpen_Particle_High"},
        {R::Legend, "BoxOpen_Legend", "BoxOpen_Particle_High"}, {R::Monster, "BoxOpen_Legend", "BoxOpen_Particle"},
        {R::Event, "BoxOpen_Legend", "BoxOpen_Particle"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(UIBox_Direction::BoxTemplate(c.rarity), c.box) << static_cast<int>(c.rarity);
        EXPECT_STREQ(UIBox_Direction::ParticleTemplate(c.rarity), c.effect) << static_cast<int>(c.rarity);
    }
    EXPECT_TRUE(Logged(engine::LogType::Warning, "no box animation for rarity 9"));
}

TEST_F(BoxDirectionTest, TheRewardsFollowTheEffectOrTheSkipAndClosingThemClosesThePresentation) {
    Open(3);
    UIBox_Direction* p = UIBox_Direction::GetInst();
    ASSERT_TRUE(p && p->boxAnimation.get());
    EXPECT_EQ(p->boxAnimation->gameObject()->name(), "BoxOpen_Hero");
    RunFrames(3, 0.1);
    EXPECT_EQ(p->boxAnimation->GetAnimationName(), "Open") << "the box opens as its figure starts";
    EXPECT_FALSE(UIStoreResultPopup::GetActive());
    p->OnClick_Exit();  // skipped: the box opens at once and the list follows half a second later, once
    EXPECT_EQ(p->boxAnimation->GetAnimationName(), "Open_Now");
    EXPECT_TRUE(p->boxAnimation->isEnd);
    RunFrames(10, 0.1);
    ASSERT_TRUE(UIStoreResultPopup::GetActive());
    EXPECT_EQ(UIStoreResultPopup::GetInst()->GoosRewards.size(), 1u);
    RunFrames(30, 0.1);  // the effect's own end does not open it again
    UIStoreResultPopup::GetInst()->OnCloseClick();
    Frame();
    EXPECT_FALSE(UIBox_Direction::IsInst());

    // Without a skip the list opens after the effect.
    Open(1);
    RunFrames(25, 0.1);
    EXPECT_TRUE(UIStoreResultPopup::GetActive());
}

}  // namespace

}  // namespace box_direction_test
