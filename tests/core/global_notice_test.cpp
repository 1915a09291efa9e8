/*
 * Builds a notice banner by hand from a sprite, a label and their tweens, then plays it through
 * frames of fixed length to see how long it stays up. The test calls Init twice, and the banner's
 * active flag tells whether its time has run out.
 */
#include <gtest/gtest.h>

#include "AppRootTestSupport.h"
#include "ui/widgets/GlobalNotice.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace global_notice_test {

namespace {

class GlobalNoticeTest : public AppRootFixture {
protected:
    GlobalNotice* MakeBanner() {
        auto* root = engine::GameObject::Create("GlobalNotice");
        auto* sprite = engine::GameObject::Create("Sprite", root->transform());
        sprite->AddComponent<engine::ui::UISprite>();
        sprite->AddComponent<engine::ui::TweenScale>();
        sprite->AddComponent<engine::ui::TweenAlpha>();
        auto* labelObj = engine::GameObject::Create("Label", root->transform());
        labelObj->AddComponent<engine::ui::UILabel>();
        engine::GameObject::Create("Fade", labelObj->transform())->AddComponent<engine::ui::TweenAlpha>();
        auto* banner = root->AddComponent<GlobalNotice>();
        banner->tObjSprite = sprite;
        banner->tObjLabel = labelObj;
        return banner;
    }
};

TEST_F(GlobalNoticeTest, ShowsForItsLifetimeAndASecondInitRestartsIt) {
    GlobalNotice* banner = MakeBanner();
    banner->Init("Maintenance at 10:00");
    EXPECT_EQ(banner->tObjLabel->GetComponent<engine::ui::UILabel>()->text(), "Maintenance at 10:00");
    EXPECT_EQ(banner->gameObject()->layer(), 0);  // the banner itself keeps its layer
    EXPECT_EQ(banner->tObjSprite->layer(), 5);
    RunFrames(50, 0.02);  // 1.0 s
    banner->Init("again");
    // These frames end 2.0 s after the first Init but 1.0 s after the second. The 30 below bring
    // that to 1.6 s, when the banner must be gone, so without a restart it would already be hidden
    // here.
    RunFrames(50, 0.02);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    RunFrames(30, 0.02);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
}

}  // namespace

}  // namespace global_notice_test
