// The box-opening presentation: the animation of each rarity, the skip, and the reward list
// that follows and closes the presentation with it.
#include <gtest/gtest.h>

#include <string>

#include "ShopTestSupport.h"
#include "engine/Audio.h"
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
        arg->AddField("reward", SocketJSONObject::Create(R"([{"id":0,"itemType":1,"itemId":1,"freeAmount":100,"paidAmount":0,"groupId":0,"isHotevent":false}])"));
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
    // The in-game kind: the reply's rewards in its order.
    EXPECT_EQ(UIStoreResultPopup::GetInst()->rewardType, UIStoreResultPopup::UIRewardType::IngameReward);
    EXPECT_EQ(UIStoreResultPopup::GetInst()->IngameRewards.size(), 1u);
    RunFrames(30, 0.1);  // the effect's own end does not open it again
    UIStoreResultPopup::GetInst()->OnCloseClick();
    Frame();
    EXPECT_FALSE(UIBox_Direction::IsInst());

    // Without a skip the list opens after the effect.
    Open(1);
    RunFrames(25, 0.1);
    EXPECT_TRUE(UIStoreResultPopup::GetActive());
}

// Forbidding the skip only keeps an ended effect as it is: a running one still skips.
TEST_F(BoxDirectionTest, ATemplateThatForbidsSkippingStillSkipsWhileItsEffectRuns) {
    Open(2);
    UIBox_Direction* p = UIBox_Direction::GetInst();
    ASSERT_TRUE(p && p->boxAnimation.get() && p->particleAnimation.get());
    p->boxAnimation->isSkipPossible = false;
    p->particleAnimation->isSkipPossible = false;
    RunFrames(2, 0.1);
    p->OnClick_Exit();
    EXPECT_EQ(p->boxAnimation->GetAnimationName(), "Open_Now");
    EXPECT_TRUE(p->particleAnimation->isEnd);
    EXPECT_TRUE(p->particleAnimation->openParticle->activeSelf());
    EXPECT_FALSE(p->particleAnimation->loopParticle->activeSelf());
}

// The effect glows while the box waits and bursts with its sound when it opens; an exit after the
// end skips nothing and fills the reward list again; closing the presentation stops the sound.
TEST_F(BoxDirectionTest, TheEffectBurstsOnceAndAnExitAfterItOpensTheRewardsAgain) {
    Open(4);
    UIBox_Direction* p = UIBox_Direction::GetInst();
    ASSERT_TRUE(p && p->particleAnimation.get());
    BoxOpen_Particle* fx = p->particleAnimation.get();
    EXPECT_EQ(fx->gameObject()->name(), "BoxOpen_Particle_High");
    ASSERT_TRUE(fx->loopParticle && fx->openParticle && fx->playSound);
    EXPECT_TRUE(fx->loopParticle->activeInHierarchy());
    EXPECT_FALSE(fx->openParticle->activeSelf());
    RunFrames(17, 0.1);
    EXPECT_TRUE(fx->isEnd);
    EXPECT_FALSE(fx->loopParticle->activeSelf());
    EXPECT_TRUE(fx->openParticle->activeSelf());
    EXPECT_TRUE(fx->playSound->isPlaying());
    RunFrames(6, 0.1);
    ASSERT_TRUE(UIStoreResultPopup::GetActive());
    UIStoreResultPopup::GetInst()->IngameRewards.clear();
    p->OnClick_Exit();
    EXPECT_EQ(p->boxAnimation->GetAnimationName(), "Open") << "an ended effect is not skipped";
    RunFrames(6, 0.1);
    EXPECT_EQ(UIStoreResultPopup::GetInst()->IngameRewards.size(), 1u) << "the list is filled again";
    p->gameObject()->SetActive(false);  // as the presentation closes
    EXPECT_FALSE(fx->playSound->isPlaying());
    p->gameObject()->SetActive(true);
    UIStoreResultPopup::GetInst()->OnCloseClick();
    Frame();
    EXPECT_FALSE(UIBox_Direction::IsInst());
}

}  // namespace

}  // namespace box_direction_test
